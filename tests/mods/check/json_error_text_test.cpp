/*
 * Checks the texts that tell a player what is wrong in a JSON file and where. The first test runs
 * broken texts through the real parser and hands its message to ExplainJsonError, which ties the
 * hint table to the parser's exact wording. The others pass messages or positions made by hand, in
 * Spanish and then with an EnglishInterface object in scope.
 */
#include "mods/check/json_error_text.h"

#include <gtest/gtest.h>

#include "check_fixture.h"

namespace {

// json must be a text that fails to parse. explained is the whole result: the parser's message
// followed by the hint in parentheses.
struct ParserCase {
    std::string_view json;
    std::string_view explained;
};

// Each explained message is what the parser itself says for that mistake, so a change of the
// parser's wording shows here.
const ParserCase kParserCases[] = {
    {R"({"a": 1 "b": 2})", "se esperaba ',' o '}' en el objeto (¿falta una coma al final de la línea anterior?)"},
    {"[1 2]", "se esperaba ',' o ']' en el array (¿falta una coma entre dos elementos de la lista?)"},
    {R"({"a": 1,})", "se esperaba el nombre de una clave entre comillas (¿sobra una coma antes de '}' o hay dos seguidas?)"},
    {R"({"a" 1})", "se esperaba ':' tras la clave (cada campo es \"nombre\": valor)"},
    {R"({"a": "b)", "cadena sin cerrar (falta una comilla \" de cierre)"},
    {R"({"a": )", "fin de archivo inesperado (¿falta cerrar algún '}' o ']'?)"},
    {"{} {}", "contenido sobrante tras el valor raíz (sobra algo al final: un archivo es un solo {...} o una sola lista [...])"},
    {R"({"a": hola})", "valor no reconocido (los textos van entre comillas \"así\"; los decimales, con punto (0.5))"},
    {R"({"a": tru})", "literal no reconocido (sólo valen true, false y null, en minúsculas)"},
    {R"({"a": -x})", "número mal formado (los decimales van con punto: 0.5, no 0,5)"},
    {R"({"a": 1.})", "faltan decimales tras el punto (escribe 1.0 o 1, no 1.)"},
    {"{\"a\": \"x\ty\"}", "carácter de control dentro de una cadena (un texto no puede partirse en dos líneas)"},
    {R"({"a": "\q"})", "secuencia de escape desconocida (para una barra \\ en un texto escribe \\\\)"},
};

TEST(ExplainJsonError, ExplainsWhatTheParserReportsForEachCommonMistake)
{
    for (const ParserCase& c : kParserCases) {
        data::JsonValue value;
        data::JsonError error;
        // A text that parses leaves no message to explain, so the test stops here. For {"a": 1
        // "b": 2} the parser says "se esperaba ',' o '}' en el objeto", and the next check expects
        // that sentence with the missing comma hint after it.
        ASSERT_FALSE(data::ParseJson(c.json, value, error)) << c.json;
        EXPECT_EQ(mods::ExplainJsonError(error.message), c.explained) << c.json;
    }
}

TEST(ExplainJsonError, EnglishGivesBothTheMessageAndTheHintInEnglish)
{
    check_testing::EnglishInterface english;
    // The message passed in stays Spanish whatever the interface language, because the parser's
    // own wording is what gets looked up.
    EXPECT_EQ(mods::ExplainJsonError("se esperaba ',' o '}' en el objeto"),
              "expected ',' or '}' in the object (is a comma missing at the end of the previous line?)");
    EXPECT_EQ(mods::ExplainJsonError("secuencia de escape desconocida"),
              "unknown escape sequence (for a backslash \\ in a text write \\\\)");
}

TEST(ExplainJsonError, AMessageOutsideTheTableStaysAsTheParserWroteIt)
{
    // A message with no hint must come back whole, neither emptied nor given a hint that belongs
    // to another mistake.
    EXPECT_EQ(mods::ExplainJsonError("anidamiento demasiado profundo"), "anidamiento demasiado profundo");
    check_testing::EnglishInterface english;
    EXPECT_EQ(mods::ExplainJsonError("anidamiento demasiado profundo"), "anidamiento demasiado profundo");
}

TEST(JsonErrorPosition, GivesLineAndColumnInTheInterfaceLanguage)
{
    data::JsonError error;
    // Two different numbers, so a swap of line and column would show.
    error.line = 12;
    error.column = 5;
    EXPECT_EQ(mods::JsonErrorPosition(error), "línea 12, columna 5");
    // Declared after the Spanish check, because the texts change from here on.
    check_testing::EnglishInterface english;
    EXPECT_EQ(mods::JsonErrorPosition(error), "line 12, column 5");
}

}  // namespace
