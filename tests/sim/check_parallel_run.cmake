# A run on several threads writes what the same run on one thread writes: the log, standard output
# (the score sheets) and the summary, all but its measured times; and the summaries of the shards of
# a run, merged, are the summary of the whole run. Run as a script:
#   cmake -DSIM=<trix-sim> -DDIR=<scratch folder> "-DARGS=--games;60;--seed;1" -P check_parallel_run.cmake
cmake_minimum_required(VERSION 3.25)
foreach(_required SIM DIR ARGS)
  if(NOT DEFINED ${_required})
    message(FATAL_ERROR "check_parallel_run: ${_required} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})

function(run name)
  execute_process(COMMAND ${SIM} ${ARGN} OUTPUT_FILE ${DIR}/${name}.out ERROR_VARIABLE _errors RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "check_parallel_run: trix-sim ${ARGN} exited with ${_status}\n${_errors}")
  endif()
endfunction()

# The summary without the lines of measured time.
function(untimed file out)
  file(STRINGS ${file} _lines)
  list(FILTER _lines EXCLUDE REGEX "\"(seconds|games_per_second|strong_decisions)\"")
  set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

function(same a b what)
  file(SHA256 ${a} _a)
  file(SHA256 ${b} _b)
  if(NOT _a STREQUAL _b)
    message(FATAL_ERROR "check_parallel_run: ${what} differs between ${a} and ${b}")
  endif()
endfunction()

run(one ${ARGS} --sheet --log ${DIR}/one.jsonl --jobs 1)
run(four ${ARGS} --sheet --log ${DIR}/four.jsonl --jobs 4)
same(${DIR}/one.jsonl ${DIR}/four.jsonl "the log")
same(${DIR}/one.out ${DIR}/four.out "standard output (the score sheets)")

run(lines ${ARGS} --jobs 1)
run(lines3 ${ARGS} --jobs 3)
same(${DIR}/lines.out ${DIR}/lines3.out "the result lines")

run(stdout1 ${ARGS} --log - --jobs 1)
run(stdout4 ${ARGS} --log - --jobs 4)
same(${DIR}/stdout1.out ${DIR}/stdout4.out "the log on standard output")

run(whole ${ARGS} --stats --quiet --jobs 1)
run(whole4 ${ARGS} --stats --quiet --jobs 4 --no-check)
untimed(${DIR}/whole.out _whole)
untimed(${DIR}/whole4.out _whole4)
if(NOT _whole MATCHES "\"games\": [0-9]+" OR NOT _whole MATCHES "\"sums\"")
  message(FATAL_ERROR "check_parallel_run: no summary in ${DIR}/whole.out")
endif()
if(NOT _whole STREQUAL _whole4)
  message(FATAL_ERROR "check_parallel_run: the summary of 4 threads differs:\n${_whole}\n${_whole4}")
endif()

foreach(_k 0 1 2)
  run(shard${_k} ${ARGS} --stats --quiet --shard ${_k}/3 --jobs 2)
endforeach()
run(merged --merge-stats ${DIR}/shard0.out ${DIR}/shard1.out ${DIR}/shard2.out)
untimed(${DIR}/merged.out _merged)
if(NOT _whole STREQUAL _merged)
  message(FATAL_ERROR "check_parallel_run: the merged shards differ from the whole run:\n${_whole}\n${_merged}")
endif()
file(REMOVE_RECURSE ${DIR})
message(STATUS "check_parallel_run: trix-sim ${ARGS}: the same on 1, 3 and 4 threads and in 3 shards")
