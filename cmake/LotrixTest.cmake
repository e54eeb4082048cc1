# One place that registers a test program and gives it its environment:
# no display for Qt and a fresh data directory of its own.
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest is installed for the target system: it is built from the
  # sources Debian's googletest package ships.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# Suites that call POSIX or iconv themselves and so do not build for Windows.
set(LOTRIX_POSIX_ONLY_TESTS storage_codec_tests cli_page_mode_tests cli_many_projects_tests
                            storage_project_file_tests cli_hostile_project_tests)

set(LOTRIX_TEST_DATA_ROOT "${CMAKE_BINARY_DIR}/test-data")

# lotrix_add_test(NAME name SOURCES ... LIBS ... [QT] [PROGRAMS ...] [LABELS ...])
# lotrix_add_test(NAME name SCRIPT file [ARGS ...] [LABELS ...])
# QT tests are QtTest programs; others link GoogleTest's main. PROGRAMS
# (lotrix, lotrix-page) are built first and named to the test as
# LOTRIX_PROGRAM and LOTRIX_PAGE_PROGRAM. A SCRIPT test is a shell script run
# with ARGS; it exits 77 to be counted as skipped.
function(lotrix_add_test)
  cmake_parse_arguments(T "QT" "NAME;SCRIPT" "SOURCES;LIBS;LABELS;ARGS;PROGRAMS" ${ARGN})
  if(T_QT AND NOT LOTRIX_BUILD_GUI)
    return()
  endif()
  if(T_SCRIPT)
    add_test(NAME ${T_NAME} COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/${T_SCRIPT}" ${T_ARGS})
    set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77)
    lotrix_test_environment(${T_NAME} "${T_LABELS}")
    return()
  endif()
  if(WIN32 AND T_NAME IN_LIST LOTRIX_POSIX_ONLY_TESTS)
    # Still a target, which the suite's own list may refer to, but never built.
    add_executable(${T_NAME} EXCLUDE_FROM_ALL ${T_SOURCES})
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} lotrix_warnings lotrix_test_support)
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE lotrix_test_support_ui)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  foreach(program IN LISTS T_PROGRAMS)
    string(TOUPPER "${program}_PROGRAM" macro)
    string(REPLACE "-" "_" macro "${macro}")
    add_dependencies(${T_NAME} ${program})
    target_compile_definitions(${T_NAME} PRIVATE ${macro}="$<TARGET_FILE:${program}>")
  endforeach()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  lotrix_test_environment(${T_NAME} "${T_LABELS}")
endfunction()

# lotrix_add_fuzz_replays(PREFIX prefix TARGETS name ...): each fuzz target
# of fuzz/ also as a plain test, PREFIX_fuzz_replay_NAME, replayed over the
# fixtures of broken files and the target's seeds in fuzz/seeds/NAME.
function(lotrix_add_fuzz_replays)
  cmake_parse_arguments(F "" "PREFIX" "TARGETS" ${ARGN})
  foreach(name IN LISTS F_TARGETS)
    set(test ${F_PREFIX}_fuzz_replay_${name})
    lotrix_add_test(NAME ${test}
      SOURCES "${PROJECT_SOURCE_DIR}/tests/storage/FuzzReplayTest.cpp"
              "${PROJECT_SOURCE_DIR}/fuzz/${name}.cpp"
      LIBS lotrix_core)
    target_include_directories(${test} PRIVATE "${PROJECT_SOURCE_DIR}/fuzz")
    # The target's own seeds, where it has them, are replayed too.
    if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/fuzz/seeds/${name}")
      target_compile_definitions(${test} PRIVATE
        LOTRIX_FUZZ_SEEDS="${PROJECT_SOURCE_DIR}/fuzz/seeds/${name}")
    endif()
  endforeach()
endfunction()

function(lotrix_test_environment name labels)
  set(data_dir "${LOTRIX_TEST_DATA_ROOT}/${name}")
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LOTRIX_TEST_DATA_DIR=${data_dir};LOTRIX_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests;XDG_DATA_HOME=${data_dir}/xdg;APPDATA=${data_dir}/appdata"
    FIXTURES_REQUIRED lotrix_test_data
    LABELS "${labels}")
endfunction()

add_test(NAME lotrix_test_data_reset
         COMMAND ${CMAKE_COMMAND} -E rm -rf "${LOTRIX_TEST_DATA_ROOT}")
set_tests_properties(lotrix_test_data_reset PROPERTIES FIXTURES_SETUP lotrix_test_data)
