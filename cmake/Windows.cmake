# Windows cross builds: running tests under wine, and static checks of the DLLs.
#
# The top-level CMakeLists.txt includes this file in the presets win64 (x86_64, tests run under
# wine64) and win32 (i686, the 32-bit DLLs, the deliverables: tests run under 32-bit wine, emulated
# where the machine refuses 32-bit programs; see tools/win32-emulation).
# In both, WIN32 is true, DLLs and programs land together in <build>/bin (so LoadLibrary("x.dll")
# from a test finds the DLL), and a shared library `x` is named x.dll (no "lib" prefix).
#
# A library's CMakeLists.txt uses it like this:
#
#   if(WIN32)
#     add_library(randmt SHARED randmt_exports.cpp randmt.def randmt.rc)
#     windows_check_exports(randmt NAMES RandMTGet RandMTGetNoOverlap ... ORDINALS 1 2 ...)
#     windows_check_version(randmt VERSION 1.0.0.2)
#   endif()
#   if(NOT WIN32 OR WINDOWS_RUNS_TESTS)
#     add_subdirectory(tests)
#   endif()
#
# and in tests/, the same line as natively runs the program under wine:
#
#   add_test(NAME randmt_tests COMMAND randmt_tests)
#
# - windows_check_exports(<dll target> NAMES <name>... [ORDINALS <n>...]) adds the test
#   <target>.exports: objdump -p shows the target's machine (pei-i386 in win32, pei-x86-64 in
#   win64) and exactly these exported names, with these ordinals when given (in NAMES' order).
# - windows_check_version(<dll target> [VERSION a.b.c.d]) adds the test <target>.version: a version
#   resource is present, with this file version when given.
# - WINDOWS_RUNS_TESTS is the option WINDOWS_RUN_TESTS (on by default; ./test turns it off in the
#   i686 build where 32-bit wine cannot run). Then CMAKE_CROSSCOMPILING_EMULATOR runs every
#   executable target given as a test's COMMAND under wine (wine64 in a 64-bit prefix for x86_64,
#   the 32-bit loader in a 32-bit prefix for i686), in a private prefix of the build tree
#   (<build>/wineprefix) created once by the first test that needs it.
# - ${WINE_RUN} runs any other Windows command in that prefix, e.g.
#     add_test(NAME x.register COMMAND ${WINE_RUN} regsvr32 /s $<TARGET_FILE:x>)
#     add_test(NAME x.vbs COMMAND ${WINE_RUN} cscript //nologo ${CMAKE_CURRENT_SOURCE_DIR}/x.vbs)
#     add_test(NAME x.key COMMAND ${WINE_RUN} reg query "HKCR\\X.Y")
#   An argument that is an existing absolute Unix path reaches the command as a Z:\ path (Windows
#   commands read a leading / as a switch). Tests share one prefix and may run in parallel: give
#   tests that change the registry in ways others see a RESOURCE_LOCK.
# - Every test of these builds gets the label `windows` (added at the end of its directory);
#   gtest_discover_tests is not covered: give it PROPERTIES LABELS windows in these builds.
# - Without WINDOWS_RUNS_TESTS, tests that run a Windows program (an executable target or
#   ${WINE_RUN}) are kept but disabled; better still, add them only if(WINDOWS_RUNS_TESTS).
# - In the i686 build, ${WINE_RUN_WOW64} runs 32-bit programs in a 64-bit prefix of the build tree
#   (<build>/wineprefix-wow64) and ${WINE_RUN_WIN64} 64-bit ones in the same prefix: a 32-bit and a
#   64-bit build side by side, as on a 64-bit Windows machine. WINDOWS_PEER_DIR names the x86_64
#   build's bin folder (the preset gives build/win64/bin).
# - widl: MINGW_WIDL is the target's widl; the standard IDL files are in WINE_IDL_DIR; Wine's
#   stdole2.tlb (for importlib) is in WINE_TLB_DIR.
include_guard(GLOBAL)

set(_windows_dir ${CMAKE_CURRENT_LIST_DIR})

option(WINDOWS_RUN_TESTS "Run the tests of the Windows build under wine" ON)
set(WINDOWS_RUNS_TESTS ${WINDOWS_RUN_TESTS})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(WINDOWS_PE_FORMAT pei-x86-64)
  set(_wine_mode "")
  set(_wine_loader /usr/lib/wine/wine64)
else()
  set(WINDOWS_PE_FORMAT pei-i386)
  set(_wine_mode --win32)
  set(_wine_loader /usr/lib/wine/wine)
  set(WINDOWS_PEER_DIR "" CACHE PATH "bin folder of the x86_64 build, for tests of both side by side")
endif()

set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(NOT CMAKE_OBJDUMP)
  find_program(CMAKE_OBJDUMP ${MINGW_TRIPLE}-objdump REQUIRED)
endif()
find_program(MINGW_WIDL ${MINGW_TRIPLE}-widl)
set(WINE_IDL_DIR /usr/include/wine/wine/windows)
set(WINE_TLB_DIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)

