# veldo_use_fake_operator(<test> [ARGS <fake operator arguments>...])
#
# Runs <test> against its own veldo-fake-operator. A CTest fixture pair starts
# the program on a free port before the test and stops it (SIGTERM) after:
#   <test>_fake_operator_start   FIXTURES_SETUP
#   <test>_fake_operator_stop    FIXTURES_CLEANUP
# The start writes the program's environment lines (VELDO_API_ROOT=..., the
# other VELDO_* endpoints, VELDO_FAKE_OPERATOR_URL for the control API,
# VELDO_DEMO_LOGIN and VELDO_DEMO_PASSWORD) to a file whose path the test gets
# in VELDO_FAKE_ENV_FILE. The Qt Quick Test main puts those lines into the
# environment before anything is created; a Qt Test calls
# veldo::test::loadFakeOperatorEnvironment() (tests/support/fake_operator_env.h).
#
# Each test has its own instance and its own file, so `ctest -j` is safe.
# ARGS go to the program, e.g. ARGS --seed 7 --contacts 2000 or ARGS --empty.

function(veldo_use_fake_operator test)
    cmake_parse_arguments(F "" "" "ARGS" ${ARGN})
    if(NOT TARGET veldo-fake-operator)
        message(FATAL_ERROR "veldo_use_fake_operator(${test}): the veldo-fake-operator target is missing")
    endif()
    set(ctl "${PROJECT_SOURCE_DIR}/tests/fake_operator/fake_operator_ctl.sh")
    set(env_file "${CMAKE_CURRENT_BINARY_DIR}/fake_operator/${test}.env")
    set(fixture "fake_operator_${test}")
    add_test(NAME ${test}_fake_operator_start
        COMMAND "${ctl}" start "$<TARGET_FILE:veldo-fake-operator>" "${env_file}" ${F_ARGS})
    add_test(NAME ${test}_fake_operator_stop COMMAND "${ctl}" stop "${env_file}")
    set_tests_properties(${test}_fake_operator_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 60)
    set_tests_properties(${test}_fake_operator_stop PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 30)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${fixture})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "VELDO_FAKE_ENV_FILE=${env_file}")
endfunction()
