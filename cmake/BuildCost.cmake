# What keeps the cost of a build per line of code low, in one place. Every translation unit of this project pulls in
# the same heavy standard headers and the COM-style runtime's headers (some 30-80 thousand preprocessed lines for a
# few hundred lines of its own), and at -O2 every one of them compiles the same inline code again. Two remedies:
#
# - Unity builds (TQ_UNITY): the sources of a target are compiled in batches, one translation unit per batch, so
#   the headers are read and their inline code compiled once per batch. A source file that cannot share a batch
#   (two files defining the same name in an anonymous namespace) is left out of it with
#   set_source_files_properties(File.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON).
# - Precompiled headers (TQ_PCH): the heavy standard headers and the stable project headers are parsed once for a
#   family of targets that compile with the same flags, and every target of the family reuses that parse.
#
# Neither changes what is compiled: every source still includes what it uses, and builds with both options OFF.

option(TQ_UNITY "Compile the sources of a target in batches (unity build)" ON)
option(TQ_PCH "Precompile the heavy headers shared by most sources" ON)
set(TQ_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")

if(TQ_UNITY)
  # Read by every target created after this point.
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TQ_UNITY_BATCH_SIZE})
  # A batch #includes its sources, so GCC takes each for a header and warns of every class deriving from a type of
  # the file's anonymous namespace (every test fixture). The warning is about one header seen by several
  # translation units; a source in a batch is seen by exactly one.
  add_compile_options(-Wno-subobject-linkage)
endif()

# The headers worth precompiling: included by most sources and rarely changed (a change rebuilds every source).
set(TQ_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <sstream> <stdexcept>
  <string> <string_view> <utility> <variant> <vector>
  [["platform/com/ComError.h"]] [["platform/com/HResult.h"]] [["platform/com/Object.h"]]
  [["platform/com/Variant.h"]])
set(TQ_PCH_TEST_HEADERS ${TQ_PCH_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

# All targets defined in a directory and below.
function(_tq_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _tq_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# One target per family builds the precompiled headers; a precompiled header is only valid for sources compiled with
# the flags it was made with, so the families are: libraries with default visibility, libraries whose symbols are
# hidden (the class libraries and what is linked into them), and test executables (which also precompile GoogleTest).
# Called once, after every target is defined.
function(tq_apply_precompiled_headers)
  if(NOT TQ_PCH)
    return()
  endif()
  set(pch_source ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  add_library(tq_pch_default STATIC ${pch_source})
  target_precompile_headers(tq_pch_default PRIVATE ${TQ_PCH_HEADERS})
  add_library(tq_pch_hidden STATIC ${pch_source})
  set_target_properties(tq_pch_hidden PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_precompile_headers(tq_pch_hidden PRIVATE ${TQ_PCH_HEADERS})
  if(TQ_BUILD_TESTS)
    add_executable(tq_pch_test ${CMAKE_SOURCE_DIR}/cmake/pch_main.cpp)
    target_link_libraries(tq_pch_test PRIVATE GTest::gtest)
    target_precompile_headers(tq_pch_test PRIVATE ${TQ_PCH_TEST_HEADERS})
  endif()
  set_target_properties(tq_pch_default tq_pch_hidden PROPERTIES UNITY_BUILD OFF EXCLUDE_FROM_ALL ON)
  if(TARGET tq_pch_test)
    set_target_properties(tq_pch_test PROPERTIES UNITY_BUILD OFF EXCLUDE_FROM_ALL ON)
  endif()

  _tq_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(t ${targets})
    if(t MATCHES "^tq_pch_")
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    # A target of one source gains nothing from a shared parse it has to wait for.
    if(count LESS 2)
      continue()
    endif()
    get_target_property(visibility ${t} CXX_VISIBILITY_PRESET)
    get_target_property(links ${t} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE")
      if(TARGET tq_pch_test AND "GTest::gtest" IN_LIST links)
        target_precompile_headers(${t} REUSE_FROM tq_pch_test)
      endif()
    elseif(visibility STREQUAL "hidden")
      target_precompile_headers(${t} REUSE_FROM tq_pch_hidden)
    else()
      target_precompile_headers(${t} REUSE_FROM tq_pch_default)
    endif()
  endforeach()
endfunction()
