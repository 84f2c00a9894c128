# A 32-bit and a 64-bit build of one automation server registered side by side in one 64-bit
# prefix, as on a 64-bit Windows machine, and unregistered in both orders. Run by CTest as a
# script (cmake -P); see windows_side_by_side_test in Windows.cmake.
#
#   -DRUN32=<wine-run --wow64 ...|...> -DRUN64=<wine-run ...|...> (lists joined with |)
#   -DDLL32=<i686 DLL> -DDLL64=<x86_64 DLL> -DPROGID=<ProgID> -DCLSID={...} -DLIBID={...}
#   -DTLBVERSION=<major.minor> -DSTATE=<side_by_side_state.vbs>
#
# Every registration and unregistration succeeds, also of what is already gone; each removes only
# its own build's keys (its class in its registry view, its type-library entry), and the other
# build still creates objects afterwards; the shared keys go with the last of the two.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" run32 "${RUN32}")
string(REPLACE "|" ";" run64 "${RUN64}")
foreach(dll IN ITEMS "${DLL32}" "${DLL64}")
  if(NOT EXISTS "${dll}")
    message(FATAL_ERROR "${dll} is missing: build both Windows presets (win64 before win32)")
  endif()
endforeach()

# The path each build registers for itself, as its process sees it (drive Z:).
foreach(bits 32 64)
  string(REPLACE "/" "\\" path "Z:${DLL${bits}}")
  string(TOUPPER "${path}" path_${bits})
endforeach()

function(regsvr32 bits action)
  set(flags /s)
  if(action STREQUAL "unregister")
    set(flags /u /s)
  endif()
  execute_process(COMMAND ${run${bits}} regsvr32 ${flags} ${DLL${bits}} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "step '${step}': regsvr32 ${flags} of the ${bits}-bit build: status ${status}")
  endif()
endfunction()

# Reads what the registry view of a 32- or 64-bit process holds into state_<bits>_<key>.
function(read_state bits)
  execute_process(COMMAND ${run${bits}} cscript //nologo ${STATE} ${PROGID} ${CLSID} ${LIBID}
                          ${TLBVERSION}
                  OUTPUT_VARIABLE output RESULT_VARIABLE status)
  string(REPLACE "\r" "" output "${output}")
  if(NOT status EQUAL 0 OR NOT output MATCHES "\nend\n*$")
    message(FATAL_ERROR "step '${step}': the ${bits}-bit state script failed (${status}):\n${output}")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([a-z0-9.]+)=(.*)$")
      string(TOUPPER "${CMAKE_MATCH_2}" value)
      set(state_${bits}_${CMAKE_MATCH_1} "${value}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# expect(<bits> <key> <value>): "-" is absent, "*" anything; 32 or 64 is that build's path.
function(expect bits key value)
  if(value STREQUAL "*")
    return()
  elseif(value STREQUAL "32" OR value STREQUAL "64")
    set(value "${path_${value}}")
  endif()
  string(TOUPPER "${value}" value)
  if(NOT state_${bits}_${key} STREQUAL value)
    message(FATAL_ERROR "step '${step}': the ${bits}-bit view has ${key}="
                        "'${state_${bits}_${key}}', expected '${value}'")
  endif()
endfunction()

# One view after a step: its class, the object it creates, and the shared keys.
macro(expect_view bits class object progid typelib win32 win64)
  read_state(${bits})
  expect(${bits} class "${class}")
  expect(${bits} object "${object}")
  expect(${bits} progid "${progid}")
  expect(${bits} typelib "${typelib}")
  expect(${bits} typelib.win32 "${win32}")
  expect(${bits} typelib.win64 "${win64}")
endmacro()

foreach(first 64 32)
  if(first EQUAL 64)
    set(second 32)
  else()
    set(second 64)
  endif()
  set(step "register both")
  regsvr32(${first} register)
  regsvr32(${second} register)
  foreach(bits 32 64)
    expect_view(${bits} ${bits} created ${CLSID} * 32 64)
  endforeach()

  set(step "unregister the ${first}-bit build first")
  regsvr32(${first} unregister)
  expect_view(${first} - - ${CLSID} * * *)
  expect_view(${second} ${second} created ${CLSID} * * *)
  expect(${first} typelib.win${first} -)
  expect(${first} typelib.win${second} ${second})

  set(step "unregister the ${first}-bit build again, while the ${second}-bit one is registered")
  regsvr32(${first} unregister)
  expect_view(${second} ${second} created ${CLSID} * * *)
  expect(${second} typelib.win${first} -)
  expect(${second} typelib.win${second} ${second})

  set(step "then the ${second}-bit build")
  regsvr32(${second} unregister)
  foreach(bits 32 64)
    expect_view(${bits} - - - - - -)
  endforeach()

  set(step "unregister both again")
  regsvr32(${first} unregister)
  regsvr32(${second} unregister)
  message("registered both, unregistered the ${first}-bit build first: passed")
endforeach()
