# One build rule per source, each with a folder of its own in ${baked}. Sets embed_inputs to what the rules make.

set(assets ${CMAKE_CURRENT_SOURCE_DIR})
set(menu ${CMAKE_CURRENT_BINARY_DIR}/menu)

# bake(picture|sound SOURCE [OPTIONS...] [DEPENDS...] [BYPRODUCTS...]): adds to <kind>_folders and <kind>_stamps.
function(bake kind source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "OPTIONS;DEPENDS;BYPRODUCTS")
    cmake_path(REMOVE_EXTENSION source OUTPUT_VARIABLE own_folder)
    file(RELATIVE_PATH name ${assets} ${own_folder})
    file(GLOB_RECURSE modules CONFIGURE_DEPENDS ${own_folder}/*.lua ${assets}/${kind}s/lib/*.lua)
    set(folder ${baked}/${name})
    add_custom_command(
        OUTPUT ${folder}/stamp
        BYPRODUCTS ${arg_BYPRODUCTS}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND pelvorn-bake ${kind} ${source} ${folder} ${arg_OPTIONS}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}/stamp
        DEPENDS pelvorn-bake ${source} ${modules} ${arg_DEPENDS}
        COMMENT "Baking ${name}"
        VERBATIM)
    set(${kind}_folders ${${kind}_folders} ${folder} PARENT_SCOPE)
    set(${kind}_stamps ${${kind}_stamps} ${folder}/stamp PARENT_SCOPE)
endfunction()

file(GLOB worlds CONFIGURE_DEPENDS ${assets}/pictures/worlds/*.lua)
foreach(source IN LISTS worlds)
    cmake_path(GET source STEM theme)
    bake(picture ${source} OPTIONS --menu ${menu} BYPRODUCTS ${menu}/${theme}.sum)
    list(APPEND menu_sums ${menu}/${theme}.sum)
endforeach()

file(CONFIGURE OUTPUT worlds.txt CONTENT "${worlds}") # Changes when one is removed.
bake(picture ${assets}/pictures/gui.lua OPTIONS --menu ${menu}
    DEPENDS ${menu_sums} ${CMAKE_CURRENT_BINARY_DIR}/worlds.txt ${assets}/translations.lua)
bake(picture ${assets}/pictures/text.lua DEPENDS ${assets}/translations.lua)
bake(picture ${assets}/pictures/startup.lua)

file(GLOB sounds CONFIGURE_DEPENDS ${assets}/sounds/*.lua)
foreach(source IN LISTS sounds)
    bake(sound ${source})
endforeach()

# What a removed source left behind must not be embedded.
file(GLOB_RECURSE stale ${baked}/*/stamp)
list(REMOVE_ITEM stale ${picture_stamps} ${sound_stamps})
list(TRANSFORM stale REPLACE "/stamp$" "")
file(GLOB stale_sums ${menu}/*.sum)
list(REMOVE_ITEM stale_sums ${menu_sums})
if(stale OR stale_sums)
    file(REMOVE_RECURSE ${stale} ${stale_sums})
endif()

file(GLOB scripts CONFIGURE_DEPENDS ${assets}/scripts/*.lua)
file(CONFIGURE OUTPUT sources.txt CONTENT "${scripts};${picture_stamps};${sound_stamps}") # Changes when one is removed.
add_custom_command(
    OUTPUT ${baked}/assets_pak.zip
    COMMAND pelvorn-bake archive ${assets}/scripts ${baked}/assets_pak.zip ${picture_folders}
    DEPENDS pelvorn-bake ${scripts} ${picture_stamps} ${CMAKE_CURRENT_BINARY_DIR}/sources.txt
    COMMENT "Baking the archive"
    VERBATIM)

find_program(FC_MATCH fc-match REQUIRED)
execute_process(COMMAND ${FC_MATCH} -f %{file} "Noto Sans:style=Regular" OUTPUT_VARIABLE font)
if(NOT font MATCHES "NotoSans[^/]*\\.ttf$")
    message(FATAL_ERROR "The font Noto Sans Regular is not installed")
endif()
configure_file(${font} ${baked}/font_sans.ttf COPYONLY)

set(embed_inputs ${picture_stamps} ${sound_stamps} ${baked}/assets_pak.zip ${baked}/font_sans.ttf)
