# reader_add_test(<name> [WIDGETS] [ON_DISPLAY] SOURCES <files...> [LIBS <targets...>] [TIMEOUT <seconds>]
#                 [LABELS <labels...>] [FUNCTIONS <test functions...>])
#
# One Qt Test executable registered with CTest; with FUNCTIONS, one CTest entry per test function instead
# (<name>_<function>, the program run with that function alone), so the long parts of one program run side by
# side. Each run gets the offscreen platform; the test's own main (READER_CORE_TEST_MAIN, READER_GUI_TEST_MAIN,
# or READER_TEST_MAIN for a test with WIDGETS) moves it into a private temporary root before anything else runs.
# Only a test with WIDGETS links the widget half of the test support. ON_DISPLAY (with WIDGETS) runs each entry a
# second time as <entry>_xcb, on the xcb platform and an X server of the test's own (READER_TEST_DISPLAY=xvfb), as
# the screens look on a display.
function(reader_add_test name)
    cmake_parse_arguments(T "WIDGETS;ON_DISPLAY" "TIMEOUT" "SOURCES;LIBS;LABELS;FUNCTIONS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport Qt5::Test ${T_LIBS})
    if(T_WIDGETS)
        target_link_libraries(${name} PRIVATE widgettestsupport)
    endif()
    reader_target_warnings(${name})
    set(entries)
    if(T_FUNCTIONS)
        foreach(function IN LISTS T_FUNCTIONS)
            add_test(NAME ${name}_${function} COMMAND ${name} ${function})
            list(APPEND entries ${name}_${function})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(entries ${name})
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(READER_SANITIZE OR READER_SANITIZE_THREAD)
        # Sanitizer builds run several times slower, most of all around SQLite and its cipher.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 5")
    endif()
    # Qt Test ends a test function after 300 s of its own; the entry's timeout is the one limit, so a long
    # function on a loaded machine is given what its entry is given.
    math(EXPR function_ms "${T_TIMEOUT} * 1000")
    set(environment "QTEST_FUNCTION_TIMEOUT=${function_ms};QT_QPA_PLATFORM=offscreen;READER_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0;ASAN_OPTIONS=fast_unwind_on_malloc=0")
    if(READER_SANITIZE_THREAD)
        # The first report ends the run with an error, so a race fails its test.
        string(APPEND environment ";TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/tsan.supp:halt_on_error=1:exitcode=66:second_deadlock_stack=1")
    endif()
    set_tests_properties(${entries} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment}" LABELS "${T_LABELS}")
    if(T_ON_DISPLAY)
        if(NOT T_WIDGETS)
            message(FATAL_ERROR "reader_add_test(${name}): ON_DISPLAY needs WIDGETS")
        endif()
        set(shown)
        if(T_FUNCTIONS)
            foreach(function IN LISTS T_FUNCTIONS)
                add_test(NAME ${name}_${function}_xcb COMMAND ${name} ${function})
                list(APPEND shown ${name}_${function}_xcb)
            endforeach()
        else()
            add_test(NAME ${name}_xcb COMMAND ${name})
            set(shown ${name}_xcb)
        endif()
        set_tests_properties(${shown} PROPERTIES TIMEOUT ${T_TIMEOUT}
                             ENVIRONMENT "${environment};READER_TEST_DISPLAY=xvfb" LABELS "${T_LABELS};display")
    endif()
    if("sanitize" IN_LIST T_LABELS)
        set_property(GLOBAL APPEND PROPERTY READER_SANITIZE_TESTS ${name})
    endif()
    if("tsan" IN_LIST T_LABELS)
        set_property(GLOBAL APPEND PROPERTY READER_TSAN_TESTS ${name})
    endif()
endfunction()

# Tests labelled "sanitize" (parsers of outside bytes, thread stress) are also run under AddressSanitizer
# and UBSan by scripts/test; this target builds just them. Those labelled "tsan" (threads that share state)
# are run under ThreadSanitizer by scripts/test-tsan, which builds them with tsan_tests.
function(reader_add_sanitized_tests_target)
    foreach(label_target IN ITEMS "READER_SANITIZE_TESTS;sanitized_tests" "READER_TSAN_TESTS;tsan_tests")
        list(GET label_target 0 property)
        list(GET label_target 1 target)
        get_property(tests GLOBAL PROPERTY ${property})
        add_custom_target(${target})
        if(tests)
            add_dependencies(${target} ${tests})
        endif()
    endforeach()
endfunction()

# reader_use_pinyin_fixture(<test>)
#
# Gives a test the pinyin dictionary helpers (tests/pinyin/pinyinfixture.h) and the pinyin-dict program
# that converts the fixture word list, so it runs on a dictionary built the way the shipped one is.
function(reader_use_pinyin_fixture name)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/pinyin)
    target_link_libraries(${name} PRIVATE pinyin Qt5::Sql)
    target_compile_definitions(${name} PRIVATE PINYIN_DICT_TOOL="$<TARGET_FILE:pinyin-dict>")
    add_dependencies(${name} pinyin-dict)
endfunction()