set(WINE_RUN ${_windows_dir}/wine-run ${_wine_mode} ${CMAKE_BINARY_DIR}/wineprefix)
set(WINE_RUN_WOW64 ${_windows_dir}/wine-run --wow64 ${CMAKE_BINARY_DIR}/wineprefix-wow64)
set(WINE_RUN_WIN64 ${_windows_dir}/wine-run ${CMAKE_BINARY_DIR}/wineprefix-wow64)
if(WINDOWS_RUNS_TESTS)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})
  if(NOT EXISTS ${_wine_loader})
    message(WARNING "${_wine_loader} is not installed: the Windows tests of this build will fail. "
                    "tools/install-deps installs it.")
  endif()
endif()

function(windows_check_exports target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NAMES;ORDINALS")
  if(NOT arg_NAMES)
    message(FATAL_ERROR "windows_check_exports(${target}): NAMES is required")
  endif()
  list(LENGTH arg_NAMES name_count)
  list(LENGTH arg_ORDINALS ordinal_count)
  if(arg_ORDINALS AND NOT name_count EQUAL ordinal_count)
    message(FATAL_ERROR "windows_check_exports(${target}): one ordinal per name")
  endif()
  list(JOIN arg_NAMES "," names)
  list(JOIN arg_ORDINALS "," ordinals)
  add_test(NAME ${target}.exports
           COMMAND ${CMAKE_COMMAND} -DCHECK=exports -DDLL=$<TARGET_FILE:${target}>
                   -DOBJDUMP=${CMAKE_OBJDUMP} -DFORMAT=${WINDOWS_PE_FORMAT}
                   -DNAMES=${names} -DORDINALS=${ordinals} -P ${_windows_dir}/WindowsCheckDll.cmake)
endfunction()

function(windows_check_version target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION" "")
  add_test(NAME ${target}.version
           COMMAND ${CMAKE_COMMAND} -DCHECK=version -DDLL=$<TARGET_FILE:${target}>
                   -DOBJDUMP=${CMAKE_OBJDUMP} -DVERSION=${arg_VERSION}
                   -P ${_windows_dir}/WindowsCheckDll.cmake)
endfunction()

# Every test of a Windows build carries the label `windows`. The label is added when the test's
# directory is done, so that a later set_tests_properties(... LABELS ...) cannot drop it. Without
# WINDOWS_RUNS_TESTS a test that would run a Windows program is disabled.
function(add_test)
  _add_test(${ARGV})
  if(ARGV0 STREQUAL "NAME")
    set(name "${ARGV1}")
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "COMMAND")
    list(GET arg_COMMAND 0 command)
  else()
    set(name "${ARGV0}")
    set(command "${ARGV1}")
  endif()
  # A deferred call reads variables when it runs: put the values in as text now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _windows_label_test [==[${name}]==] [==[${command}]==])")
endfunction()

function(_windows_label_test name command)
  get_test_property(${name} LABELS labels)
  if(NOT "windows" IN_LIST labels)
    set_property(TEST ${name} APPEND PROPERTY LABELS windows)
  endif()
  if(NOT WINDOWS_RUNS_TESTS)
    set(runs_program FALSE)
    if(command STREQUAL "${_windows_dir}/wine-run")
      set(runs_program TRUE)
    elseif(TARGET ${command})
      get_target_property(type ${command} TYPE)
      if(type STREQUAL "EXECUTABLE")
        set(runs_program TRUE)
      endif()
    endif()
    if(runs_program)
      set_tests_properties(${name} PROPERTIES DISABLED TRUE)
    endif()
  endif()
endfunction()

# windows_side_by_side_test(<dll target> PROGID <id> CLSID <{...}> LIBID <{...}> VERSION <m.n>)
# adds the test <target>.side_by_side in the i686 build (see WindowsSideBySide.cmake): this build's
# DLL and the x86_64 build's (in WINDOWS_PEER_DIR) registered together in one 64-bit prefix.
function(windows_side_by_side_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGID;CLSID;LIBID;VERSION" "")
  if(NOT WINDOWS_RUNS_TESTS OR NOT CMAKE_SIZEOF_VOID_P EQUAL 4 OR NOT WINDOWS_PEER_DIR)
    return()
  endif()
  string(REPLACE ";" "|" run32 "${WINE_RUN_WOW64}")
  string(REPLACE ";" "|" run64 "${WINE_RUN_WIN64}")
  # cscript opens its script for itself alone: each test runs a copy of its own.
  set(state ${CMAKE_CURRENT_BINARY_DIR}/${target}_side_by_side_state.vbs)
  configure_file(${_windows_dir}/side_by_side_state.vbs ${state} COPYONLY)
  add_test(NAME ${target}.side_by_side
           COMMAND ${CMAKE_COMMAND} "-DRUN32=${run32}" "-DRUN64=${run64}"
                   -DDLL32=$<TARGET_FILE:${target}>
                   -DDLL64=${WINDOWS_PEER_DIR}/$<TARGET_FILE_NAME:${target}>
                   -DPROGID=${arg_PROGID} -DCLSID=${arg_CLSID} -DLIBID=${arg_LIBID}
                   -DTLBVERSION=${arg_VERSION} -DSTATE=${state}
                   -P ${_windows_dir}/WindowsSideBySide.cmake)
  # One side-by-side test at a time in the shared prefix: nothing else registers there meanwhile.
  set_tests_properties(${target}.side_by_side PROPERTIES RESOURCE_LOCK wineprefix-wow64)
endfunction()
