# tarnwick --import-rounds ROUNDS.csv FILE.crs and --export-rounds FILE.crs, run as a user would.
include(${CMAKE_CURRENT_LIST_DIR}/support/run_tarnwick.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${FIXTURES}/stats/four_rounds.crs DESTINATION ${WORK})
set(course ${WORK}/four_rounds.crs)
set(rounds ${FIXTURES}/rounds/three_rounds.csv)

run_tarnwick(--import-rounds ${rounds} ${course})
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "--import-rounds ended with ${rc}: ${err}")
endif()

# The file had no holes column: its rounds are 18-hole rounds, exported with the column.
run_tarnwick(--export-rounds ${course})
file(READ ${FIXTURES}/rounds/three_rounds_holes.csv expected)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "--export-rounds ended with ${rc}, output:\n${out}")
endif()

# The general report counts the four earlier rounds and the three imported.
run_tarnwick(--report general ${course})
if(NOT out MATCHES "Number of Rounds Played: +7\n")
  message(FATAL_ERROR "the report after the import does not show 7 rounds:\n${out}")
endif()

# A bad file: status 2, one line, nothing changed.
file(READ ${course} before)
run_tarnwick(--import-rounds ${FIXTURES}/stats/four_rounds.crs ${course})
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT rc EQUAL 2 OR NOT lines EQUAL 1 OR NOT out STREQUAL "")
  message(FATAL_ERROR "a bad rounds file: status ${rc}, error:\n${err}")
endif()
file(READ ${course} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "a refused import changed the course file")
endif()

run_tarnwick(--import-rounds ${rounds})
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--import-rounds without a course file ended with ${rc}")
endif()

# Nine-hole rounds are imported into the journal only: the course file stays what its
# 18-hole rounds make it, and the export gives the nines back with their F and B.
file(COPY ${FIXTURES}/stats/four_rounds.crs DESTINATION ${WORK}/nines)
set(nines_course ${WORK}/nines/four_rounds.crs)
file(READ ${FIXTURES}/rounds/nines.csv nines_text)
string(REGEX REPLACE "\n1996-05-11[^\n]*\n1996-05-12[^\n]*\n$" "\n" first_only "${nines_text}")
file(WRITE ${WORK}/eighteen.csv "${first_only}")
run_tarnwick(--import-rounds ${WORK}/eighteen.csv ${nines_course})
file(READ ${nines_course} eighteen_only HEX)
file(COPY_FILE ${FIXTURES}/stats/four_rounds.crs ${WORK}/nines/copy.crs)
run_tarnwick(--import-rounds ${FIXTURES}/rounds/nines.csv ${WORK}/nines/copy.crs)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Imported 3 rounds into ${WORK}/nines/copy.crs.\n")
  message(FATAL_ERROR "import of nines: status ${rc}: ${out}${err}")
endif()
file(READ ${WORK}/nines/copy.crs with_nines HEX)
if(NOT with_nines STREQUAL eighteen_only)
  message(FATAL_ERROR "the nines changed the course file")
endif()
run_tarnwick(--export-rounds ${WORK}/nines/copy.crs)
if(NOT rc EQUAL 0 OR NOT out STREQUAL nines_text)
  message(FATAL_ERROR "export of nines: status ${rc}, output:\n${out}")
endif()
