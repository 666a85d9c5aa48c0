# qx_library(NAME <target> [DIR <folder>] [DEPS ...] [PRIVATE_DEPS ...])
# A static library (a shared one with QX_SHARED_LIBS) made of every .cpp below DIR (default: the
# current folder).
# Sources are found by glob with CONFIGURE_DEPENDS so that adding a file needs
# no edit of a shared list.
set(QX_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

set(QX_COMPILE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                        -Wno-missing-field-initializers)
if(QX_WERROR)
  list(APPEND QX_COMPILE_WARNINGS -Werror)
endif()

# The ci build compiles each target's sources in batches: the headers, and the inline and template
# code they bring (GoogleTest's, the JSON library's, the fixtures'), are then compiled once a batch
# instead of once a file, which is most of a file's cost under the sanitizers. The fuzz preset
# leaves it off and so still builds every library file on its own.
option(QX_UNITY "Compile each target's sources in batches (unity build)" OFF)
set(QX_UNITY_BATCH_SIZE 8 CACHE STRING "Sources merged into one unit by the unity build")
if(QX_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QX_UNITY_BATCH_SIZE})
  # GCC tells a header's class that holds a type of an anonymous namespace (each file that
  # includes the header would get a class of its own). In a batch every merged source counts as
  # a header, and a source's own pimpl class holding its anonymous helpers is what it flags.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND QX_COMPILE_WARNINGS -Wno-subobject-linkage)
  endif()
endif()

# qx_compile_alone(<source> ...)
# Sources (relative to the current folder) that the unity build compiles on their own: their
# file-scope names (an anonymous namespace's helpers) meet those of another file of the target.
function(qx_compile_alone)
  foreach(source IN LISTS ARGN)
    set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# The outside headers nearly every file includes (cmake/pch/Library.h; for the test programs
# cmake/pch/Test.h, with GoogleTest) are compiled once a build and reused by every library and test
# program whose flags allow it (qx_use_pch). Qt's headers stay out, since a library that does not
# link Qt must not see them. The fuzz and dev builds leave this off and so still compile every file
# with only its own includes. ccache caches these compiles only with the sloppiness
# pch_defines,time_macros.
option(QX_PCH "Precompile the outside headers that most files include" OFF)
if(QX_PCH AND QX_FUZZ)
  message(FATAL_ERROR "QX_PCH is for the sanitized builds; the fuzz build compiles every file on its own")
endif()

if(QX_SANITIZE OR QX_FUZZ)
  # GCC leaves float-cast-overflow out of "undefined": a double out of an int's
  # range (numbers read from files) is undefined behaviour too.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# The fuzz build: every library carries libFuzzer's coverage hooks; only the fuzz
