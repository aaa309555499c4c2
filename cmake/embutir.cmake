# Writes a C++ source holding the bytes of one file, so the program carries a copy of a file it
# ships (the Portuguese language file) that cannot drift from it.
#   cmake -DENTRADA=<file> -DSAIDA=<source> -DNOME=<symbol> -P embutir.cmake
file(READ "${ENTRADA}" hex HEX)
string(LENGTH "${hex}" digitos)
math(EXPR tamanho "${digitos} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Lines of 32 bytes keep the source readable for the compiler's diagnostics.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${SAIDA}.tmp"
"// Generated from ${ENTRADA} by cmake/embutir.cmake; do not edit.
#include <cstddef>
namespace trelvanto::embutido {
extern const unsigned char ${NOME}[] = {
${bytes}0};
extern const std::size_t ${NOME}Tamanho = ${tamanho};
}  // namespace trelvanto::embutido
")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.tmp")
