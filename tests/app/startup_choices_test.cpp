/*
 * Checks the decisions made at program start with plain values instead of a running game. The
 * first group passes candidate values to the choosing functions and compares what wins. The second
 * feeds example paths to the zip check, then reads the message in both variants, which the same
 * true or false selects. No state passes between the tests.
 */
#include "app/missing_data_folder.h"
#include "app/startup.h"

#include <gtest/gtest.h>

#include "render/render_device.h"

namespace {

TEST(StartupChoices, DataRootIsTheOverrideElseTheDataFolderParent)
{
    EXPECT_EQ(ChooseDataRoot("/elegida", "/juego/mods"), "/elegida");
    EXPECT_EQ(ChooseDataRoot("", "/juego/mods"), "/juego");
    // Without a data folder the program's own folder holds the reports.
    EXPECT_FALSE(ChooseDataRoot("", "").empty());
}

TEST(StartupChoices, LanguageComesFromTheOptionThenTheEnvironmentThenTheSettings)
{
    EXPECT_EQ(ChooseLanguageText("en", "es", "auto"), "en");
    EXPECT_EQ(ChooseLanguageText("", "es", "en"), "es");
    EXPECT_EQ(ChooseLanguageText("", "", "en"), "en");
    // The environment argument may be null, which is what getenv gives for an unset variable.
    EXPECT_EQ(ChooseLanguageText("", nullptr, "auto"), "auto");
}

TEST(StartupChoices, TheLogNamesTheDeviceThatRuns)
{
    EXPECT_STREQ(BackendLogName(kBackendD3D11), "DirectX 11");
    EXPECT_STREQ(BackendLogName(kBackendOpenGL), "OpenGL 3.3");
    EXPECT_STREQ(BackendLogName(kBackendNull), "sin gráficos (servidor o bot)");
}

TEST(MissingDataFolder, AProgramUnpackedIntoATemporaryFolderCameFromTheZip)
{
    struct Case {
        const char* path;
        bool fromZip;
    };
    // A zip name counts only under a temporary folder, and in any letter case: "TEMP" with
    // "juego.ZIP.d" is true, "juegos" with "VelkOrvane.zip.d" false. A "Temp1_" folder is enough
    // without ".zip".
    const Case cases[] = {
        {"/tmp/VelkOrvane.zip/VelkOrvane/VelkOrvane", true},
        {"/home/ana/.cache/Temp1_VelkOrvane/VelkOrvane", true},
        {"/home/ana/TEMP/juego.ZIP.d/VelkOrvane", true},
        {"/home/ana/juegos/VelkOrvane/VelkOrvane", false},
        {"/home/ana/juegos/VelkOrvane.zip.d/VelkOrvane", false},
        {"/tmp/juego/VelkOrvane", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenedFromInsideZip(c.path), c.fromZip) << c.path;
}

TEST(MissingDataFolder, TheTextNamesTheLinuxProgramAndTheRightAdvice)
{
    const std::string plain = MissingDataFolderText(false);
    const std::string zip = MissingDataFolderText(true);
    for (const std::string& text : {plain, zip}) {
        // rfind with position 0 can match only at the start, so a result of 0 means the text
        // begins with this sentence.
        EXPECT_EQ(text.rfind("No encuentro la carpeta «mods» junto a VelkOrvane: sin ella el juego no tiene sus "
                             "datos.\n\n",
                             0),
                  0u);
        EXPECT_EQ(text.find(".exe"), std::string::npos);
    }
    EXPECT_NE(zip.find("Parece que lo abriste desde dentro del zip."), std::string::npos);
    EXPECT_NE(plain.find("Descomprime el zip entero"), std::string::npos);
    // The advice fits any desktop: no file manager's menu, the data folder beside the program.
    for (const std::string& text : {plain, zip}) {
        EXPECT_EQ(text.find("clic derecho"), std::string::npos) << text;
        EXPECT_EQ(text.find("Extraer todo"), std::string::npos) << text;
        EXPECT_NE(text.find("la carpeta «mods» "), std::string::npos) << text;
        // The first letter is left out so that both "Descomprime" and "descomprime" match.
        EXPECT_NE(text.find("escomprime el zip entero"), std::string::npos) << text;
    }
}

}  // namespace
