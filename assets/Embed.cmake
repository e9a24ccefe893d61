# cmake -DBAKED=FOLDER -DOUTPUT=FILE.cpp -P Embed.cmake
# Writes the source of embeddedFiles(): every baked picture, sound, font and archive under its name without extension.

file(GLOB_RECURSE files ${BAKED}/*.png ${BAKED}/*.wav ${BAKED}/*.ogg ${BAKED}/*.ttf ${BAKED}/*.zip)
if(NOT files)
    message(FATAL_ERROR "${BAKED}: nothing has been baked there")
endif()

foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    if(DEFINED file_of_${name})
        message(FATAL_ERROR "${file}: duplicate name \"${name}\", which is also ${file_of_${name}}")
    endif()
    set(file_of_${name} ${file})
    list(APPEND names ${name})
endforeach()
list(SORT names)

foreach(name IN LISTS names)
    set(file ${file_of_${name}})
    string(MAKE_C_IDENTIFIER pelvorn_asset_${name} symbol)
    file(SIZE ${file} size)
    file(MD5 ${file} hash) # Tells a compiler cache that the bytes have changed.
    string(APPEND assembly ".balign 16\n${symbol}: .incbin \"${file}\" /* ${hash} */\n")
    string(APPEND declarations "extern \"C\" const std::uint8_t ${symbol}[${size}];\n")
    string(APPEND entries "        {\"${name}\", ${symbol}},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"platform/EmbeddedFile.h\"

asm(R\"assets(.pushsection .rodata
${assembly}.popsection)assets\");

${declarations}
std::span<const pelvorn::EmbeddedFile> pelvorn::embeddedFiles() {
    static constexpr EmbeddedFile FILES[] = {
${entries}    };
    return FILES;
}
")
