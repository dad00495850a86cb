include(GoogleTest)

function(sources_in folder result)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# One folder as one library. USES names the folders it may include; LINKS, the outside libraries
# that it keeps to itself. Operations register themselves with the scripts, so an executable takes
# every object file of the library, not only those it calls.
function(marrowick_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;LINKS")
  sources_in(${folder} sources)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${folder} OBJECT ${sources})
  target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
  target_sources(${folder} INTERFACE
      $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${folder}>>)
endfunction()

# The tests of one folder, as the executable <folder>_tests. NEEDS_DATA bakes the data first.
function(marrowick_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "NEEDS_DATA" "" "USES")
  sources_in(${folder} sources)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARG_USES} support GTest::gtest_main)
  if(ARG_NEEDS_DATA)
    add_dependencies(${folder}_tests data)
  endif()
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
