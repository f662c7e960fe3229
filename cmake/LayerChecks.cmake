# Two checks that keep the layers honest, for src/CMakeLists.txt (and for the tests that show
# they work on a small project of their own).
set(ORDINATA_LAYER_CHECKS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The call checks are links only: lld, where there is one, makes them several times quicker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORDINATA_CALL_CHECK_LLD)

# ordinata_include_check(NAME ROOT dir DIRS folder...)
# A step in ALL that fails when an #include path in a C++ file under ROOT/<folder> holds ".."
# or is absolute: the compiler looks beside the including file first, and takes an absolute
# path as it stands, so such an include would reach past the library's view. Libraries that
# add_dependencies() on NAME are compiled only after it passed. It runs again when a file
# changes or a file is added.
function(ordinata_include_check name)
  cmake_parse_arguments(C "" "ROOT" "DIRS" ${ARGN})
  set(patterns)
  foreach(dir ${C_DIRS})
    foreach(ext h hpp cpp cc c inc)
      list(APPEND patterns ${C_ROOT}/${dir}/*.${ext})
    endforeach()
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  list(SORT files)
  # The list is rewritten only when it changes, so a reconfigure alone does not re-run the check.
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.files)
  list(JOIN files "\n" content)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${content}\n" @ONLY)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${C_ROOT} -DLIST=${list_file}
            -P ${ORDINATA_LAYER_CHECKS_DIR}/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${list_file} ${ORDINATA_LAYER_CHECKS_DIR}/CheckIncludes.cmake
    COMMENT "Checking that no include leaves its folder"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()

# ordinata_call_check(LIBRARY [BELOW library...] [OUTSIDE library...] [TABLE where])
# A program in ALL linked from the whole of LIBRARY (every object, used or not), the libraries
# BELOW it (nearest first) and OUTSIDE ones (Qt, the system): a call from LIBRARY into any other
# library of the program is an undefined symbol, so the build fails there, and a line after the
# linker's says which libraries LIBRARY may call and where that is set (TABLE). Only the link
# matters; the program is never run. Debug sections are left out to keep the link quick.
function(ordinata_call_check library)
  cmake_parse_arguments(C "" "TABLE" "BELOW;OUTSIDE" ${ARGN})
  set(probe ${library}_calls)
  add_executable(${probe} ${ORDINATA_LAYER_CHECKS_DIR}/call_probe.cpp)
  if(C_BELOW)
    list(JOIN C_BELOW ", " allowed)
    set(rule "${library} may call only ${allowed}")
  else()
    set(rule "${library} may call no other library")
  endif()
  if(C_TABLE)
    string(APPEND rule " (${C_TABLE})")
  endif()
  # The link runs through a script that adds the rule to a failure.
  set_target_properties(${probe} PROPERTIES CXX_LINKER_LAUNCHER
    "${CMAKE_COMMAND};-DRULE=error: ${library} calls a library it may not: ${rule};-P;${ORDINATA_LAYER_CHECKS_DIR}/ExplainCalls.cmake;--")
  set(items -Wl,--whole-archive $<TARGET_FILE:${library}> -Wl,--no-whole-archive)
  set(archives $<TARGET_FILE:${library}>)
  foreach(below ${C_BELOW})
    list(APPEND items $<TARGET_FILE:${below}>)
    list(APPEND archives $<TARGET_FILE:${below}>)
  endforeach()
  # The archives by path, not as targets: a target would bring whatever it links, allowed or not.
  target_link_libraries(${probe} PRIVATE ${items} ${C_OUTSIDE})
  target_link_options(${probe} PRIVATE -Wl,--strip-debug $<$<BOOL:${ORDINATA_CALL_CHECK_LLD}>:-fuse-ld=lld>)
  add_dependencies(${probe} ${library} ${C_BELOW})
  set_target_properties(${probe} PROPERTIES
    AUTOMOC OFF
    LINK_DEPENDS "${archives}"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/call_checks)
endfunction()
