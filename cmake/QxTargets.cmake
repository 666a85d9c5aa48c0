# qx_library(NAME <target> [DIR <folder>] [DEPS ...] [PRIVATE_DEPS ...])
# A static library made of every .cpp below DIR (default: the current folder).
# Sources are found by glob with CONFIGURE_DEPENDS so that adding a file needs
# no edit of a shared list.
set(QX_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

set(QX_COMPILE_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(QX_WERROR)
  list(APPEND QX_COMPILE_WARNINGS -Werror)
endif()

if(QX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(qx_apply_defaults target)
  target_compile_options(${target} PRIVATE ${QX_COMPILE_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               QX_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

function(qx_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  add_library(${ARG_NAME} STATIC ${sources} ${headers})
  target_include_directories(${ARG_NAME} PUBLIC ${QX_SOURCE_ROOT})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  qx_apply_defaults(${ARG_NAME})
endfunction()

# qx_test(NAME <target> LABEL <unit|integration|render> [DIR <folder>] [DEPS ...]
#         [FIXTURES ...] [PROPERTIES ...])
# One GoogleTest executable per test folder, registered with ctest as one test
# per case (gtest_discover_tests), labelled.
include(GoogleTest)
function(qx_test)
  cmake_parse_arguments(ARG "" "NAME;DIR;LABEL;TIMEOUT" "DEPS;FIXTURES;ENVIRONMENT" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE ${QX_SOURCE_ROOT} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  qx_apply_defaults(${ARG_NAME})
  set(props LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
  if(ARG_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  set(env QT_QPA_PLATFORM=offscreen "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ${ARG_ENVIRONMENT})
  list(APPEND props ENVIRONMENT "${env}")
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# qx_bench(NAME <target> SOURCES ... DEPS ...)
function(qx_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  qx_apply_defaults(${ARG_NAME})
endfunction()
