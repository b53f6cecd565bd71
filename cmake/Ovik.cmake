# The headers nearly every library source includes are parsed once per library,
# not once per source: the standard library's, and in the Qt folders the Qt classes
# they use most (reading them took most of a library source's compile time). The
# test executables compile in unity batches, which already share them.
option(OVIK_PCH "Precompile the common headers of each library" ON)
set(OVIK_PCH_STD <algorithm> <atomic> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <list>
    <map> <memory> <mutex> <sstream> <string> <vector>)
set(OVIK_PCH_QT <QByteArray> <QCoreApplication> <QDebug> <QDir> <QFile> <QFileInfo> <QList> <QMap>
    <QObject> <QString> <QStringList> <QTimer> <QVariant> <QWidget>)

# ovik_unity(<target>): the library's own sources compile eight to a unit, but for
# those that keep names of their own (an unnamed namespace, a file-level static, a
# macro or a using-directive), a program's main or an explicit instantiation, which
# compile alone so that nothing reaches another source (file-scope type aliases,
# typedefs and using-declarations among them); so do the generated ones
# (resources, meta-objects).
option(OVIK_UNITY_LIBRARIES "Build library sources in unity batches" ON)
function(ovik_unity target)
  if(NOT OVIK_UNITY_LIBRARIES)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      file(READ ${source} text)
      if(NOT text MATCHES "namespace[ \t\r\n]*{" AND NOT text MATCHES "\nstatic "
         AND NOT text MATCHES "\n#define " AND NOT text MATCHES "\nusing " AND NOT text MATCHES "\ntypedef "
         AND NOT text MATCHES "\nint main\\(" AND NOT text MATCHES "\ntemplate class ")
        math(EXPR batch "${count} / 8")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${target}_${batch}")
        math(EXPR count "${count} + 1")
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# ovik_library(<target> [LINKS <targets>...])
# One static library per folder, made of every .cpp in that folder and below.
# Headers are listed too, so that a new Q_OBJECT header reaches AUTOMOC.
function(ovik_library target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A folder's main.cpp is its executable, never part of its library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    ovik_unity(${target})
    if(OVIK_PCH)
      if(CMAKE_AUTOMOC)
        target_precompile_headers(${target} PRIVATE ${OVIK_PCH_STD} ${OVIK_PCH_QT})
      else()
        target_precompile_headers(${target} PRIVATE ${OVIK_PCH_STD})
      endif()
    endif()
    if(CMAKE_AUTOMOC)
      # The meta-object step reruns when one of the folder's list files changes;
      # make the header list one, so a header added after a build is seen.
      file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.cmake
           CONTENT "# ${headers}\n")
      include(${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.cmake)
    endif()
  else()
    # A folder with headers only (or none yet).
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# In a GCC tree the test programs' own sources compile with clang, which compiles them
# unoptimised in little more than half the time; they still link with the GCC-built
# libraries (both use the same standard library). The program itself stays GCC.
find_program(OVIK_CLANG_CXX clang++)
set(ovik_clang_tests_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND OVIK_CLANG_CXX)
  set(ovik_clang_tests_default ON)
endif()
option(OVIK_CLANG_TESTS "Compile the test programs with clang in a GCC tree" ${ovik_clang_tests_default})

# ovik_test(<name> [QT_MAIN] [LINKS <targets>...] [OWN_PROCESS <patterns>...])
# One test executable per folder under tests/, every .cpp in it; QT_MAIN gives
# it the main of tests/common that makes a QApplication (widget tests).
# OWN_PROCESS names (gtest filter patterns) the cases that keep a process of their
# own in a sanitizer tree: those that set up what a process has only once, and
# those whose waits on the dock would add up past ten seconds in a shard.
function(ovik_test name)
  cmake_parse_arguments(ARG "QT_MAIN" "" "LINKS;OWN_PROCESS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(CMAKE_AUTOMOC)
    # As for the libraries: a test file added after a build reaches the meta-object step.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)
  endif()
  # Most of a build is test code: it compiles a few files per unit, unoptimised,
  # which changes nothing the tests check (the libraries keep the build's flags).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${OVIK_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 8)
  # A sanitizer's report shows a stack, for which line tables are enough (and much
  # cheaper to compile and link than full debug information); elsewhere a failure
  # names its file and line itself.
  if(OVIK_SANITIZE OR OVIK_TSAN)
    target_compile_options(${name} PRIVATE -O0 -g1)
  else()
    target_compile_options(${name} PRIVATE -O0 -g0)
  endif()
  if(OVIK_CLANG_TESTS AND OVIK_CLANG_CXX AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A target's launcher replaces the tree's: keep the tree's in front.
    set(launcher ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_SOURCE_DIR}/scripts/swap_compiler ${OVIK_CLANG_CXX})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
  elseif(OVIK_UNITY_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A test file's fixtures live in its anonymous namespace; in a batch GCC sees the
    # file as a header and warns for every test derived from them.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/common)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  if(ARG_QT_MAIN)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common/QtTestMain.cpp)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # A case is named by its row's name or number, not by the row's value as printed
  # (a row of pointers prints addresses, which change from build to build).
  if(OVIK_SANITIZE OR OVIK_TSAN)
    # An instrumented process is slow to start: the cases of an executable run
    # in a few gtest shards of one process each, but for the OWN_PROCESS ones.
    set(shared "*")
    if(ARG_OWN_PROCESS)
      list(JOIN ARG_OWN_PROCESS ":" own)
      gtest_discover_tests(${name} TEST_FILTER ${own} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
      set(shared "-${own}")
    endif()
    if(NOT shared STREQUAL "-*")
      foreach(shard RANGE 1 ${OVIK_TEST_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard}of${OVIK_TEST_SHARDS} COMMAND ${name})
        set_tests_properties(${name}.${shard}of${OVIK_TEST_SHARDS} PROPERTIES TIMEOUT 600
          ENVIRONMENT "GTEST_FILTER=${shared};GTEST_TOTAL_SHARDS=${OVIK_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
      endforeach()
    endif()
  else()
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    # A tree without timings of an earlier run starts its cases in the order of
    # their cost, and of equal costs in file order: then a table's cases, which
    # compute, all run at once, and the cases that wait on the dock or on a timer
    # leave the cores idle. A cost drawn from each case's name spreads both kinds
    # over the run in the same order every time (on 2 cores the cases summed a
    # sixth less). Timings of a run, once there, take over.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_order.cmake CONTENT [=[
foreach(test IN LISTS @name@_TESTS)
  string(SHA1 cost "${test}")
  string(SUBSTRING "${cost}" 0 6 cost)
  math(EXPR cost "0x${cost}")
  # Below a second, as a case's timing would be: a case that is skipped keeps it.
  set_tests_properties("${test}" PROPERTIES COST 0.${cost})
endforeach()
]=] @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_order.cmake)
  endif()
endfunction()
