# Adds every direct subfolder that has a CMakeLists.txt, in name order, so a new folder of tests or tools is
# picked up without touching a shared list (the libraries of src/ are listed in src/CMakeLists.txt). The glob
# is over the CMakeLists.txt files themselves, so the build re-runs CMake when one appears or goes. Targets
# may name libraries of folders added later: CMake resolves target_link_libraries at generate time.
function(reader_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list ${lists})
        get_filename_component(dir ${list} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()
