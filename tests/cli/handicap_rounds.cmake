# tarnwick --import-handicap-rounds, --export-handicap-rounds and --report handicap.
set(whs ${FIXTURES}/whs)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/support/run_tarnwick.cmake)

function(expect_refusal what pattern)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${what}: status ${rc}, output ${out}")
  endif()
  expect_one_line("${err}" "${what}")
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: unexpected message: ${err}")
  endif()
endfunction()

set(hcp ${WORK}/ann.hcp)
file(COPY_FILE ${FIXTURES}/files/new_handicap.hcp ${hcp})

# Five rounds rated 72 on slope 113: slope differentials 18, 13, 16, 8 and 23, so the
# index is 8.0 x 0.96 = 7.7; the WHS uses 84 for the second round and the lowest, 8.0.
run_tarnwick(--import-handicap-rounds ${whs}/five_rounds.csv ${hcp})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "import: status ${rc}: ${err}")
endif()
if(NOT out STREQUAL "5 rounds saved to ${hcp}: Handicap Index 7.7, WHS Index 8.0\n")
  message(FATAL_ERROR "import: unexpected output: ${out}")
endif()
if(NOT EXISTS ${hcp}.journal)
  message(FATAL_ERROR "import wrote no journal")
endif()

# The export gives the same rows back, with the holes and PCC columns the file had not.
run_tarnwick(--export-handicap-rounds ${hcp})
file(READ ${whs}/five_rounds_holes.csv expected)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "export: status ${rc}, output:\n${out}")
endif()

# The report: the lines of the slope system, then the WHS section.
run_tarnwick(--report handicap ${hcp})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "report: status ${rc}: ${err}")
endif()
foreach(line "\n         Handicap Index:  7.7\n"
             "\n         WORLD HANDICAP SYSTEM\n\n         WHS Handicap Index:  8.0\n"
             "\n         04/22/2024         8.0  \\*\n"
             "\n         04/08/2024        12.0\n"
             "\n         WHS Course Handicap:  N/A\n")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "report: no line matching ${line} in:\n${out}")
  endif()
endforeach()
run_tarnwick(--report handicap ${hcp} --pdf ${WORK}/handicap.pdf)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/handicap.pdf)
  message(FATAL_ERROR "report as PDF: status ${rc}: ${err}")
endif()

# A season saved newest first, whose WHS figures follow the Rules' rounding: 64 on a
# 70.5 / 130 course is -5.65, rounded up to -5.6; with its exceptional score reduction of
# 2.0 the index is -7.6, written "+7.6"; 79 on 72.7 / 91 is 7.823, 6.977 below the 14.8 in
# force, so it takes nothing off. With --course, a 72.1 / 113 course of par 72, the course
# handicap is -7.5, rounded up to -7 and written "+7". The history window's test replays
# the same rounds and shows the same figures.
set(pat ${WORK}/pat.hcp)
file(COPY_FILE ${FIXTURES}/files/new_handicap.hcp ${pat})
run_tarnwick(--import-handicap-rounds ${whs}/rules_rounding.csv ${pat})
if(NOT rc EQUAL 0 OR NOT out STREQUAL "5 rounds saved to ${pat}: Handicap Index -5.4, WHS Index +7.6\n")
  message(FATAL_ERROR "import of the season: status ${rc}, output ${out}${err}")
endif()
run_tarnwick(--report handicap ${pat} --course ${whs}/half_stroke.crs)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "report with a course: status ${rc}: ${err}")
endif()
foreach(line "\n         WHS Handicap Index:  \\+7.6\n"
             "\n         Exceptional Score Reduction:  2.0\n"
             "\n         WHS Course Handicap:  \\+7\n"
             "\n         05/06/2024        -5.6  \\* E\n"
             "\n         04/22/2024         7.8\n")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "report with a course: no line matching ${line} in:\n${out}")
  endif()
endforeach()
# The options in another order give the same report; without --course there is none.
run_tarnwick(--course ${whs}/half_stroke.crs --report handicap ${pat})
set(with_course "${out}")
run_tarnwick(--report handicap ${pat} --course ${whs}/half_stroke.crs)
if(NOT rc EQUAL 0 OR NOT out STREQUAL with_course)
  message(FATAL_ERROR "--course before --report: status ${rc}, output:\n${with_course}")
