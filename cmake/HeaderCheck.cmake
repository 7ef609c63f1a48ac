# Target header_check (not part of "all"): every header under src/ compiles on its own, so a header that
# leans on what its includer happened to include first fails the build. A header whose own source includes
# it first is checked by that source's compile already (this file is read only in builds of one source per
# translation unit); each other header gets a generated translation unit that includes only it. Built at -O0
# without debug information: the check is the parse, not the code.
set(VANTOR_HEADER_CHECK_DIR ${CMAKE_BINARY_DIR}/header_check)
file(GLOB_RECURSE VANTOR_CHECKED_HEADERS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
  ${PROJECT_SOURCE_DIR}/src/*.h)

set(header_check_plain)
set(header_check_tools)
set(header_check_window)
foreach(h ${VANTOR_CHECKED_HEADERS})
  string(REGEX REPLACE "\\.h$" ".cpp" own ${h})
  # The libraries the client links compile their sources on their own; the test host, the debug tools and
  # the window are not all built beside it, so their headers always get a unit.
  if(NOT h MATCHES "^(platform/testing|debug/tools|platform/engine/window)/" AND EXISTS ${PROJECT_SOURCE_DIR}/src/${own})
    file(STRINGS ${PROJECT_SOURCE_DIR}/src/${own} first REGEX "^#include " LIMIT_COUNT 1)
    if(first STREQUAL "#include \"${h}\"")
      continue()
    endif()
  endif()
  set(tu ${VANTOR_HEADER_CHECK_DIR}/${own})
  # Written only when missing, so a configure does not make every unit stale.
  if(NOT EXISTS ${tu})
    file(WRITE ${tu} "#include \"${h}\"\n")
  endif()
  if(h MATCHES "^debug/tools/")
    list(APPEND header_check_tools ${tu})
  elseif(h MATCHES "^platform/engine/window/")
    list(APPEND header_check_window ${tu})
  else()
    list(APPEND header_check_plain ${tu})
  endif()
endforeach()

function(vantor_header_check_library name)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_compile_options(${name} PRIVATE -O0 -g0)
endfunction()

add_custom_target(header_check)
vantor_header_check_library(header_check_plain ${header_check_plain})
target_link_libraries(header_check_plain PRIVATE game pf_testing)
add_dependencies(header_check header_check_plain)
if(header_check_tools)
  vantor_header_check_library(header_check_tools ${header_check_tools})
  target_link_libraries(header_check_tools PRIVATE game)
  target_compile_definitions(header_check_tools PRIVATE VANTOR_DEBUG_TOOLS=1)
  add_dependencies(header_check header_check_tools)
endif()
if(header_check_window AND TARGET pf_window)
  vantor_header_check_library(header_check_window ${header_check_window})
  target_link_libraries(header_check_window PRIVATE pf_window)
  add_dependencies(header_check header_check_window)
endif()
# The sources that check their own headers: the client's.
add_dependencies(header_check client)
