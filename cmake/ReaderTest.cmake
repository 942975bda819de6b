# reader_add_test(<name> [WIDGETS] SOURCES <files...> [LIBS <targets...>] [TIMEOUT <seconds>] [LABELS <labels...>]
#                 [ARGS <arguments...>])
#
# One Qt Test executable registered with CTest. Each run gets the offscreen platform; the test's
# own main (READER_CORE_TEST_MAIN, READER_GUI_TEST_MAIN, or READER_TEST_MAIN for a test with WIDGETS) moves it
# into a private temporary root before anything else runs. Only a test with WIDGETS links the widget half of
# the test support. ARGS are the run's command-line arguments (the test functions it runs, say).
function(reader_add_test name)
    cmake_parse_arguments(T "WIDGETS" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport Qt5::Test ${T_LIBS})
    if(T_WIDGETS)
        target_link_libraries(${name} PRIVATE widgettestsupport)
    endif()
    reader_target_warnings(${name})
    add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(READER_SANITIZE)
        # AddressSanitizer builds run several times slower, most of all around SQLite and its cipher.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 5")
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;READER_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0;ASAN_OPTIONS=fast_unwind_on_malloc=0"
        LABELS "${T_LABELS}")
    if("sanitize" IN_LIST T_LABELS)
        set_property(GLOBAL APPEND PROPERTY READER_SANITIZE_TESTS ${name})
    endif()
endfunction()

# reader_add_test_run(<name> <program> [ARGS <arguments...>])
#
# One more CTest entry for a program reader_add_test made, with that program's environment, time-out and labels,
# run with ARGS: a long test split into runs CTest can run side by side.
function(reader_add_test_run name program)
    cmake_parse_arguments(R "" "" "ARGS" ${ARGN})
    add_test(NAME ${name} COMMAND ${program} ${R_ARGS})
    foreach(property IN ITEMS ENVIRONMENT TIMEOUT LABELS)
        get_test_property(${program} ${property} value)
        if(value)
            set_tests_properties(${name} PROPERTIES ${property} "${value}")
        endif()
    endforeach()
endfunction()

# Tests labelled "sanitize" (parsers of outside bytes, thread stress) are also run under AddressSanitizer
# and UBSan by scripts/test; this target builds just them.
function(reader_add_sanitized_tests_target)
    get_property(tests GLOBAL PROPERTY READER_SANITIZE_TESTS)
    add_custom_target(sanitized_tests)
    if(tests)
        add_dependencies(sanitized_tests ${tests})
    endif()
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
