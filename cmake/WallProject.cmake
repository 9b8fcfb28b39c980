# Helpers shared by the subsystem folders and the tests.

# wall_unity(TARGET)
# With WALL_UNITY_BUILD, compiles a library's sources in batches of WALL_UNITY_BATCH_SIZE files,
# so the Qt headers are parsed once a batch rather than once a file. Sources with options of
# their own stay out of the batches (CMake leaves them out).
function(wall_unity target)
    if(WALL_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
            UNITY_BUILD_BATCH_SIZE ${WALL_UNITY_BATCH_SIZE})
    endif()
endfunction()

# wall_add_library(NAME [LIBS ...])
# A static library from every source file of the calling folder (sub-folders have their own).
function(wall_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    wall_unity(${name})
endfunction()

# wall_sanitizer_environment(VAR)
# Appends to the list VAR the run-time options of the sanitizers the build uses, for a test's
# ENVIRONMENT.
function(wall_sanitizer_environment var)
    set(env ${${var}})
    if(WALL_SANITIZE MATCHES "address")
        list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
    endif()
    if(WALL_SANITIZE MATCHES "undefined")
        # Undefined behaviour ends the run with a stack, so a test that meets it fails.
        list(APPEND env "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
    endif()
    if(WALL_SANITIZE MATCHES "thread")
        # Qt is not built with ThreadSanitizer: its own hand-overs (QMutex on futexes, the
        # QtTest watchdog) are invisible and show as races inside Qt. Races in our code
        # are still reported.
        list(APPEND env "TSAN_OPTIONS=ignore_noninstrumented_modules=1")
    endif()
    set(${var} ${env} PARENT_SCOPE)
endfunction()

# wall_keep_modules(TARGET)
# A test that draws through an X server keeps its loaded modules in an AddressSanitizer build,
# so that the leak check still sees what the drivers hold after the X connection closed.
function(wall_keep_modules target)
    if(WALL_SANITIZE MATCHES "address")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer/keepmodules.cpp)
    endif()
endfunction()

# A build with sanitizers runs several times slower than the others: the tests' waits for facts
# (tests/support/factwait.h) and their bounds grow by this factor.
set(WALL_TEST_SLOWDOWN "" CACHE STRING
    "Factor of the tests' waits for facts and of their bounds; empty: 4 with sanitizers, else 1")
if(WALL_TEST_SLOWDOWN)
    set(wall_test_slowdown ${WALL_TEST_SLOWDOWN})
elseif(WALL_SANITIZE OR WALL_BUILD_FUZZ)
    set(wall_test_slowdown 4)
else()
    set(wall_test_slowdown 1)
endif()

# wall_test_waits(TARGET)
# The test code of TARGET waits for facts as long as the build needs: tests/support/factwait.h
# comes ahead of each of its files and grows QtTest's waits by the build's factor.
function(wall_test_waits target)
    target_compile_definitions(${target} PRIVATE WALL_TEST_SLOWDOWN=${wall_test_slowdown})
    # Only the target's own files: the generated moc files need none of it, and the header's
    # Qt includes would cost each of them a second or two of parsing.
    get_target_property(sources ${target} SOURCES)
    foreach(src ${sources})
        if(NOT src MATCHES "\\$<")
            set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS
                -include ${PROJECT_SOURCE_DIR}/tests/support/factwait.h)
        endif()
    endforeach()
endfunction()

# wall_test_moc(TARGET SOURCE)
# The moc file SOURCE includes at its end (<name>.moc), made by moc from SOURCE alone with the
# target's definitions (a test may choose its test functions by one): a test file declares its own
# test classes, and moc needs none of the headers it includes. AUTOMOC would preprocess all of them
# for each test program, and compile an empty moc file besides.
function(wall_test_moc target src)
    get_filename_component(base ${src} NAME_WE)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(defs $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    add_custom_command(OUTPUT ${dir}/${base}.moc
        COMMAND Qt5::moc "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>" -o ${dir}/${base}.moc ${src}
        DEPENDS ${src} Qt5::moc
        COMMENT "Generating ${base}.moc" VERBATIM COMMAND_EXPAND_LISTS)
    target_sources(${target} PRIVATE ${dir}/${base}.moc)
    target_include_directories(${target} PRIVATE ${dir})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    # A build folder once made with AUTOMOC keeps an older moc file of the same name in the
    # autogen folder, which stays ahead on the include path (AUTOUIC and AUTORCC still use it).
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/${base}.moc)
endfunction()

# wall_test_timeout(TEST SECONDS)
# The bound of a test for CTest and for QtTest's watchdog of each test function (which is five
# minutes by default), so that neither ends a test the other still allows. SECONDS is the bound
# of a build without sanitizers; it grows with the build's factor.
function(wall_test_timeout test seconds)
    get_test_property(${test} ENVIRONMENT env)
    if(NOT env)
        set(env "")
    endif()
    list(FILTER env EXCLUDE REGEX "^QTEST_FUNCTION_TIMEOUT=")
    math(EXPR seconds "${seconds} * ${wall_test_slowdown}")
    math(EXPR ms "${seconds} * 1000")
    list(APPEND env "QTEST_FUNCTION_TIMEOUT=${ms}")
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${seconds})
endfunction()

# wall_glob_tests(PREFIX LIBS ... [XVFB] [PARTS NAME=N ...])
# One QtTest executable and one CTest test per tst_*.cpp of the calling folder, each with the
# link's tripwire (tests/support/tripwire).
# Tests run offscreen in their own temporary program folder; XVFB runs them under xvfb-run
# (for OpenGL widgets). WALL_TEST_CODE_OPTIONS applies to the test's own file only.
# PARTS runs the program PREFIX_NAME as N CTest tests PREFIX_NAME.1 to PREFIX_NAME.N, each with
# every N-th of its rows (tests/support/testpart.sh), so that its rows run side by side.
function(wall_glob_tests prefix)
    cmake_parse_arguments(ARG "XVFB" "" "LIBS;PARTS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src ${tests})
        get_filename_component(base ${src} NAME_WE)
        string(REGEX REPLACE "^tst_" "" short ${base})
        set(target ${prefix}_${short})
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} wall_testsupport wall_tripwire Qt5::Test)
        target_compile_options(${target} PRIVATE ${WALL_TEST_CODE_OPTIONS})
        wall_test_waits(${target})
        wall_test_moc(${target} ${src})
        set(parts 0)
        foreach(entry ${ARG_PARTS})
            if(entry MATCHES "^${short}=([0-9]+)$")
                set(parts ${CMAKE_MATCH_1})
            endif()
        endforeach()
        set(run)
        if(ARG_XVFB)
            set(run xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96")
            set(platform xcb)
            wall_keep_modules(${target})
        else()
            set(platform offscreen)
        endif()
        set(names)
        if(parts GREATER 1)
            foreach(part RANGE 1 ${parts})
                add_test(NAME ${target}.${part} COMMAND ${run} bash ${PROJECT_SOURCE_DIR}/tests/support/testpart.sh
                    $<TARGET_FILE:${target}> ${part} ${parts})
                list(APPEND names ${target}.${part})
            endforeach()
        else()
            add_test(NAME ${target} COMMAND ${run} $<TARGET_FILE:${target}>)
            set(names ${target})
        endif()
        # The tests read the debug lines, which are off by default.
        set(env "QT_QPA_PLATFORM=${platform};LC_ALL=C.UTF-8;QT_LOGGING_RULES=wall.*.debug=true")
        wall_sanitizer_environment(env)
        foreach(name ${names})
            set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
            wall_test_timeout(${name} 1200)
        endforeach()
    endforeach()
endfunction()
