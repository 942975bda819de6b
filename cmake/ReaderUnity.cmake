# The libraries compile their sources in batches, each batch one translation unit (CMake's unity build): a library
# source spends much of its compile on the headers it shares with its neighbours, and a two-processor run of the
# whole test command builds three trees of them. A source that could change what a neighbour in its batch means
# (scripts/unity-apart says which and why) is compiled on its own; the `unitybatches` test checks the batches
# again, for a tree whose sources changed since it was configured, and fails on a tree that holds none.
option(READER_UNITY_BUILD "Compile the libraries' sources in batches" ON)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Batches the sources of every static library defined under the given directories.
function(reader_unity_under)
    if(NOT READER_UNITY_BUILD)
        return()
    endif()
    reader_targets_of_type(libraries STATIC_LIBRARY ${ARGN})
    set(list "")
    foreach(target IN LISTS libraries)
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.cpp$")
                get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
                string(APPEND list "${target}\t${path}\n")
            endif()
        endforeach()
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/unity-sources.txt "${list}")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity-apart --apart
                            ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/unity-sources.txt
                    OUTPUT_VARIABLE apart RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "scripts/unity-apart could not sort the libraries' sources")
    endif()
    string(REPLACE "\n" ";" apart "${apart}")
    foreach(target IN LISTS libraries)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # A batch includes its sources as GCC includes headers, and GCC warns of a class in a header that holds
            # a type of the unnamed namespace, which another translation unit would see as another type. Each batch
            # is the only unit its sources are compiled into.
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
        foreach(source IN LISTS apart)
            if(source)
                set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
    endforeach()
endfunction()
