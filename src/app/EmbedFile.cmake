# Writes OUT: the file IN as a byte array returned by the function NAME (namespace qx::app).
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
set(body "// Made by EmbedFile.cmake; do not edit.\n#include <cstddef>\n#include <string_view>\n\nnamespace qx::app {\nnamespace {\nconst unsigned char bytes[] = {${bytes} 0};\n}  // namespace\n\nstd::string_view ${NAME}() { return {reinterpret_cast<const char*>(bytes), ${size}}; }\n\n}  // namespace qx::app\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
