# What every command-line check does: run the program, and look at its one line of error.

# Runs tarnwick with the arguments given; sets out, err and rc in the caller.
function(run_tarnwick)
  execute_process(COMMAND ${TARNWICK} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

function(expect_one_line text what)
  string(REGEX MATCHALL "\n" breaks "${text}")
  list(LENGTH breaks count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${what}: expected one line on standard error, got:\n${text}")
  endif()
endfunction()
