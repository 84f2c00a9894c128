# Runs a VBScript under cscript in the wine prefix. cscript reports neither
# script errors nor failed object creation, so the script ends with the line
# "<n> passed, <m> failed" and exits with m: both are checked.
#
#   cmake -DWINE_RUN=<wine-run|prefix> -DSCRIPT=<file.vbs> -P run_script.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" wine_run "${WINE_RUN}")
execute_process(COMMAND ${wine_run} cscript //nologo ${SCRIPT}
                OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
string(REPLACE "\r" "" output "${output}")
message("${output}${error}")
if(NOT output MATCHES "(^|\n)([0-9]+) passed, ([0-9]+) failed\n*$")
  message(FATAL_ERROR "the script did not reach its end (exit status ${status})")
endif()
if(NOT CMAKE_MATCH_3 EQUAL 0 OR NOT status EQUAL 0 OR CMAKE_MATCH_2 EQUAL 0)
  message(FATAL_ERROR "${CMAKE_MATCH_3} failed, exit status ${status}")
endif()
