# The program package of the update paths: "qzpack.tar" in the build folder, the tar that a USB stick's
# "Update" folder, the host link or the network download hands to the installer, which unpacks it over "/"
# before the next start. Made on request: cmake --build build --target program_package.

# reader_package_file(<member> <file> [PROGRAM] [DEPENDS <target>...])
#
# Puts <file> (a built or source file; generator expressions allowed) into the package as <member>, a path
# relative to "/" such as home/root/chinese.db. PROGRAM: an executable, packed without its debugging
# information. DEPENDS names the targets that build <file>.
function(reader_package_file member file)
    cmake_parse_arguments(arg "PROGRAM" "" "DEPENDS" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY READER_PACKAGE_MEMBERS "${member}")
    set_property(GLOBAL APPEND PROPERTY READER_PACKAGE_FILES "${file}")
    set_property(GLOBAL APPEND PROPERTY READER_PACKAGE_PROGRAMS "${arg_PROGRAM}")
    set_property(GLOBAL APPEND PROPERTY READER_PACKAGE_DEPENDS ${arg_DEPENDS})
endfunction()

# Called once, after every folder has named its files.
function(reader_add_program_package)
    get_property(members GLOBAL PROPERTY READER_PACKAGE_MEMBERS)
    get_property(files GLOBAL PROPERTY READER_PACKAGE_FILES)
    get_property(programs GLOBAL PROPERTY READER_PACKAGE_PROGRAMS)
    get_property(depends GLOBAL PROPERTY READER_PACKAGE_DEPENDS)
    set(staging ${PROJECT_BINARY_DIR}/package)
    set(package ${PROJECT_BINARY_DIR}/qzpack.tar)
    # The staging folder is made anew, so a file no longer named never lingers in the package.
    set(steps COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging})
    foreach(member file program IN ZIP_LISTS members files programs)
        get_filename_component(folder ${staging}/${member} DIRECTORY)
        list(APPEND steps COMMAND ${CMAKE_COMMAND} -E make_directory ${folder})
        if(program)
            list(APPEND steps COMMAND ${CMAKE_STRIP} --strip-debug -o ${staging}/${member} ${file})
        else()
            list(APPEND steps COMMAND ${CMAKE_COMMAND} -E copy ${file} ${staging}/${member})
        endif()
    endforeach()
    add_custom_command(OUTPUT ${package}
        ${steps}
        COMMAND ${CMAKE_COMMAND} -E chdir ${staging} ${CMAKE_COMMAND} -E tar cf ${package} --format=gnutar -- ${members}
        DEPENDS ${files} ${depends}
        COMMENT "Packing the program package qzpack.tar"
        VERBATIM)
    add_custom_target(program_package DEPENDS ${package})
endfunction()
