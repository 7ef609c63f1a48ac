# The launcher's and the client's command lines: a wrong argument is named, --help lists every run, fault and
# goal and exits 0, nothing to run and a repeat without its first run are refused, and the client refuses a
# data folder that is a file. None of these starts a peer or a run.
#   -DLAUNCHER=path -DCLIENT=path -DOUT=dir
function(expect what code pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc STREQUAL "${code}" OR NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: exit ${rc}, expected ${code} with '${pattern}':\n${out}${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(L ${LAUNCHER} --out ${OUT}/runs)
expect("--help" 0 "runs \\(with their goals\\):\n[^\n]* returning \\(home\\)" ${LAUNCHER} --help)
foreach(listed "new \\(name\\)" "whole-battle-again \\(replay\\)" "tutorial \\(tutorial-done\\)" "battle-replay \\(replay\\)"
        "maintenance \\(fails\\)" "rank-locked \\(fails\\)" "skill-bundle-damaged" "kill-store")
  expect("--help lists ${listed}" 0 "${listed}" ${LAUNCHER} --help)
endforeach()
expect("a run that does not exist" 2 "launcher: unknown run nosuch " ${L} --runs returning,nosuch)
expect("a fault that does not exist" 2 "launcher: unknown fault nosuch " ${L} --fault nosuch)
expect("nothing to run" 2 "launcher: --runs names no run" ${L} --runs ,,,)
expect("again without its first run" 2 "launcher: again plays on the stored login of a returning run before it" ${L} --runs again)
expect("social-again before social" 2 "launcher: social-again plays on the stored login of a social run" ${L}
       --runs social-again,social)
expect("a budget that is no number" 2 "launcher: --budget soon is not a positive number of seconds" ${L} --budget soon)
expect("a value left out" 2 "launcher: --out needs a value" ${LAUNCHER} --out)
expect("an argument that does not exist" 2 "launcher: unknown argument --colour" ${L} --colour)
if(EXISTS ${OUT}/runs)
  message(FATAL_ERROR "a refused command line made the output folder")
endif()
file(WRITE ${OUT}/a-file "not a folder")
expect("the client's data folder named as a file" 2 "client: --data [^\n]*a-file is a file, not a folder" ${CLIENT}
       --headless --frames 1 --data ${OUT}/a-file)
expect("the client's unknown argument" 2 "client: unknown argument --colour" ${CLIENT} --colour)