endif()
run_tarnwick(--report handicap ${pat})
if(NOT out MATCHES "\n         WHS Course Handicap:  N/A\n")
  message(FATAL_ERROR "report without a course: ${out}")
endif()
# A course without a slope shows N/A, as the handicap window does.
file(READ ${whs}/half_stroke.crs course_text)
string(REPLACE ",72.1,113," ",72.1,0," course_text "${course_text}")
file(WRITE ${WORK}/no_slope.crs "${course_text}")
run_tarnwick(--report handicap ${pat} --course ${WORK}/no_slope.crs)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\n         WHS Course Handicap:  N/A\n")
  message(FATAL_ERROR "report with a course without slope: status ${rc}: ${out}${err}")
endif()
run_tarnwick(--report handicap ${pat} --course ${WORK}/missing.crs)
expect_refusal("missing course" "^tarnwick: .*missing\\.crs could not be opened")
run_tarnwick(--report handicap ${pat} --course)
expect_refusal("--course without a file" "--course needs a course file")
run_tarnwick(--report general ${whs}/half_stroke.crs --course ${whs}/half_stroke.crs)
expect_refusal("--course with a course report" "--course goes with --report handicap")

# All or nothing: a bad third row names its line and column and changes nothing.
file(READ ${hcp} hcp_before HEX)
file(READ ${hcp}.journal journal_before HEX)
run_tarnwick(--import-handicap-rounds ${whs}/bad_third_row.csv ${hcp})
expect_refusal("bad row" "^tarnwick: .*bad_third_row\\.csv line 4, column 3 \\(course_rating\\): The Rating of  101 is invalid")
file(READ ${hcp} hcp_after HEX)
file(READ ${hcp}.journal journal_after HEX)
if(NOT hcp_before STREQUAL hcp_after OR NOT journal_before STREQUAL journal_after)
  message(FATAL_ERROR "a refused import changed the files")
endif()

# Bad command lines and files.
run_tarnwick(--import-handicap-rounds ${whs}/five_rounds.csv)
expect_refusal("one file" "usage: tarnwick --import-handicap-rounds")
run_tarnwick(--import-handicap-rounds ${whs}/five_rounds.csv ${WORK}/missing.hcp)
expect_refusal("missing handicap file" "missing\\.hcp could not be opened")
run_tarnwick(--export-handicap-rounds)
expect_refusal("no file" "usage: tarnwick --export-handicap-rounds")
run_tarnwick(--report handicap)
expect_refusal("report without file" "needs a handicap file")

# A nine with the index of 8.0 in force: 43 on a nine rated 36.0 / 113 is 7.0, and the
# 5.36 expected of 8.0 makes 12.4, marked estimated; a PCC of 1.0 takes 86 on 72 / 113
# to 13.0. The slope system never sees the nine; the export gives both back.
set(nines ${WORK}/nines.hcp)
file(COPY_FILE ${FIXTURES}/files/new_handicap.hcp ${nines})
run_tarnwick(--import-handicap-rounds ${whs}/nines.csv ${nines})
if(NOT rc EQUAL 0 OR NOT out MATCHES "^7 rounds saved to .*nines.hcp: Handicap Index ")
  message(FATAL_ERROR "import of nines: status ${rc}, output ${out}${err}")
endif()
run_tarnwick(--report handicap ${nines})
foreach(line "\n         05/06/2024        12.4           7.0  estimated\n"
             "\n         05/13/2024        13.0\n"
             "\n         estimated = a nine-hole score completed by the nine expected for the index in force\n")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "report of nines: no line matching ${line} in:\n${out}")
  endif()
endforeach()
run_tarnwick(--export-handicap-rounds ${nines})
file(READ ${whs}/nines.csv nines_text)
string(REPLACE ",9,\n" ",9,0\n" nines_text "${nines_text}")
string(REPLACE ",,\n" ",18,0\n" nines_text "${nines_text}")
if(NOT rc EQUAL 0 OR NOT out STREQUAL nines_text)
  message(FATAL_ERROR "export of nines: status ${rc}, output:\n${out}")
endif()
