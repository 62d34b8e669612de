# Helpers that let each subsystem folder build and test on its own while all
# of them still end up in one static library.
#
#   tessary_format_library(LIB MODULE NAME SOURCES f.cpp ... [DEPS libs])
#                                   file-format code of a module as a small
#                                   static library that the tools link too
#   tessary_module(NAME DEPS a b)   src/NAME/**/*.cpp as an object library
#       [FOLDER f]                   src/f instead of src/NAME
#       [EXCLUDE f ...]              leaves out src/f (another module's folder)
#       [PLATFORM_TESTS]             its tests run on the platform backend
#   tessary_backend(NAME FOLDER f DEPS a LIBS l)
#                                   a platform backend: the one module that
#                                   links the system libraries in LIBS; only
#                                   executables link it, never another module
#       [SERVICE]                    a backend of one platform service beside
#                                    the platform that draws (tests that draw
#                                    link only that one)
#   tessary_static_library(TARGET)  one static library of every module
#   tessary_module_tests()          tests/NAME/*.cpp -> test_NAME per module
#   tessary_add_tool_library(LIB)   a tool's code, linked into test_tools
#   tessary_tool_tests()            tests/tools/*.cpp -> test_tools
#   tessary_add_asset_target(T)     a generating target the asset build waits for

set_property(GLOBAL PROPERTY TESSARY_MODULES "")
set_property(GLOBAL PROPERTY TESSARY_ASSET_TARGETS "")
set_property(GLOBAL PROPERTY TESSARY_TOOL_LIBRARIES "")
set_property(GLOBAL PROPERTY TESSARY_BACKENDS "")

# No module sees a system library's headers but the backend that links it:
# SDL is not on the include path of the engine or the game.
function(tessary_common_settings target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json fmt::fmt Threads::Threads)
endfunction()