# targets link libFuzzer itself (qx_fuzzer).
if(QX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QX_FUZZ needs clang (the fuzz preset chooses clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_custom_target(qx_fuzzers)
  # Source-based coverage on top, for measuring what a corpus reaches (tests/fuzz/coverage.sh).
  option(QX_FUZZ_COVERAGE "Add clang's coverage mapping to the fuzz build" OFF)
  if(QX_FUZZ_COVERAGE)
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
  endif()
endif()

function(qx_apply_defaults target)
  target_compile_options(${target} PRIVATE ${QX_COMPILE_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               QX_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# qx_use_pch(<target> <Library|Test>)
# The target compiles with the precompiled headers of its kind (QX_PCH) if its flags let it:
# qx_precompile_headers() hands them out once every target is known. Called where the target is
# made, so that the packages found in its folder are seen.
function(qx_use_pch target kind)
  if(NOT QX_PCH)
    return()
  endif()
  qx_outside_options(${target} options)
  set(variant "")
  # A shared library compiles with -fPIC though it takes nothing of Qt (nor Qt's macros).
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(variant "_shared")
  endif()
  foreach(option IN LISTS options)
    if(option STREQUAL "-fPIC")
      set(variant "_pic")
    elseif(option MATCHES "CUDA" OR option MATCHES "^-D[A-Za-z]")
      # Another language's flags; a package's own macros (the headers do not read them).
    else()
      # A flag of its own (SDL's feature macros -D_REENTRANT, -pthread): it compiles without.
      return()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QX_PCH_USERS ${target})
  string(TOLOWER "qx_pch_${kind}${variant}" owner)
  set_property(TARGET ${target} PROPERTY QX_PCH_OWNER ${owner})
  set_property(GLOBAL PROPERTY QX_PCH_KIND_${owner} ${kind})
endfunction()

# qx_outside_options(<target> <var>)
# The compile options that the target takes from outside packages, directly or through a library
# that links them publicly: Qt asks everyone who links it for -fPIC, pkg-config packages bring
# their cflags. A header precompiled with other such flags is refused (GCC tells, and -Werror
# stops the build).
function(qx_outside_options target var)
  set(queue ${target})
  set(seen "")
  set(found "")
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL target)
      get_target_property(links ${item} LINK_LIBRARIES)
    else()
      get_target_property(options ${item} INTERFACE_COMPILE_OPTIONS)
      if(options)
        list(APPEND found ${options})
      endif()
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:...> (a static library's private dependency) gives no compile options.
      if(link AND NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES found)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# qx_precompile_headers()
# After every target has been added: each target of qx_use_pch reuses the headers of its kind
# (cmake/pch/<kind>.h), precompiled by one target of their own with the same flags: one for the
# targets that compile with -fPIC (Qt's users), one for the shared libraries that do without Qt,
# and one for the others.
function(qx_precompile_headers)
  get_property(users GLOBAL PROPERTY QX_PCH_USERS)
  foreach(target IN LISTS users)
    get_target_property(owner ${target} QX_PCH_OWNER)
    if(NOT TARGET ${owner})
      get_property(kind GLOBAL PROPERTY QX_PCH_KIND_${owner})
      set(source ${CMAKE_BINARY_DIR}/pch/${owner}.cpp)
      file(GENERATE OUTPUT ${source} CONTENT "// The owner of the precompiled ${kind}.h.\n")
      add_library(${owner} OBJECT ${source})
      target_link_libraries(${owner} PRIVATE PkgConfig::SIGCPP)
      if(kind STREQUAL "Test")
        target_link_libraries(${owner} PRIVATE GTest::gtest)
      endif()
      if(owner MATCHES "_pic$")
        # For the flag only: the headers take nothing of Qt.
        target_link_libraries(${owner} PRIVATE Qt6::Core)
      elseif(owner MATCHES "_shared$")
        set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      endif()
      qx_apply_defaults(${owner})
      target_precompile_headers(${owner} PRIVATE
                                $<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h>)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()

# qx_glob_own(<var> <folder> <pattern>)
# The files matching pattern below folder, leaving out sub-folders that have a
# CMakeLists.txt of their own (another library or test program lives there).
function(qx_glob_own var dir pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/${pattern})
  file(GLOB_RECURSE owners CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(owner IN LISTS owners)
    get_filename_component(ownerDir ${owner} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${ownerDir}/")
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

function(qx_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  qx_glob_own(sources ${ARG_DIR} *.cpp)
  qx_glob_own(headers ${ARG_DIR} *.h)
  set_property(GLOBAL APPEND PROPERTY QX_LIBRARIES ${ARG_NAME})
  set_property(GLOBAL PROPERTY QX_LIBRARY_DIR_${ARG_NAME} ${ARG_DIR})
  set_property(GLOBAL PROPERTY QX_LIBRARY_DEPS_${ARG_NAME} ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  set_property(GLOBAL PROPERTY QX_LIBRARY_SOURCES_${ARG_NAME} ${sources})
  # Whether the library's files, and those of its users, see libsigc++.
  set(sigcpp OFF)
  set(publicSigcpp OFF)
  foreach(dep IN LISTS ARG_DEPS ARG_PRIVATE_DEPS)
    get_property(reaches GLOBAL PROPERTY QX_PUBLIC_SIGCPP_${dep})
    if(dep STREQUAL "PkgConfig::SIGCPP" OR reaches)
      set(sigcpp ON)
      if(dep IN_LIST ARG_DEPS)
        set(publicSigcpp ON)
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY QX_PUBLIC_SIGCPP_${ARG_NAME} ${publicSigcpp})
  if(NOT sources)
    # Header-only for now (or a folder that has just been started).
    add_library(${ARG_NAME} INTERFACE ${headers})
    target_include_directories(${ARG_NAME} INTERFACE ${QX_SOURCE_ROOT})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    return()
  endif()
  if(QX_SHARED_LIBS)
    add_library(${ARG_NAME} SHARED ${sources} ${headers})
  else()
    add_library(${ARG_NAME} STATIC ${sources} ${headers})
  endif()
  target_include_directories(${ARG_NAME} PUBLIC ${QX_SOURCE_ROOT})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  qx_apply_defaults(${ARG_NAME})
  # The precompiled headers bring libsigc++: only for a library that has it already.
  if(sigcpp)
    qx_use_pch(${ARG_NAME} Library)
  endif()
endfunction()

# qx_library_sources(<var> <library> [<file name> ...])
# A library's own sources, or those of the given names wherever they lie below its folder: for a
# target that compiles them in over narrower libraries than the library declares (a fuzz target
# that reads with a parser and so needs none of the rest).
function(qx_library_sources var library)
  get_property(sources GLOBAL PROPERTY QX_LIBRARY_SOURCES_${library})
  if(NOT sources)
    message(FATAL_ERROR "qx_library_sources: ${library} is no library with sources")
  endif()
  if(NOT ARGN)
    set(${var} ${sources} PARENT_SCOPE)
    return()
  endif()
  set(found "")
  foreach(name IN LISTS ARGN)
    set(matches ${sources})
    string(REPLACE "." "\\." pattern "${name}")
    list(FILTER matches INCLUDE REGEX "/${pattern}$")
    list(LENGTH matches count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "qx_library_sources: ${library} has ${count} files named ${name}")
    endif()
    list(APPEND found ${matches})
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# qx_write_layers(<file>)
# The libraries under src/ in the order they were added, with the libraries of the
# project each declares, for cmake/CheckLayers.cmake.
function(qx_write_layers file)
  get_property(libraries GLOBAL PROPERTY QX_LIBRARIES)
  set(content "")
  foreach(library IN LISTS libraries)
    get_property(dir GLOBAL PROPERTY QX_LIBRARY_DIR_${library})
    file(RELATIVE_PATH relative ${QX_SOURCE_ROOT} ${dir})
    if(relative MATCHES "^\\.\\.")
      continue()
    endif()
    get_property(deps GLOBAL PROPERTY QX_LIBRARY_DEPS_${library})
    set(own "")
    foreach(dep IN LISTS deps)
      if(dep IN_LIST libraries)
        list(APPEND own ${dep})
      endif()
    endforeach()
    string(REPLACE ";" "," own "${own}")
    string(APPEND content "${library}|${relative}|${own}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${content}")
endfunction()

# qx_add_folders([<folder> ...])
# Adds each folder (relative to the current source folder) that has a CMakeLists.txt;
# without folders, every sub-folder. A folder not there yet is skipped.
function(qx_add_folders)
  set(folders ${ARGN})
  if(NOT folders)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  endif()
  foreach(folder IN LISTS folders)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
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
  qx_glob_own(sources ${ARG_DIR} *.cpp)
  if(NOT sources)
    return()
  endif()
  # Every test program: the sanitizers' settings, and a test fails on an uncaught error.
  add_executable(${ARG_NAME} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/SanitizerOptions.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/UncaughtErrorCheck.cpp)
  target_include_directories(${ARG_NAME} PRIVATE ${QX_SOURCE_ROOT} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} platform_runtime GTest::gmock GTest::gtest_main)
  qx_apply_defaults(${ARG_NAME})
  qx_use_pch(${ARG_NAME} Test)
  set(props LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
  if(ARG_FIXTURES)
    # Test discovery splits list values, so a test takes one fixture (which may set up several servers).
    list(LENGTH ARG_FIXTURES fixtureCount)
    if(fixtureCount GREATER 1)
      message(FATAL_ERROR "qx_test ${ARG_NAME}: one fixture only, got ${ARG_FIXTURES}")
    endif()
    list(APPEND props FIXTURES_REQUIRED ${ARG_FIXTURES})
  endif()
  # Sanitizer settings are compiled in (tests/support); ENVIRONMENT takes one
  # value here, since a list would be split on its way through test discovery.
  list(APPEND props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  foreach(var IN LISTS ARG_ENVIRONMENT)
    message(FATAL_ERROR "qx_test ENVIRONMENT is not supported (${var}); set it in the test's fixture")
  endforeach()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# qx_bench(NAME <target> SOURCES ... DEPS ...)
function(qx_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  qx_apply_defaults(${ARG_NAME})
endfunction()

# qx_fuzzer(NAME <target> TEST <ctest name> SOURCES ... DEPS ... CORPUS <folder>
#           [RUNS <n>] [MAX_LEN <bytes>] [DICT <file>])
# A libFuzzer binary (bin/<target> in the current binary folder) linked with the
# project's own libraries DEPS, which the fuzz preset builds instrumented, and a
# unit test that runs RUNS inputs starting from the seed corpus CORPUS (relative to
# the current source folder; what it finds goes to the same path below the binary
# folder; an input that fails is written beside it). DICT (relative to the current
# source folder) is handed to every run.
# Only the fuzz build (QX_FUZZ, clang) adds anything.
function(qx_fuzzer)
  cmake_parse_arguments(ARG "" "NAME;TEST;CORPUS;RUNS;MAX_LEN;DICT" "SOURCES;DEPS" ${ARGN})
  if(NOT QX_FUZZ)
    return()
  endif()
  if(NOT ARG_RUNS)
    set(ARG_RUNS 30000)
  endif()
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 4096)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/SanitizerOptions.cpp)
  target_include_directories(${ARG_NAME} PRIVATE ${QX_SOURCE_ROOT} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
  target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin)
  qx_apply_defaults(${ARG_NAME})
  add_dependencies(qx_fuzzers ${ARG_NAME})

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${ARG_CORPUS})
  file(MAKE_DIRECTORY ${corpus})
  set(options -runs=${ARG_RUNS} -max_len=${ARG_MAX_LEN} -timeout=10 -rss_limit_mb=2048
              -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/)
  if(ARG_DICT)
    list(APPEND options -dict=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DICT})
  endif()
  add_test(NAME ${ARG_TEST}
           COMMAND ${ARG_NAME} ${options} ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_CORPUS})
  set_tests_properties(${ARG_TEST} PROPERTIES LABELS unit TIMEOUT 120
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;QT_QPA_PLATFORM=offscreen")
endfunction()
