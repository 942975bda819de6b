# reader_add_test(<name> [WIDGETS] [ON_DISPLAY] SOURCES <files...> [LIBS <targets...>] [TIMEOUT <seconds>]
#                 [LABELS <labels...>] [FUNCTIONS <test functions...>] [PARTS <n>])
#
# One Qt Test executable registered with CTest; with FUNCTIONS, one CTest entry per test function instead
# (<name>_<function>, the program run with that function alone), so the long parts of one program run side by
# side. Each run gets the offscreen platform; the test's own main (READER_CORE_TEST_MAIN, READER_GUI_TEST_MAIN,
# or READER_TEST_MAIN for a test with WIDGETS) moves it into a private temporary root before anything else runs.
# Only a test with WIDGETS links the widget half of the test support. ON_DISPLAY (with WIDGETS) runs each entry a
# second time as <entry>_xcb, on the xcb platform and an X server of the test's own (READER_TEST_DISPLAY=xvfb), as
# the screens look on a display; with DISPLAY_SIZES (e.g. 800x480 800x600) once per size instead, as
# <entry>_<size>_xcb on a server of that size (READER_TEST_SCREEN=<size>), for a test whose rows need their screen's
# size. SPLIT <function>:<parts> runs that function's rows in <parts> entries (<name>_<function>_<k>of<parts>,
# READER_TEST_ROWS=<k>/<parts>, each taking every <parts>-th row of the rows that honour it), so a long function
# is not one long entry; <name>_splitrows checks that the parts together run each of the function's rows once.
# PARTS <n> (without FUNCTIONS) runs the program's test functions in <n> entries (<name>_<k>of<n>,
# READER_TEST_FUNCTIONS=<k>/<n>, each taking every <n>-th function in their order), so a long program whose time is
# spread over its functions is not one long entry, and no function added later is left out.
# OTHER_FONTS (a test that measures text) runs each offscreen entry a second time as <entry>_otherfonts under a
# fontconfig that prefers another installed family for the "Sans Serif" and "sans-serif" aliases and the fallbacks
# (tests/support/serif-preferred.conf), as a desktop's fonts do: a premise that holds only in the family an alias
# gives on the machine the test was written on fails on every machine.
# WINDOW marks a test that builds the main window with its links and worker threads: it runs in the sanitizer stage
# (label sanitize), its offscreen entries only, and there with ASan's fast malloc stacks (its window builds allocate
# heavily; shorter stacks only make a leak suppression match less, so no leak goes unreported).
set(READER_OTHER_FONTS_CONFIG ${PROJECT_SOURCE_DIR}/tests/support/serif-preferred.conf)
function(reader_add_test name)
    cmake_parse_arguments(T "WIDGETS;ON_DISPLAY;OTHER_FONTS;WINDOW" "TIMEOUT;PARTS" "SOURCES;LIBS;LABELS;FUNCTIONS;DISPLAY_SIZES;SPLIT" ${ARGN})
    if(T_WINDOW)
        list(APPEND T_LABELS sanitize)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport Qt5::Test ${T_LIBS})
    if(T_WIDGETS)
        target_link_libraries(${name} PRIVATE widgettestsupport)
    endif()
    reader_target_warnings(${name})
    reader_test_precompiled(${name} "${T_WIDGETS}")
    foreach(split IN LISTS T_SPLIT)
        if(NOT split MATCHES "^([A-Za-z0-9_]+):[0-9]+$" OR NOT CMAKE_MATCH_1 IN_LIST T_FUNCTIONS)
            message(FATAL_ERROR "reader_add_test(${name}): SPLIT ${split} names none of its FUNCTIONS")
        endif()
    endforeach()
    if(T_PARTS AND T_FUNCTIONS)
        message(FATAL_ERROR "reader_add_test(${name}): PARTS splits all functions, FUNCTIONS names them: one or the other")
    endif()
    # Each entry's name suffix, its program arguments, the rows it takes and the functions it takes ("-" for all),
    # side by side.
    set(suffixes)
    set(arguments)
    set(rows)
    set(functionparts)
    if(T_FUNCTIONS)
        foreach(function IN LISTS T_FUNCTIONS)
            set(parts 1)
            foreach(split IN LISTS T_SPLIT)
                if(split MATCHES "^${function}:([0-9]+)$")
                    set(parts ${CMAKE_MATCH_1})
                endif()
            endforeach()
            if(parts GREATER 1)
                foreach(part RANGE 1 ${parts})
                    list(APPEND suffixes _${function}_${part}of${parts})
                    list(APPEND arguments ${function})
                    list(APPEND rows ${part}/${parts})
                    list(APPEND functionparts "-")
                endforeach()
            else()
                list(APPEND suffixes _${function})
                list(APPEND arguments ${function})
                list(APPEND rows "-")
                list(APPEND functionparts "-")
            endif()
        endforeach()
    elseif(T_PARTS GREATER 1)
        foreach(part RANGE 1 ${T_PARTS})
            list(APPEND suffixes _${part}of${T_PARTS})
            list(APPEND arguments "-")
            list(APPEND rows "-")
            list(APPEND functionparts ${part}/${T_PARTS})
        endforeach()
    else()
        set(suffixes "-")
        set(arguments "-")
        set(rows "-")
        set(functionparts "-")
    endif()
    set(entries)
    foreach(suffix argument IN ZIP_LISTS suffixes arguments)
        if(suffix STREQUAL "-")
            set(suffix "")
        endif()
        if(argument STREQUAL "-")
            set(argument "")
        endif()
        add_test(NAME ${name}${suffix} COMMAND ${name} ${argument})
        list(APPEND entries ${name}${suffix})
    endforeach()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(READER_SANITIZE OR READER_SANITIZE_THREAD)
        # Sanitizer builds run several times slower, most of all around SQLite and its cipher.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 5")
    endif()
    # Qt Test ends a test function after 300 s of its own; here after four fifths of its entry's limit instead, so
    # a long function on a loaded machine is given nearly what its entry is given, and a hung one is ended by Qt
    # Test, whose end prints every thread's stack, before CTest kills the program without a word.
    math(EXPR function_ms "${T_TIMEOUT} * 800")
    set(environment "QTEST_FUNCTION_TIMEOUT=${function_ms};QT_QPA_PLATFORM=offscreen;READER_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0;ASAN_OPTIONS=fast_unwind_on_malloc=0")
    if(T_WIDGETS)
        # A test of screens draws and frees a picture per text it looks at. glibc gives the top of its heap back to
        # the kernel as a picture there is freed, and maps and unmaps each large picture on its own; on a virtual
        # machine each such return interrupts the other processors to flush their address caches: a message box per
        # text of one language took 27 s instead of 2.4, and several times that beside other such tests on a loaded
        # machine. The heap is kept and large pictures come from it (32 MiB is glibc's highest mapping threshold);
        # the walks' peak sizes grew by 2 % at most.
        string(APPEND environment
               ";GLIBC_TUNABLES=glibc.malloc.trim_threshold=134217728:glibc.malloc.mmap_threshold=33554432")
    endif()
    if(READER_SANITIZE_THREAD)
        # The first report ends the run with an error, so a race fails its test.
        string(APPEND environment ";TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/tsan.supp:halt_on_error=1:exitcode=66:second_deadlock_stack=1")
    endif()
    foreach(entry part argument functionpart IN ZIP_LISTS entries rows arguments functionparts)
        set(entry_environment "${environment}")
        if(T_WINDOW)
            list(APPEND entry_environment "ASAN_OPTIONS=fast_unwind_on_malloc=1")
        endif()
        if(NOT part STREQUAL "-")
            list(APPEND entry_environment "READER_TEST_ROWS=${part}")
        endif()
        if(NOT functionpart STREQUAL "-")
            list(APPEND entry_environment "READER_TEST_FUNCTIONS=${functionpart}")
        endif()
        set_tests_properties(${entry} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${entry_environment}"
                             LABELS "${T_LABELS}")
        if(argument STREQUAL "-")
            set(argument "")
        endif()
        if(T_OTHER_FONTS)
            add_test(NAME ${entry}_otherfonts COMMAND ${name} ${argument})
            set_tests_properties(${entry}_otherfonts PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT
                                 "${entry_environment};FONTCONFIG_FILE=${READER_OTHER_FONTS_CONFIG}"
                                 LABELS "${T_LABELS};otherfonts")
        endif()
        if(NOT T_ON_DISPLAY)
            continue()
        endif()
        if(NOT T_WIDGETS)
            message(FATAL_ERROR "reader_add_test(${name}): ON_DISPLAY needs WIDGETS")
        endif()
        set(sizes "${T_DISPLAY_SIZES}")
        if(NOT sizes)
            set(sizes "-")
        endif()
        foreach(size IN LISTS sizes)
            set(shown ${entry}_xcb)
            set(shown_environment "${entry_environment};READER_TEST_DISPLAY=xvfb")
            if(NOT size STREQUAL "-")
                set(shown ${entry}_${size}_xcb)
                list(APPEND shown_environment "READER_TEST_SCREEN=${size}")
            endif()
            add_test(NAME ${shown} COMMAND ${name} ${argument})
            set_tests_properties(${shown} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${shown_environment}"
                                 LABELS "${T_LABELS};display")
        endforeach()
    endforeach()
    if(T_SPLIT)
        # The parts together run each of the whole function's rows once. No label: the rows are the same in every
        # tree, so the sanitizer stages need not list them again.
        string(REPLACE ";" "," splits "${T_SPLIT}")
        add_test(NAME ${name}_splitrows COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DSPLITS=${splits}
                                                -P ${PROJECT_SOURCE_DIR}/cmake/CheckSplitRows.cmake)
        set_tests_properties(${name}_splitrows PROPERTIES TIMEOUT 120 ENVIRONMENT "${environment}")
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

