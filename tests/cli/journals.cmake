# Course and handicap journals from the command line: two imports at once, a journal
# that belongs to another file, and --new-history.
include(${CMAKE_CURRENT_LIST_DIR}/support/run_tarnwick.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(rounds ${FIXTURES}/rounds/three_rounds.csv)

function(expect_refusal what pattern)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${what}: status ${rc}, output ${out}")
  endif()
  expect_one_line("${err}" "${what}")
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: unexpected message: ${err}")
  endif()
endfunction()

# Two imports into one course at the same moment: the second waits for the first and adds
# its rounds to them.
file(COPY_FILE ${FIXTURES}/stats/four_rounds.crs ${WORK}/links.crs)
execute_process(
  COMMAND sh -c [[
    "$0" --import-rounds "$1" "$2" & first=$!
    "$0" --import-rounds "$1" "$2"; second=$?
    wait $first; echo "$? $second"]] ${TARNWICK} ${rounds} ${WORK}/links.crs
  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT out MATCHES "0 0\n$" OR NOT err STREQUAL "")
  message(FATAL_ERROR "two imports at once: ${out}${err}")
endif()
run_tarnwick(--report general ${WORK}/links.crs)
if(NOT out MATCHES "Number of Rounds Played: +10\n")
  message(FATAL_ERROR "two imports at once did not keep both:\n${out}")
endif()
run_tarnwick(--export-rounds ${WORK}/links.crs)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 7)
  message(FATAL_ERROR "the export after two imports: status ${rc}, ${count} lines:\n${out}")
endif()

# Another course's journal beside a course: it is used for nothing, and says how to begin
# a new history.
file(COPY_FILE ${FIXTURES}/stats/no_rounds.crs ${WORK}/other.crs)
file(COPY_FILE ${WORK}/links.crs.rounds ${WORK}/other.crs.rounds)
run_tarnwick(--export-rounds ${WORK}/other.crs)
expect_refusal("export with another course's journal"
               "belongs to another file.*tarnwick --new-history .*other\\.crs")
run_tarnwick(--import-rounds ${rounds} ${WORK}/other.crs)
expect_refusal("import with another course's journal" "Nothing was imported")
run_tarnwick(--new-history ${WORK}/other.crs)
if(NOT rc EQUAL 0 OR NOT out MATCHES "was kept as .*other\\.crs\\.rounds\\.disagreed-")
  message(FATAL_ERROR "--new-history: status ${rc}: ${out}${err}")
endif()
run_tarnwick(--import-rounds ${rounds} ${WORK}/other.crs)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "import after --new-history: status ${rc}: ${err}")
endif()
run_tarnwick(--new-history ${WORK}/other.crs)
expect_refusal("--new-history of a matching journal" "matches it and is kept")
run_tarnwick(--new-history)
expect_refusal("--new-history without a file" "usage: tarnwick --new-history")

# Another player's journal beside a handicap file: no WHS index from it, no export.
file(COPY_FILE ${FIXTURES}/files/new_handicap.hcp ${WORK}/ann.hcp)
file(COPY_FILE ${FIXTURES}/files/new_handicap.hcp ${WORK}/bob.hcp)
run_tarnwick(--import-handicap-rounds ${FIXTURES}/whs/five_rounds.csv ${WORK}/ann.hcp)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "handicap import: status ${rc}: ${err}")
endif()
file(COPY_FILE ${WORK}/ann.hcp.journal ${WORK}/bob.hcp.journal)
run_tarnwick(--report handicap ${WORK}/bob.hcp)
if(NOT rc EQUAL 0 OR NOT out MATCHES "WHS Handicap Index:  NH\n"
   OR NOT out MATCHES "belongs to another file")
  message(FATAL_ERROR "report with another player's journal: status ${rc}:\n${out}")
endif()
run_tarnwick(--export-handicap-rounds ${WORK}/bob.hcp)
expect_refusal("handicap export with another player's journal" "tarnwick --new-history")
run_tarnwick(--new-history ${WORK}/bob.hcp)
if(NOT rc EQUAL 0 OR NOT out MATCHES "bob\\.hcp\\.journal\\.disagreed-")
  message(FATAL_ERROR "--new-history of a handicap file: status ${rc}: ${out}${err}")
endif()
