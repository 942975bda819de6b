# A source spends much of its compile in Qt's headers: <QtTest> takes in the whole of QtCore, over three of the five
# seconds a test source takes, and a library source including a handful of Qt classes parses most of QtCore too.
# Two precompiled headers, built once per tree, serve them: QtCore's for all, and with QtGui, QtWidgets and QtNetwork
# for the widget tests. (Loading the larger one costs a library source, which includes single headers, more than it
# saves.) GCC refuses a precompiled header built with a definition the source lacks, so these are built with only
# QtCore's, which every target has, and hold only modules whose headers read none of the QT_<module>_LIB definitions
# (QtTest's and QtSql's do). A source they cannot serve fails to build (-Winvalid-pch is an error with our warnings)
# instead of quietly parsing everything again.
function(reader_add_precompiled name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE Qt5::Core)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
                                              $<TARGET_PROPERTY:Qt5::Network,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    reader_target_warnings(${name})
endfunction()

reader_add_precompiled(readerpch_core <QtCore>)
reader_add_precompiled(readerpch_widgets <QtCore> <QtGui> <QtWidgets> <QtNetwork>)

# The test's own sources take the precompiled header; the file that gathers its moc output, near empty in a test,
# would only pay for loading it.
function(reader_test_precompiled target widgets)
    if(widgets)
        target_precompile_headers(${target} REUSE_FROM readerpch_widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM readerpch_core)
    endif()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The libraries and programs defined under `directory` that take no precompiled header yet take QtCore's.
function(reader_precompile_under directory)
    reader_targets_under(${directory} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" AND NOT reused)
            target_precompile_headers(${target} REUSE_FROM readerpch_core)
        endif()
    endforeach()
endfunction()
