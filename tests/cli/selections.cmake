# --report, --trend and --export-rounds over several course files, a period or the last N
# rounds, run as a user would: two courses whose rounds were imported through their
# journals, Tarnwick Downs with four rounds counted before its history began.
include(${CMAKE_CURRENT_LIST_DIR}/support/run_tarnwick.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${FIXTURES}/stats/four_rounds.crs ${FIXTURES}/files/new_course.crs DESTINATION ${WORK})
set(downs ${WORK}/four_rounds.crs)
set(hill ${WORK}/new_course.crs)
run_tarnwick(--import-rounds ${FIXTURES}/rounds/three_rounds.csv ${downs})
run_tarnwick(--import-rounds ${FIXTURES}/rounds/hill_rounds.csv ${hill})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the rounds were not imported: ${err}")
endif()
foreach(file ${downs} ${hill})
  file(SHA256 ${file} now)
  file(SHA256 ${file}.rounds journal)
  list(APPEND digests ${now} ${journal})
endforeach()

function(expect_output what status expected_out expected_err)
  if(NOT rc EQUAL status OR NOT out STREQUAL expected_out OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "${what}: status ${rc}, output:\n${out}\nerror:\n${err}")
  endif()
endfunction()

set(earlier "tarnwick: 4 rounds saved before the history began are not in this selection.\n")
set(trend_header "date,course,value,moving_average\n")
set(D "\"Tarnwick Downs, White\"")
set(H "\"Tarn Hill Golf Club, White\"")

# Every round of both courses in time order; on May 4 both: the course given first first.
run_tarnwick(--trend score ${downs} ${hill} --window 2)
expect_output("trend of two courses" 0
  "${trend_header}1996-04-20,${D},79,\n1996-04-23,${H},79,79.00\n1996-04-27,${D},75,77.00\n1996-05-04,${D},74,74.50\n1996-05-04,${H},75,74.50\n1996-06-01,${H},74,74.50\n"
  "${earlier}")

# The filters: both ends of a period are in it; the last rounds go by date.
foreach(case
    "--from;1996-04-27;--to;1996-05-04|1996-04-27,${D},75,\n1996-05-04,${D},74,\n1996-05-04,${H},75,\n"
    "--last;3|1996-05-04,${D},74,\n1996-05-04,${H},75,\n1996-06-01,${H},74,\n"
    "--from;1996-05-01|1996-05-04,${D},74,\n1996-05-04,${H},75,\n1996-06-01,${H},74,\n"
    "--to;1996-04-23|1996-04-20,${D},79,\n1996-04-23,${H},79,\n"
    "--from;1996-04-21;--last;2|1996-05-04,${H},75,\n1996-06-01,${H},74,\n")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} filter)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 rows)
  run_tarnwick(--trend score ${downs} ${hill} ${filter})
  expect_output("trend ${filter}" 0 "${trend_header}${rows}" "${earlier}")
endforeach()

# The report of both courses: the selection named under the heading lines, on as many
# lines as the heading's print needs.
run_tarnwick(--report general ${downs} ${hill})
if(NOT rc EQUAL 0 OR NOT err STREQUAL earlier OR
   NOT out MATCHES "\n         From April 20, 1996 to June 01, 1996\n         Tarnwick Downs, White \\+ Tarn Hill Golf Club, White -\n         Apr 20, 1996 to Jun 01, 1996 - 6 rounds\n" OR
   NOT out MATCHES "Number of Rounds Played: +6\n")
  message(FATAL_ERROR "report of two courses: status ${rc}, output:\n${out}\nerror:\n${err}")
endif()
run_tarnwick(--report general ${downs} --last 2)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Tarnwick Downs, White - Apr 27, 1996 to May 04, 1996 -\n         last 2 rounds\n" OR
   NOT out MATCHES "Number of Rounds Played: +2\n")
  message(FATAL_ERROR "report of the last two rounds: status ${rc}, output:\n${out}")
endif()

# A period open at one end runs to the last round, and is named so.
run_tarnwick(--report averages ${downs} --from 1996-04-25)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\n         Tarnwick Downs, White - Apr 25, 1996 to May 04, 1996 -\n         2 rounds\n")
  message(FATAL_ERROR "report from a day on: status ${rc}, output:\n${out}")
endif()

# Hole by hole figures of two courses mean nothing.
run_tarnwick(--report holes ${downs} ${hill})
expect_output("hole by hole report of two courses" 2 ""
  "tarnwick: Hole by hole figures need rounds of one course and tee.\n")

