# Turns art/ into the folder ${assets} (target `assets`) and the point tables ${baked_tables}.
set(assets "${PROJECT_BINARY_DIR}/assets")
set(art "${CMAKE_CURRENT_LIST_DIR}")
set(asset_files)
file(MAKE_DIRECTORY "${assets}")

# Animals and letters
include("${PROJECT_SOURCE_DIR}/tools/bake/Pictures.cmake")
bake_pictures("${assets}" baked_tables)

# Buttons, boards and backgrounds
file(GLOB drawings CONFIGURE_DEPENDS "${art}/interface/*.svg")
file(GLOB shared_drawings CONFIGURE_DEPENDS "${art}/interface/shared/*.svg")
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM LAST_ONLY name)
    add_custom_command(
        OUTPUT "${assets}/${name}.png"
        COMMAND pibblo-bake image "${drawing}" "${assets}/${name}.png"
        DEPENDS pibblo-bake "${drawing}" ${shared_drawings}
        VERBATIM)
    list(APPEND asset_files "${assets}/${name}.png")
endforeach()

# Title words and language buttons, baked into a folder of their own like the pictures; one of the 66
# stands for them all.
set(lettering "${PROJECT_BINARY_DIR}/asset-parts/lettering")
add_custom_command(
    OUTPUT "${assets}/Language_10.png"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${lettering}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${lettering}"
    COMMAND pibblo-lettering "${art}/text" "${lettering}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${lettering}" "${assets}"
    DEPENDS pibblo-lettering "${art}/text/languages.tsv"
    VERBATIM)
list(APPEND asset_files "${assets}/Language_10.png")
set_property(GLOBAL APPEND PROPERTY PIBBLO_ASSET_PARTS "${lettering}")

# Property lists and sounds go as they are. Some clips' names differ only by case, which not every file
# system can check out, so the sources have names of their own.
file(GLOB property_lists CONFIGURE_DEPENDS "${art}/particles/*.plist" "${art}/text/*.plist")
set(copied_files)
foreach(property_list IN LISTS property_lists)
    configure_file("${property_list}" "${assets}/" COPYONLY)
    cmake_path(GET property_list FILENAME name)
    list(APPEND copied_files "${name}")
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${art}/sounds/names.tsv")
file(STRINGS "${art}/sounds/names.tsv" clips)
foreach(clip IN LISTS clips)
    string(REGEX MATCH "^(.+)\t(.+)$" clip "${clip}")
    configure_file("${art}/sounds/${CMAKE_MATCH_1}" "${assets}/${CMAKE_MATCH_2}" COPYONLY)
    list(APPEND copied_files "${CMAKE_MATCH_2}")
endforeach()

# Every build ends by taking out of ${assets} whatever no source makes any more: a picture, clip or name that
# was dropped from art/ would otherwise live on there, and the game would find it until a clean build.
foreach(file IN LISTS asset_files)
    cmake_path(GET file FILENAME name)
    list(APPEND copied_files "${name}")
endforeach()
get_property(asset_parts GLOBAL PROPERTY PIBBLO_ASSET_PARTS)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/asset-manifest.cmake" CONTENT
     "set(made_files [==[${copied_files}]==])\nset(made_in_parts [==[${asset_parts}]==])\n")
add_custom_target(assets ALL
    COMMAND "${CMAKE_COMMAND}" -D "assets=${assets}" -D "manifest=${PROJECT_BINARY_DIR}/asset-manifest.cmake"
            -P "${art}/PruneAssets.cmake"
    DEPENDS ${asset_files} ${baked_tables}
    VERBATIM)