# The files under ROOT/folder matching pattern, less those under the
# module's excluded folders.
function(tessary_module_files name root pattern out_var)
  get_property(folder GLOBAL PROPERTY TESSARY_FOLDER_${name})
  get_property(excluded GLOBAL PROPERTY TESSARY_EXCLUDE_${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${folder}/${pattern})
  foreach(skip ${excluded})
    list(FILTER files EXCLUDE REGEX "^${root}/${skip}/")
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# Sources are given from the top of the repository. The module built later
# leaves them out of its objects and links the library instead, so the game
# and the tools compile that code once and share it.
function(tessary_format_library target)
  cmake_parse_arguments(F "" "MODULE" "SOURCES;DEPS" ${ARGN})
  list(TRANSFORM F_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  add_library(${target} STATIC ${F_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json ${F_DEPS})
  set_property(GLOBAL APPEND PROPERTY TESSARY_FORMAT_SOURCES_${F_MODULE} ${F_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TESSARY_FORMAT_LIBRARIES_${F_MODULE} ${target})
endfunction()

# The format libraries of a module and of everything it depends on.
function(tessary_module_format_libraries name out_var)
  get_property(closure GLOBAL PROPERTY TESSARY_CLOSURE_${name})
  set(libraries "")
  foreach(mod ${closure})
    get_property(mod_libraries GLOBAL PROPERTY TESSARY_FORMAT_LIBRARIES_${mod})
    list(APPEND libraries ${mod_libraries})
  endforeach()
  set(${out_var} ${libraries} PARENT_SCOPE)
endfunction()

function(tessary_module name)
  cmake_parse_arguments(M "PLATFORM_TESTS" "FOLDER" "DEPS;EXCLUDE;LIBS" ${ARGN})
  if(NOT M_FOLDER)
    set(M_FOLDER ${name})
  endif()
  set_property(GLOBAL PROPERTY TESSARY_FOLDER_${name} ${M_FOLDER})
  set_property(GLOBAL PROPERTY TESSARY_EXCLUDE_${name} ${M_EXCLUDE})
  set_property(GLOBAL PROPERTY TESSARY_PLATFORM_TESTS_${name} ${M_PLATFORM_TESTS})
  tessary_module_files(${name} ${CMAKE_SOURCE_DIR}/src *.cpp sources)
  get_property(format_sources GLOBAL PROPERTY TESSARY_FORMAT_SOURCES_${name})
  if(format_sources)
    list(REMOVE_ITEM sources ${format_sources})
  endif()
  if(NOT sources)
    # An interface library keeps the dependency chain intact until the
    # folder has code of its own.
    add_library(tessary_${name} INTERFACE)
    target_include_directories(tessary_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(tessary_${name} OBJECT ${sources})
    tessary_common_settings(tessary_${name})
    get_property(format_libraries GLOBAL PROPERTY TESSARY_FORMAT_LIBRARIES_${name})
    target_link_libraries(tessary_${name} PUBLIC ${format_libraries} ${M_LIBS})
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

function(tessary_backend name)
  cmake_parse_arguments(B "SERVICE" "" "" ${ARGN})
  tessary_module(${name} ${B_UNPARSED_ARGUMENTS} PLATFORM_TESTS)
  get_property(modules GLOBAL PROPERTY TESSARY_MODULES)
  list(REMOVE_ITEM modules ${name})
  set_property(GLOBAL PROPERTY TESSARY_MODULES ${modules})
  set_property(GLOBAL APPEND PROPERTY TESSARY_BACKENDS ${name})
  if(NOT B_SERVICE)
    set_property(GLOBAL PROPERTY TESSARY_PLATFORM ${name})
  endif()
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
  foreach(mod ${modules})
    get_property(format_libraries GLOBAL PROPERTY TESSARY_FORMAT_LIBRARIES_${mod})
    target_link_libraries(${target} PUBLIC ${format_libraries})
  endforeach()
endfunction()

function(tessary_add_tool_library target)
  set_property(GLOBAL APPEND PROPERTY TESSARY_TOOL_LIBRARIES ${target})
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

# A GoogleTest executable over the given sources and module objects. With
# ON_PLATFORM it also links the platform backend and its tests start with
# the platform installed (tests/support/PlatformTestMain): tests that draw,
# decode pictures or play sound. Tests are not shipped: they may read the
# build's staged asset root, TESSARY_ASSET_ROOT, which they pass to the
# asset store themselves.
function(tessary_test_executable target sources objects libraries)
  cmake_parse_arguments(T "ON_PLATFORM" "" "" ${ARGN})
  if(T_ON_PLATFORM)
    get_property(platform GLOBAL PROPERTY TESSARY_PLATFORM)
    tessary_module_objects(${platform} platform_objects)
    list(APPEND objects ${platform_objects})
    list(REMOVE_DUPLICATES objects)
    get_target_property(platform_libraries tessary_${platform} INTERFACE_LINK_LIBRARIES)
    list(APPEND libraries ${platform_libraries})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/PlatformTestMain.cpp)
    set(test_main "")
  else()
    set(test_main GTest::gtest_main)
  endif()
  add_executable(${target} ${sources} ${objects} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  tessary_common_settings(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${libraries} GTest::gtest GTest::gmock ${test_main})
  target_compile_definitions(${target} PRIVATE
    TESSARY_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TESSARY_BINARY_DIR="${CMAKE_BINARY_DIR}"
    TESSARY_ASSET_ROOT="${TESSARY_ASSET_ROOT}")
  add_dependencies(${target} tessary_assets)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "TESSARY_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# One test executable per module folder under tests/, linking the module's
# objects and those of its dependencies only, so a half-finished folder
# elsewhere does not stop it from building; the platform backend only for
# modules declared with PLATFORM_TESTS.
function(tessary_module_tests)
  get_property(modules GLOBAL PROPERTY TESSARY_MODULES)
  get_property(backends GLOBAL PROPERTY TESSARY_BACKENDS)
  foreach(mod ${modules} ${backends})
    tessary_module_files(${mod} ${CMAKE_SOURCE_DIR}/tests *.cpp test_sources)
    if(NOT test_sources)
      continue()
    endif()
    tessary_module_objects(${mod} objects)
    tessary_module_format_libraries(${mod} libraries)
    get_property(on_platform GLOBAL PROPERTY TESSARY_PLATFORM_TESTS_${mod})
    if(on_platform)
      tessary_test_executable(test_${mod} "${test_sources}" "${objects}" "${libraries}" ON_PLATFORM)
    else()
      tessary_test_executable(test_${mod} "${test_sources}" "${objects}" "${libraries}")
    endif()
  endforeach()
endfunction()

# The tests of the build-time tools (tests/tools): the tools' own code, the
# format libraries they share with the game and the engine, whose readers
# read back what the tools write. The tool executables themselves are built
# with the assets, which every test executable waits for.
function(tessary_tool_tests)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  get_property(tool_libraries GLOBAL PROPERTY TESSARY_TOOL_LIBRARIES)
  tessary_module_objects(engine objects)
  tessary_module_format_libraries(engine libraries)
  tessary_test_executable(test_tools "${test_sources}" "${objects}" "${tool_libraries};${libraries}")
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
