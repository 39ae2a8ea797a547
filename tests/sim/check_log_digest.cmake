# Plays seeded games with trix-sim and compares the sha256 of their log with the committed one.
# Run as a script:
#   cmake -DSIM=<trix-sim> -DLOG=<scratch file> -DEXPECTED=<sha256> "-DARGS=--games;300;--seed;1" \
#         -P check_log_digest.cmake
# A changed log fails the test with the digest it has now, for log_digests.txt when the change is meant.
cmake_minimum_required(VERSION 3.25)
foreach(_required SIM LOG EXPECTED ARGS)
  if(NOT DEFINED ${_required})
    message(FATAL_ERROR "check_log_digest: ${_required} is not set")
  endif()
endforeach()

file(REMOVE ${LOG})
execute_process(COMMAND ${SIM} ${ARGS} --quiet --log ${LOG} RESULT_VARIABLE _status ERROR_VARIABLE _errors)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "check_log_digest: trix-sim ${ARGS} exited with ${_status}\n${_errors}")
endif()
file(SHA256 ${LOG} _actual)
file(REMOVE ${LOG})
string(REPLACE ";" " " _line "${ARGS}")
if(NOT _actual STREQUAL EXPECTED)
  message(FATAL_ERROR "check_log_digest: the log of `trix-sim ${_line}` changed\n"
                      "  expected ${EXPECTED}\n  actual   ${_actual}")
endif()
message(STATUS "check_log_digest: trix-sim ${_line}: ${_actual}")
