include(${CMAKE_CURRENT_LIST_DIR}/KelUnity.cmake)

# kel_module(NAME DIR LINKS...): a static library of every .cpp in DIR.
# Sources are globbed so that a new module is one new file pair, nothing else.
function(kel_module name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  kel_unity_build(${name} 12)
endfunction()

# kel_tests(NAME DIR LINKS...): one GoogleTest executable of every .cpp in DIR, with the
# tests' own main (tests/support), registered with CTest one entry per test suite (see
# KelTestSuites.cmake.in). Fixtures live beside the tests.
set(KEL_TEST_PRECOMPILED_HEADERS
  <gtest/gtest.h>
  <algorithm> <functional> <map> <memory> <optional> <set> <sstream> <string> <vector>
  <QApplication> <QByteArray> <QDir> <QFile> <QFileInfo> <QImage> <QPainter> <QString>
  <QTemporaryDir> <QTimer> <QAction> <QCheckBox> <QComboBox> <QLabel> <QLineEdit>
  <QPushButton> <QToolButton> <QTreeWidget>)
set(KEL_TEST_SUITES_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/KelTestSuites.cmake.in)
function(kel_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Every test file reads the same large headers (GoogleTest, Qt); each test program reads
  # them once, into a precompiled header. The program's own definitions differ
  # (KEL_TEST_SOURCE_DIR), so every program has its own.
  target_precompile_headers(${name} PRIVATE ${KEL_TEST_PRECOMPILED_HEADERS})
  # The tests' own code is assertions, fixtures and tables, compiled once and run once;
  # the engine they exercise keeps the full optimisation of its libraries.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O1)
  endif()
  target_link_libraries(${name} PRIVATE ${ARGN} kel_test_main)
  kel_unity_build(${name} 12)
  target_compile_definitions(${name} PRIVATE
    KEL_TEST_SOURCE_DIR="${dir}"
    KEL_PROGRAM_DIR="${KEL_PROGRAM_DIR}")
  set(KEL_TEST_NAME ${name})
  set(KEL_TEST_BINARY ${CMAKE_BINARY_DIR}/tests/${name})
  set(KEL_TEST_WORKING_DIR ${CMAKE_CURRENT_BINARY_DIR})
  # A suite of more cases than this is split into shards that run side by side. A suite
  # of long cases (one game's random play, say) is given its own count in
  # KEL_SUITE_CASES_PER_SHARD, a list of "suite=cases" set before kel_tests is called.
  set(KEL_CASES_PER_SHARD 40)
  set(KEL_SUITE_SHARD_SIZES "${KEL_SUITE_CASES_PER_SHARD}")
  # The measured cost of the suites (KEL_TEST_COSTS, a file set before kel_tests is
  # called), which orders the entries of a parallel run longest first.
  set(KEL_TEST_COSTS_FILE "${KEL_TEST_COSTS}")
  configure_file(${KEL_TEST_SUITES_TEMPLATE} ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
endfunction()
