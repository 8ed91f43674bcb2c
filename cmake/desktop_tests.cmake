# End-to-end tests of the real window under Xvfb, driven by WebKitWebDriver.
find_program(NODE node REQUIRED)
add_test(NAME desktop_e2e
    COMMAND ${NODE} --test --test-concurrency=1 ${CMAKE_SOURCE_DIR}/tests/desktop/)
set_tests_properties(desktop_e2e PROPERTIES
    TIMEOUT 900
    ENVIRONMENT "ZAHLENHAIN_BINARY=$<TARGET_FILE:zahlenhain>;ZAHLENHAIN_AUTOMATION_BINARY=$<TARGET_FILE:zahlenhain-automation>;ZAHLENHAIN_IPC_BLOCKED_BINARY=$<TARGET_FILE:zahlenhain-ipc-blocked>;ZAHLENHAIN_BROKEN_CONTEXT_BINARY=$<TARGET_FILE:zahlenhain-broken-context>;ZAHLENHAIN_ARTEFACTS=${CMAKE_BINARY_DIR}/artefacts;ZAHLENHAIN_FRONT_END_DIR=${ZAHLENHAIN_FRONT_END_DIR}")

# The bridge script's own tests, on a stand-in page in Node.
add_test(NAME bridge_script
    COMMAND ${NODE} --test ${CMAKE_SOURCE_DIR}/src/shell/gtk/host-bridge.test.mjs)
