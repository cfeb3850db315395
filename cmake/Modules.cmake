# Helpers that keep module and test CMakeLists short.
#
#   br_add_module(NAME [DEPS target...] [PRIVATE_DEPS target...])
#     A static library "br_NAME" from every .cpp in the calling folder, and from its
#     subfolder named after the platform built for (native/ or web/, BR_PLATFORM_FLAVOUR):
#     the few places where the browser build differs (docs/web.md).
#     Headers are included as "platform/NAME/Header.h" (include root: src/).
#
#   br_add_test(NAME [DEPS target...] [SOURCES file...])
#     A GoogleTest executable "test_NAME" from every .cpp in the calling folder
#     (or SOURCES), registered with CTest test by test.

set(BR_SRC_ROOT "${CMAKE_SOURCE_DIR}/src")
set(BR_TEST_ROOT "${CMAKE_SOURCE_DIR}/tests")
if(EMSCRIPTEN)
  set(BR_PLATFORM_FLAVOUR web)
else()
  set(BR_PLATFORM_FLAVOUR native)
endif()

function(br_add_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/${BR_PLATFORM_FLAVOUR}/*.cpp")
  add_library(br_${name} STATIC ${sources})
  target_include_directories(br_${name} PUBLIC "${BR_SRC_ROOT}")
  target_link_libraries(br_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_definitions(br_${name} PRIVATE BR_ASSET_DIR="${BR_ASSET_DIR}")
endfunction()

function(br_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(test_${name} ${sources})
  # tools/playkit: ScenePlay and RouteFollower (tests/support forwards to them).
  target_include_directories(test_${name} PRIVATE "${BR_SRC_ROOT}" "${BR_TEST_ROOT}" "${PROJECT_SOURCE_DIR}/tools/playkit")
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    BR_ASSET_DIR="${BR_ASSET_DIR}"
    BR_TEST_FIXTURES="${BR_TEST_ROOT}/fixtures")
  # NO_PRETTY_VALUES: a test is named by its suite's name generator, never by the bytes of its
  # parameter, so names stay the same from one listing to the next.
  gtest_discover_tests(test_${name} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       TEST_PREFIX "${name}.")
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt.
function(br_add_subfolders)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
