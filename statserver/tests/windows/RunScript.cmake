# Runs a script under cscript and passes only when it prints "N passed, 0 failed" and exits with 0:
# cscript ends silently with status 0 when a script cannot even start.
#   cmake -DWINE_RUN=<wine-run|prefix> -DSCRIPT=<file> -P RunScript.cmake
string(REPLACE "|" ";" wine_run "${WINE_RUN}")
execute_process(COMMAND ${wine_run} cscript //nologo ${SCRIPT}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "\r" "" output "${output}")
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with status ${status}\n${errors}")
endif()
if(NOT output MATCHES "(^|\n)[0-9]+ passed, 0 failed\n")
  message(FATAL_ERROR "${SCRIPT} did not end with its summary line\n${errors}")
endif()
