# Unregisters the server with regsvr32 /u and checks that the class and its ProgID are gone.
#   cmake -DWINE_RUN=<wine-run|prefix> -DDLL=<file> -P Unregister.cmake
string(REPLACE "|" ";" wine_run "${WINE_RUN}")
execute_process(COMMAND ${wine_run} regsvr32 /u /s ${DLL} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "regsvr32 /u failed with status ${status}")
endif()
foreach(key "HKCR\\Math.MathInterface" "HKCR\\CLSID\\{0C0B87A3-4F5E-11D5-836B-0060973832FF}")
  execute_process(COMMAND ${wine_run} reg query ${key} OUTPUT_QUIET ERROR_QUIET
                  RESULT_VARIABLE found)
  if(found EQUAL 0)
    message(FATAL_ERROR "${key} is still registered")
  endif()
endforeach()
message("the class and its ProgID are unregistered")
