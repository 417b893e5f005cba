# cmake -D assets=<folder> -D manifest=<file> -P PruneAssets.cmake
#
# Removes from the assets folder every file that the manifest neither names nor finds in one of its parts'
# folders. The manifest is written when the build is configured, which a dropped source brings about.
cmake_minimum_required(VERSION 3.25)
include("${manifest}")
set(kept ${made_files})
foreach(part IN LISTS made_in_parts)
    file(GLOB part_files LIST_DIRECTORIES false RELATIVE "${part}" "${part}/*")
    list(APPEND kept ${part_files})
endforeach()
file(GLOB present LIST_DIRECTORIES false RELATIVE "${assets}" "${assets}/*")
foreach(file IN LISTS present)
    if(NOT file IN_LIST kept)
        message(STATUS "Removing ${file}, which nothing makes any more")
        file(REMOVE "${assets}/${file}")
    endif()
endforeach()
