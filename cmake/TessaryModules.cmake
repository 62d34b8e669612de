# Helpers that let each subsystem folder build and test on its own while all
# of them still end up in one static library.
#
#   tessary_module(NAME DEPS a b)   src/NAME/**/*.cpp as an object library
#   tessary_static_library(TARGET)  one static library of every module
#   tessary_module_tests()          tests/NAME/*.cpp -> test_NAME per module
#   tessary_add_asset_target(T)     a generating target the asset build waits for

set_property(GLOBAL PROPERTY TESSARY_MODULES "")
set_property(GLOBAL PROPERTY TESSARY_ASSET_TARGETS "")

function(tessary_common_settings target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json fmt::fmt Threads::Threads PkgConfig::SDL2)
  target_compile_definitions(${target} PUBLIC TESSARY_ASSET_ROOT="${TESSARY_ASSET_ROOT}")
endfunction()

function(tessary_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT sources)
    # An interface library keeps the dependency chain intact until the
    # folder has code of its own.
    add_library(tessary_${name} INTERFACE)
    target_include_directories(tessary_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(tessary_${name} OBJECT ${sources})
    tessary_common_settings(tessary_${name})
  endif()
  set(closure ${name})
  foreach(dep ${M_DEPS})
    get_property(dep_closure GLOBAL PROPERTY TESSARY_CLOSURE_${dep})
    list(APPEND closure ${dep_closure})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY TESSARY_CLOSURE_${name} "${closure}")
  set_property(GLOBAL APPEND PROPERTY TESSARY_MODULES ${name})
endfunction()

# The objects of a module and of everything it depends on.
function(tessary_module_objects name out_var)
  get_property(closure GLOBAL PROPERTY TESSARY_CLOSURE_${name})
  set(objects "")
  foreach(mod ${closure})
    get_target_property(kind tessary_${mod} TYPE)
    if(kind STREQUAL "OBJECT_LIBRARY")
      list(APPEND objects $<TARGET_OBJECTS:tessary_${mod}>)
    endif()
  endforeach()
  set(${out_var} ${objects} PARENT_SCOPE)
endfunction()

function(tessary_static_library target)
  get_property(modules GLOBAL PROPERTY TESSARY_MODULES)
  set(objects "")
  foreach(mod ${modules})
    get_target_property(kind tessary_${mod} TYPE)
    if(kind STREQUAL "OBJECT_LIBRARY")
      list(APPEND objects $<TARGET_OBJECTS:tessary_${mod}>)
    endif()
  endforeach()
  add_library(${target} STATIC ${objects} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  tessary_common_settings(${target})
endfunction()

function(tessary_add_asset_target target)
  set_property(GLOBAL APPEND PROPERTY TESSARY_ASSET_TARGETS ${target})
endfunction()

function(tessary_asset_target target)
  get_property(targets GLOBAL PROPERTY TESSARY_ASSET_TARGETS)
  add_custom_target(${target} ALL)
  add_dependencies(${target} tessary_source_assets ${targets})
endfunction()

# Copies every file under src_dir to dst_dir, one rule per file, so that a
# rebuild copies only what changed.
function(tessary_stage_source_assets src_dir dst_dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${src_dir} ${src_dir}/*)
  set(outputs "")
  foreach(rel ${files})
    set(out ${dst_dir}/${rel})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src_dir}/${rel} ${out}
      DEPENDS ${src_dir}/${rel} VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(tessary_source_assets DEPENDS ${outputs})
endfunction()

# One test executable per module folder under tests/, linking the module's
# objects and those of its dependencies only, so a half-finished folder
# elsewhere does not stop it from building.
function(tessary_module_tests)
  get_property(modules GLOBAL PROPERTY TESSARY_MODULES)
  foreach(mod ${modules})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${mod}/*.cpp)
    if(NOT test_sources)
      continue()
    endif()
    tessary_module_objects(${mod} objects)
    add_executable(test_${mod} ${test_sources} ${objects} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    tessary_common_settings(test_${mod})
    target_include_directories(test_${mod} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_${mod} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${mod} PRIVATE
      TESSARY_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      TESSARY_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_dependencies(test_${mod} tessary_assets)
    gtest_discover_tests(test_${mod} DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "TESSARY_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
  endforeach()
endfunction()

# Every tests/scenarios/NAME.scenario runs as the CTest test scenario.NAME:
# the game plays the script headless in a fresh data folder. NAME.2.scenario,
# NAME.3.scenario ... run after it in order against the same data folder
# (a restart of the game). See tests/scenarios/run-scenario.
function(tessary_scenario_tests dir)
  file(GLOB scenarios CONFIGURE_DEPENDS ${dir}/*.scenario)
  foreach(scenario ${scenarios})
    get_filename_component(name ${scenario} NAME)
    if(name MATCHES "\\.[0-9]+\\.scenario$")
      continue()
    endif()
    string(REGEX REPLACE "\\.scenario$" "" name ${name})
    add_test(NAME scenario.${name}
      COMMAND ${dir}/run-scenario $<TARGET_FILE:tessary> ${scenario}
              ${CMAKE_BINARY_DIR}/scenario-output/${name})
  endforeach()
endfunction()
