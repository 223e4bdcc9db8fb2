# Runs the include check on the fixture tree, which breaks each rule once: it must fail and name
# exactly the offending lines.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE}/src -DALLOW_FILE=${FIXTURE}/allow.txt -DSTRICT=ON
          -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "The include check passed a tree with an include up the area order.")
endif()
string(REGEX MATCHALL " -> " arrows "${out}")
list(LENGTH arrows count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "The include check reported ${count} upward includes, not the fixture's one.")
endif()
foreach(expected "base/modLow.h:4 -> app/modHigh.h" "util/modWidget.cpp" "util/modGone.cpp app/modHigh.h")
  string(FIND "${out}" "${expected}" pos)
  if(pos LESS 0)
    message(FATAL_ERROR "The include check did not report: ${expected}")
  endif()
endforeach()
string(FIND "${out}" "base/ui/" pos)
if(pos GREATER_EQUAL 0)
  message(FATAL_ERROR "The include check reported a ui/ file.")
endif()
