# Writes OUTPUT: one win::BitmapResource per "id=file" entry of RESOURCES (separated by |),
# holding the file's bytes.
string(REPLACE "|" ";" entries "${RESOURCES}")
set(source "// Generated from the module's bitmap files.\n#include <win/Bitmaps.h>\n\nnamespace {\n")
foreach(entry IN LISTS entries)
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} id)
    math(EXPR start "${split} + 1")
    string(SUBSTRING "${entry}" ${start} -1 file)
    file(READ "${file}" bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(APPEND source "\nconst BYTE bitmap${id}[] = {${bytes}};\n"
           "const win::BitmapResource resource${id}{${id}, bitmap${id}, sizeof bitmap${id}};\n")
endforeach()
string(APPEND source "\n} // namespace\n")
file(WRITE "${OUTPUT}.part" "${source}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
