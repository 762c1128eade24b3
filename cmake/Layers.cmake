# The standard library is most of what a small file costs to compile, so it is parsed once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h>)

# tricklet_layer_rule(NAME FOLDERS folder... [LAYERS layer...]) says that the files under those folders
# (relative to the source tree) may include their own headers and those of the layers named, and no
# others. Every folder sees all of src/, so the test "layers" holds each file to it.
function(tricklet_layer_rule name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LAYERS" ${ARGN})
  list(JOIN ARG_FOLDERS " " folders)
  list(JOIN ARG_LAYERS " " layers)
  set_property(GLOBAL APPEND PROPERTY tricklet_layer_rules "${name}:${folders}:${layers}")
endfunction()

# Called once every rule is in: writes them down and adds the test.
function(tricklet_check_layers)
  get_property(rules GLOBAL PROPERTY tricklet_layer_rules)
  list(JOIN rules "\n" table)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${table}\n")
  add_test(NAME layers COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/layers.py
                               ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/layers.txt)
endfunction()

# tricklet_layer(NAME FOLDERS folder... [LAYERS lower...] [LINKS library...])
#
# A layer is every source file under its folders of src/. Components register themselves and nothing
# refers to them by symbol, so a layer is linked whole. Its files may include only the layers it names.
function(tricklet_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LAYERS;LINKS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND "src/" OUTPUT_VARIABLE rule_folders)
  tricklet_layer_rule(${name} FOLDERS ${rule_folders} LAYERS ${ARG_LAYERS})
  list(TRANSFORM ARG_FOLDERS REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/\\0/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  add_library(${name}-objects OBJECT ${sources})
  target_include_directories(${name}-objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}-objects PUBLIC ${ARG_LAYERS} ${ARG_LINKS})
  target_precompile_headers(${name}-objects REUSE_FROM precompiled)
  set_target_properties(${name}-objects PROPERTIES OPTIMIZE_DEPENDENCIES ON)

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}-objects $<TARGET_OBJECTS:${name}-objects>)
endfunction()

# tricklet_tests(FOLDER LAYERS layer...) makes FOLDER-tests from every source file under tests/FOLDER.
# Besides the layers named, a test may reach the stand-in host, to play the phone's part.
function(tricklet_tests folder)
  cmake_parse_arguments(ARG "" "" "LAYERS" ${ARGN})
  tricklet_layer_rule(${folder}-tests FOLDERS tests/${folder} LAYERS ${ARG_LAYERS} host-agent)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}-tests ${sources})
  target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}-tests PRIVATE ${ARG_LAYERS} GTest::gmock_main)
  add_dependencies(${folder}-tests content)
  target_precompile_headers(${folder}-tests REUSE_FROM precompiled)
  add_test(NAME ${folder} COMMAND ${folder}-tests --gtest_brief=1)
endfunction()
