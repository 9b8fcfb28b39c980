# Runs a fuzz target's replay (TARGET over the folders SEEDS, separated by "|") in an empty
# temporary folder TMP, which the test's environment names as TMPDIR; fails when the replay fails
# or leaves anything behind in it.
file(REMOVE_RECURSE "${TMP}")
file(MAKE_DIRECTORY "${TMP}")
string(REPLACE "|" ";" seeds "${SEEDS}")
execute_process(COMMAND "${TARGET}" ${seeds} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TARGET} ended with ${status}")
endif()
file(GLOB left "${TMP}/*")
# Qt's runtime folder where XDG_RUNTIME_DIR is not set: shared by every Qt program, kept.
list(FILTER left EXCLUDE REGEX "/runtime-[^/]*$")
if(left)
    message(FATAL_ERROR "left behind in the temporary folder: ${left}")
endif()
