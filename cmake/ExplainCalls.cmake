# cmake -DRULE=text -P ExplainCalls.cmake -- link command...
# The link of a call check (LayerChecks.cmake): runs the command and, when it fails, prints RULE
# after the linker's own errors, so that an undefined symbol comes with the layer rule it broke.
set(command)
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(take)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(take ON)
  endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(NOTICE "${RULE}")
  message(FATAL_ERROR "the call check's link failed (${result})")
endif()
