# Reads the resources back from the built DLL (windres decompiles them) and checks
# the type library, the IID resource and the version texts that clients rely on.
#
#   cmake -DDLL=<fraction.dll> -DWINDRES=<windres> -DTYPELIB=<Math.tlb> -DWORK=<dir>
#         -DSYSKIND=<1 for Win32, 3 for Win64> -P check_resources.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${DLL}: ${text}")
endfunction()

execute_process(COMMAND ${WINDRES} -i ${DLL} -O rc OUTPUT_VARIABLE rc ERROR_VARIABLE error
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("windres cannot read the resources: ${error}")
endif()
string(REPLACE "\r" "" rc "${rc}")
string(REGEX REPLACE "[ \t]+" " " rc "${rc}")

# The language in force for each resource: windres writes LANGUAGE only when it changes.
string(REPLACE ";" "\\;" rc_lines "${rc}")
string(REPLACE "\n" ";" rc_lines "${rc_lines}")
set(language "")
foreach(line IN LISTS rc_lines)
  if(line MATCHES "^LANGUAGE ([0-9]+), ([0-9]+)")
    set(language "${CMAKE_MATCH_1},${CMAKE_MATCH_2}")
  elseif(line MATCHES "^1 \"?([A-Z_]+)\"?")
    set(language_of_${CMAKE_MATCH_1} "${language}")
  endif()
endforeach()
foreach(type_language IN ITEMS "TYPELIB=0,0" "_IID_FRACTION=0,0" "VERSIONINFO=4,2")
  string(REPLACE "=" ";" pair "${type_language}")
  list(GET pair 0 type)
  list(GET pair 1 expected)
  if(NOT DEFINED language_of_${type})
    fail("no resource ${type} 1")
  endif()
  if(NOT language_of_${type} STREQUAL expected)
    fail("resource ${type} 1 has language ${language_of_${type}}, expected ${expected}")
  endif()
endforeach()

# 20 bytes: the length 16, then the IID {A229815F-093F-4C76-81B7-611E5C8263BF}.
string(REGEX MATCH "1 \"_IID_FRACTION\"\nBEGIN\n([^\n]*)\nEND" iid_block "${rc}")
string(STRIP "${CMAKE_MATCH_1}" iid_words)
string(REGEX REPLACE " *, *" "," iid_words "${iid_words}")
if(NOT iid_words STREQUAL "0x10L,0xa229815fL,0x4c76093fL,0x1e61b781L,0xbf63825cL")
  fail("resource _IID_FRACTION 1 holds [${iid_words}]")
endif()

foreach(text IN ITEMS "FILEVERSION 1, 0, 0, 0" "PRODUCTVERSION 1, 0, 0, 0"
                      "BLOCK \"080404B0\"" "VALUE \"FileVersion\", \"1.00\""
                      "VALUE \"ProductVersion\", \"1.00\"" "VALUE \"OLESelfRegister\""
                      "VALUE \"Translation\", 0x804, 1200")
  string(FIND "${rc}" "${text}" at)
  if(at EQUAL -1)
    fail("the version resource lacks ${text}")
  endif()
endforeach()

# The embedded type library is the one widl made, byte for byte.
execute_process(COMMAND ${WINDRES} -i ${DLL} -O res -o ${WORK}/fraction-resources.res
                RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  fail("windres cannot write the resources: ${error}")
endif()
file(READ ${WORK}/fraction-resources.res resources HEX)
file(READ ${TYPELIB} typelib HEX)
string(FIND "${resources}" "${typelib}" at)
if(at EQUAL -1)
  fail("resource TYPELIB 1 is not ${TYPELIB}")
endif()
# Its header: "MSFT", locale neutral (offset 16), target in the low bits of offset 20,
# version 1.0 (offset 24), no library flags (offset 28).
string(SUBSTRING "${typelib}" 0 8 magic)
string(SUBSTRING "${typelib}" 32 8 locale)
string(SUBSTRING "${typelib}" 41 1 target)
string(SUBSTRING "${typelib}" 48 8 version)
string(SUBSTRING "${typelib}" 56 8 flags)
if(NOT magic STREQUAL "4d534654" OR NOT locale STREQUAL "00000000" OR NOT target STREQUAL SYSKIND
   OR NOT version STREQUAL "01000000" OR NOT flags STREQUAL "00000000")
  fail("type library header: magic ${magic}, locale ${locale}, target ${target} (expected "
       "${SYSKIND}), version ${version}, flags ${flags}")
endif()
message(STATUS "TYPELIB 1, _IID_FRACTION 1 and the version resource are as expected")
