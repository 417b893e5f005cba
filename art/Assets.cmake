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

# Title words and language buttons; one of the 66 stands for them all.
add_custom_command(
    OUTPUT "${assets}/Language_10.png"
    COMMAND pibblo-lettering "${art}/text" "${assets}"
    DEPENDS pibblo-lettering "${art}/text/languages.tsv"
    VERBATIM)
list(APPEND asset_files "${assets}/Language_10.png")

# Property lists and sounds go as they are. Some clips' names differ only by case, which not every file
# system can check out, so the sources have names of their own.
file(GLOB property_lists CONFIGURE_DEPENDS "${art}/particles/*.plist" "${art}/text/*.plist")
foreach(property_list IN LISTS property_lists)
    configure_file("${property_list}" "${assets}/" COPYONLY)
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${art}/sounds/names.tsv")
file(STRINGS "${art}/sounds/names.tsv" clips)
foreach(clip IN LISTS clips)
    string(REGEX MATCH "^(.+)\t(.+)$" clip "${clip}")
    configure_file("${art}/sounds/${CMAKE_MATCH_1}" "${assets}/${CMAKE_MATCH_2}" COPYONLY)
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})