# The targets defined in `directory` and the folders below it.
function(reader_targets_under directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        reader_targets_under(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets of one type (their TYPE, "EXECUTABLE" or "STATIC_LIBRARY") defined under the given directories.
function(reader_targets_of_type out type)
    set(found "")
    foreach(directory IN LISTS ARGN)
        reader_targets_under(${directory} targets)
        foreach(target IN LISTS targets)
            get_target_property(target_type ${target} TYPE)
            if(target_type STREQUAL type)
                list(APPEND found ${target})
            endif()
        endforeach()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether `target` links `library`, itself or through the libraries it links (the tree's own targets followed).
function(reader_target_links target library out)
    set(${out} FALSE PARENT_SCOPE)
    set(seen)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current STREQUAL library)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(direct ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(linked IN LISTS direct interface)
            # A static library's private links reach its users as $<LINK_ONLY:...>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:([^>]+)>$" "\\1" linked "${linked}")
            if(linked AND NOT linked MATCHES "-NOTFOUND$")
                list(APPEND pending ${linked})
            endif()
        endforeach()
    endwhile()
endfunction()

# Every program that links the main window's library (the reader and the programs that build its window) gets an
# entry semaphorerelease_<program>: Qt's libraries must bind QSemaphore::release to the program's own
# (scripts/check-semaphore-release, src/platform/semaphorerelease.h). The loader only loads each program, in the
# build it is in; the entries carry no label, so they run in the release tree's test run.
function(reader_add_semaphore_release_checks window_library)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    reader_targets_of_type(programs EXECUTABLE ${PROJECT_SOURCE_DIR})
    foreach(target IN LISTS programs)
        reader_target_links(${target} ${window_library} links)
        if(links)
            add_test(NAME semaphorerelease_${target}
                     COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-semaphore-release
                             $<TARGET_FILE:${target}>)
            set_tests_properties(semaphorerelease_${target} PROPERTIES TIMEOUT 120)
        endif()
    endforeach()
endfunction()
