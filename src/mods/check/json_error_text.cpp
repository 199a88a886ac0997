/*
 * Turns a JSON parse error into the text shown to a pack's author. JsonErrorPosition formats the
 * line and column, while ExplainJsonError looks the parser's message up in a fixed table and adds
 * a hint. Both choose between Spanish and English through PickText at the moment of the call, so
 * the table carries both languages side by side.
 */
#include "mods/check/json_error_text.h"

#include <array>

#include "mods/check/check_findings.h"

namespace mods {

namespace {

// The parser's messages that authors meet most, each with its English and a hint.
struct JsonHint {
    std::string_view message;
    std::string_view english;
    std::string_view hintSpanish;
    std::string_view hintEnglish;
};

// The message column is the lookup key and must equal the parser's text byte for byte, accents and
// quotes included; a parser message that is reworded stops getting its hint. The size is part of
// the type: a new row means raising 13, and a size above the number of rows would leave blank
// entries that match an empty message.
constexpr std::array<JsonHint, 13> kJsonHints = {{
    {"se esperaba ',' o '}' en el objeto", "expected ',' or '}' in the object",
     "¿falta una coma al final de la línea anterior?", "is a comma missing at the end of the previous line?"},
    {"se esperaba ',' o ']' en el array", "expected ',' or ']' in the array",
     "¿falta una coma entre dos elementos de la lista?", "is a comma missing between two list items?"},
    {"se esperaba el nombre de una clave entre comillas", "expected a key name in quotes",
     "¿sobra una coma antes de '}' o hay dos seguidas?", "is there an extra comma before '}' or two in a row?"},
    {"se esperaba ':' tras la clave", "expected ':' after the key", "cada campo es \"nombre\": valor",
     "each field is \"name\": value"},
    {"cadena sin cerrar", "unclosed string", "falta una comilla \" de cierre", "a closing quote \" is missing"},
    {"fin de archivo inesperado", "unexpected end of file", "¿falta cerrar algún '}' o ']'?",
     "is a '}' or ']' left unclosed?"},
    {"contenido sobrante tras el valor raíz", "extra content after the root value",
     "sobra algo al final: un archivo es un solo {...} o una sola lista [...]",
     "something extra at the end: a file is one {...} or one list [...]"},
    {"valor no reconocido", "unrecognized value", "los textos van entre comillas \"así\"; los decimales, con punto (0.5)",
     "text goes in quotes \"like this\"; decimals use a dot (0.5)"},
    {"literal no reconocido", "unrecognized literal", "sólo valen true, false y null, en minúsculas",
     "only true, false and null, lowercase"},
    {"número mal formado", "malformed number", "los decimales van con punto: 0.5, no 0,5",
     "decimals use a dot: 0.5, not 0,5"},
    {"faltan decimales tras el punto", "missing decimals after the dot", "escribe 1.0 o 1, no 1.",
     "write 1.0 or 1, not 1."},
    {"carácter de control dentro de una cadena", "control character inside a string",
     "un texto no puede partirse en dos líneas", "a text can't span two lines"},
    {"secuencia de escape desconocida", "unknown escape sequence", "para una barra \\ en un texto escribe \\\\",
     "for a backslash \\ in a text write \\\\"},
}};

}  // namespace

std::string JsonErrorPosition(const data::JsonError& error)
{
    const std::string line = std::to_string(error.line);
    const std::string column = std::to_string(error.column);
    return PickText("línea " + line + ", columna " + column, "line " + line + ", column " + column);
}

std::string ExplainJsonError(std::string_view message)
{
    for (const JsonHint& hint : kJsonHints) {
        if (hint.message == message) {
            // With the English interface, "cadena sin cerrar" comes out as "unclosed string (a
            // closing quote " is missing)".
            return PickText(hint.message, hint.english) + " (" + PickText(hint.hintSpanish, hint.hintEnglish) + ")";
        }
    }
    // A message outside the table keeps the parser's own wording, whatever the interface language.
    return std::string(message);
}

}  // namespace mods
