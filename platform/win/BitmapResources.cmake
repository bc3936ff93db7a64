# win_bitmap_resources(<target> <id> <file.bmp> [<id> <file.bmp> ...])
# Compiles the .bmp files into the target as its bitmap resources with those ids, where
# LoadImageW finds them by the target's module handle. The target must be the module itself
# (a program or shared library), since nothing refers to the generated objects.
function(win_bitmap_resources target)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedBitmaps.cmake)
    set(entries "")
    set(files "")
    set(arguments ${ARGN})
    while(arguments)
        list(POP_FRONT arguments id file)
        get_filename_component(file ${file} ABSOLUTE)
        list(APPEND entries "${id}=${file}")
        list(APPEND files ${file})
    endwhile()
    string(REPLACE ";" "|" encoded "${entries}")
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_bitmaps.cpp)
    add_custom_command(OUTPUT ${generated}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${generated} -DRESOURCES=${encoded}
                -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Bitmap resources of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${generated})
endfunction()
