# A folder of a connection library built on its own as a static library (its tests then need nothing else of the
# library), hidden as the library is: its sources leave the library's own list `core_sources`.
#
#   tq_library_part(tarnovell_commands TARNOVELL_CORE_SOURCES commands host platform_com platform_forms tq_common)
function(tq_library_part target core_sources folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(remaining ${${core_sources}})
  list(REMOVE_ITEM remaining ${sources})
  set(${core_sources} ${remaining} PARENT_SCOPE)
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARGN})
  tq_hidden(${target})
endfunction()

# Hidden by default, so that nothing of a library's code escapes its shared object but the entry points.
function(tq_hidden target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
