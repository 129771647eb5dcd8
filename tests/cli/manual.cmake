# The manual page names every verb and option that --help lists, and every file the
# program keeps.
execute_process(COMMAND ${TARNWICK} --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--help: status ${rc}")
endif()
file(READ ${MANUAL} page)
# In the page's source a hyphen is written \-.
string(REPLACE "\\-" "-" page "${page}")

# Brackets would hold CMake's list items together: blanks in their place.
string(REGEX REPLACE "[][]" " " usage "${usage}")
string(REGEX MATCHALL "(^|[ |(\n])--?[a-z][a-z-]*" options "${usage}")
list(TRANSFORM options REPLACE "^[ |(\n]" "")
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 8)
  message(FATAL_ERROR "found only ${count} options in --help:\n${usage}")
endif()
foreach(option IN LISTS options)
  string(REGEX MATCH "(^|[^a-z-])${option}([^a-z-]|$)" found "${page}")
  if(NOT found)
    message(FATAL_ERROR "--help names ${option}, which the manual page does not")
  endif()
endforeach()

# The report names, and the files beside the data files and in the user's folders.
foreach(name general greens averages holes handicap A4 Letter
             .crs.rounds .hcp.journal tarnwick.conf trivia.dat)
  string(FIND "${page}" "${name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not name ${name}")
  endif()
endforeach()
