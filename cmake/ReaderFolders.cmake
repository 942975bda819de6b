# Adds every direct subfolder that has a CMakeLists.txt, in name order, so a new subsystem folder
# (and its tests) is picked up without touching a shared list. Targets may name libraries of folders
# added later: CMake resolves target_link_libraries at generate time.
function(reader_add_subfolders)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT entries)
    foreach(dir ${entries})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
