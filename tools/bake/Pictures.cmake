# bake_pictures(<assets dir> <out var>)
#
# Bakes every picture and letter in art/pictures into <assets dir>, one build edge each. <out var> gets
# the generated sources that implement Classes/PictureData.h; add them to a target of the calling directory.
function(bake_pictures assets out_sources)
    cmake_path(SET art NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../art/pictures")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/baked")
    set(sources "${generated}/PictureIndex.cpp")

    file(GLOB pictures CONFIGURE_DEPENDS "${art}/[0-9][0-9]-*.svg")
    foreach(picture IN LISTS pictures)
        cmake_path(GET picture STEM name)
        string(REGEX MATCH "[1-9][0-9]?" number "${name}")
        add_bake_edge(picture "${picture}" "${assets}" "${generated}/Picture${number}.cpp")
        list(APPEND sources "${generated}/Picture${number}.cpp")
        string(APPEND PICTURE_DECLARATIONS "extern const PictureData kPicture${number};\n")
        string(APPEND PICTURE_ROWS "    {${number}, &kPicture${number}},\n")
    endforeach()

    foreach(letter A B)
        add_bake_edge(letter "${art}/letters/${letter}.svg" "${assets}" "${generated}/Letter${letter}.cpp")
        list(APPEND sources "${generated}/Letter${letter}.cpp")
    endforeach()

    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/PictureIndex.cpp.in" "${generated}/PictureIndex.cpp" @ONLY)
    set(${out_sources} "${sources}" PARENT_SCOPE)
endfunction()

# The edge bakes into a folder of its own and copies that into <assets>, so that the folder tells which of
# the assets are this source's (see add_asset_part in art/Assets.cmake).
function(add_bake_edge command source assets table)
    cmake_path(GET source FILENAME name)
    cmake_path(GET source STEM part)
    set(part "${PROJECT_BINARY_DIR}/asset-parts/${command}-${part}")
    add_custom_command(
        OUTPUT "${table}"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${part}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${part}"
        COMMAND pibblo-bake ${command} "${source}" "${part}" "${table}"
        COMMAND "${CMAKE_COMMAND}" -E copy_directory "${part}" "${assets}"
        DEPENDS pibblo-bake "${source}"
        COMMENT "Baking ${name}"
        VERBATIM)
    set_property(GLOBAL APPEND PROPERTY PIBBLO_ASSET_PARTS "${part}")
endfunction()
