# A test source spends most of its compile in Qt's headers: <QtTest> takes in the whole of QtCore, over three of the
# five seconds a test source takes, and each tree compiles some 200 of them. Two precompiled headers, built once per
# tree, serve the test programs: QtCore's for all, with QtGui, QtWidgets and QtNetwork for the widget tests. (The
# libraries include single headers; loading a precompiled one costs them more than it saves.) GCC refuses a
# precompiled header built with a definition the source lacks, so these are built with only QtCore's, which every
# test has, and hold only modules whose headers read none of the QT_<module>_LIB definitions (QtTest's and QtSql's
# do). A test they cannot serve fails to build (-Winvalid-pch is an error with our warnings) instead of quietly
# parsing everything again.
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