# The rounds of several files, each with its course; one file keeps its own columns.
# The imported files have no holes column: their rounds come back as 18-hole rounds.
file(STRINGS ${FIXTURES}/rounds/three_rounds.csv downs_rows)
file(STRINGS ${FIXTURES}/rounds/hill_rounds.csv hill_rows)
list(GET downs_rows 0 header)
string(APPEND header ",holes")
list(GET downs_rows 3 downs_third)
list(GET hill_rows 1 hill_first)
run_tarnwick(--export-rounds ${downs} ${hill} --from 1996-04-23 --to 1996-05-04)
list(GET downs_rows 2 downs_second)
list(GET hill_rows 2 hill_second)
foreach(row downs_second downs_third hill_first hill_second)
  string(APPEND ${row} ",18")
endforeach()
expect_output("export of two courses" 0
  "course,${header}\n${D},${downs_second}\n${D},${downs_third}\n${H},${hill_first}\n${H},${hill_second}\n"
  "")
run_tarnwick(--export-rounds ${downs} --last 1)
expect_output("export of the last round" 0 "${header}\n${downs_third}\n" "")

# The rounds of a journal put beside another course are not taken for that course's.
file(COPY ${FIXTURES}/stats/four_rounds.crs DESTINATION ${WORK}/other)
set(other ${WORK}/other/four_rounds.crs)
file(COPY_FILE ${hill}.rounds ${other}.rounds)
run_tarnwick(--trend score ${hill} ${other} --to 1996-04-30)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "${trend_header}1996-04-23,${H},79,\n" OR
   NOT err MATCHES "^tarnwick: [^\n]*other/four_rounds.crs: [^\n]* Its rounds are not in this selection.\n$")
  message(FATAL_ERROR "a foreign journal: status ${rc}, output:\n${out}\nerror:\n${err}")
endif()
run_tarnwick(--export-rounds ${hill} ${other})
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "No rounds were exported")
  message(FATAL_ERROR "export with a foreign journal: status ${rc}, error:\n${err}")
endif()
expect_one_line("${err}" "export with a foreign journal")

# Bad command lines and empty selections: status 2, one line, nothing on standard output.
foreach(case
    "--report;general;${downs};--from;1996-13-01|\"1996-13-01\" is not a date yyyy-mm-dd"
    "--trend;score;${downs};--to;May 4|\"May 4\" is not a date"
    "--report;general;${downs};--to;1996-05-04;--last;2|--to and --last cannot be given together"
    "--export-rounds;${downs};--last;0|--last takes a number of rounds from 1 up"
    "--trend;score;${downs};--last|--last needs a number of rounds"
    "--trend;score;${downs};--window;0|--window takes a number of rounds from 1 up"
    "--trend;handicap;${downs}|unknown figure \"handicap\""
    "--trend;${downs}|unknown figure"
    "--trend;score|--trend needs a course file"
    "--report;general;${downs};--from;1996-06-01;--to;1996-05-01|ends before it starts"
    "--report;general;${downs};--from;1997-01-01|no rounds selected: 4 rounds saved before"
    "--trend;score;${FIXTURES}/stats/four_rounds.crs|no rounds selected: 4 rounds saved before"
    "--trend;score;${downs};${hill};${WORK}/missing.crs|missing.crs could not be opened"
    "--report;greens;${other};--last;5|no rounds selected: the round journal of ${other} does"
    "--report;averages;${downs};${WORK}/other/../four_rounds.crs|is named twice"
    "--report;handicap;${FIXTURES}/files/new_handicap.hcp;--last;3|go with the course reports")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} arguments)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 message)
  run_tarnwick(${arguments})
  string(FIND "${err}" "${message}" found)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR found EQUAL -1)
    message(FATAL_ERROR "${arguments}: status ${rc}, output ${out}, error:\n${err}")
  endif()
  expect_one_line("${err}" "${arguments}")
endforeach()

# Nothing since the import wrote to the course files or their journals.
foreach(file ${downs} ${hill})
  file(SHA256 ${file} now)
  file(SHA256 ${file}.rounds journal)
  list(APPEND digests_now ${now} ${journal})
endforeach()
if(NOT digests STREQUAL digests_now)
  message(FATAL_ERROR "reading a selection changed a course file or its journal")
endif()
