// Every problem line and error text of the world files reads in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/region_file.h"
#include "saves/save_files.h"
#include "saves/world_folders.h"
#include "saves/world_info.h"
#include "saves/world_list.h"
#include "saves/world_migration.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// One gathering pattern serves both tests: texts are pushed into a vector, some provoked by real
// calls and some given as literals, and one loop at the end hands them to ExpectEnglish.
class WorldTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(WorldTextsInEnglish, RegionRefusalsAndLoadLines)
{
    std::vector<std::string> texts;
    // Reads the bytes as region (0, 0), expects a refusal and keeps its error. The error string is
    // new in each call, so no text carries over from the refusal before.
    const auto refusal = [&](std::vector<std::uint8_t> bytes) {
        EditLists lists;
        std::string error;
        std::uint32_t ignored = 0;
        EXPECT_FALSE(ReadRegionFile(bytes, 0, 0, lists, error, ignored));
        texts.push_back(error);
    };
    std::vector<std::uint8_t> good = SerializeRegion(0, 0, {});
    refusal(std::vector<std::uint8_t>(3, 0));
    std::vector<std::uint8_t> bad = good;
    // Each bad copy starts again from the good bytes and differs in one byte, so one fault alone
    // explains the refusal.
    bad[0] = 'X';
    refusal(bad);
    bad = good;
    bad[4] = 9;
    refusal(bad);
    bad = good;
    // Flipping a bit changes the byte whatever it held; an assigned value might match it.
    bad[20] ^= 1;
    refusal(bad);
    // Well formed, but written for region (1, 0) while the reader is asked for (0, 0).
    refusal(SerializeRegion(1, 0, {}));
    for (const char* text : {"demasiadas columnas (300)", "columna 0 cortada",
                             "la columna (16, 0) no pertenece a esta región", "columna repetida",
                             "la columna (0, 0) dice tener más datos de los que hay",
                             "ediciones desordenadas o fuera de rango", "sobran 3 bytes al final"})
        texts.push_back(text);

    TempFolder root;
    const std::string world = root.File("w");
    std::vector<std::uint8_t> damaged = good;
    damaged[22] ^= 1;
    // The damaged region goes to disk as well, since LoadRegions words its own problem line around
    // a refusal.
    ASSERT_TRUE(WriteBytes(world + "/regions/r.0.0.bin", std::string(damaged.begin(), damaged.end())));
    EditLists lists;
    RegionSaveState state;
    LoadRegions(world, lists, texts, state);
    texts.push_back("Región r.1.1.bin: 3 bloques de una versión más nueva del juego se han ignorado");
    texts.push_back("Región r.1.1.bin: columna repetida. Sus cambios no se cargan (no se pudo apartar; no se "
                    "sobrescribirá hasta que se edite esa zona)");
    for (const std::string& text : texts)
        ExpectEnglish(text);
}

TEST_F(WorldTextsInEnglish, WorldFileFolderAndMigrationErrors)
{
    TempFolder root;
    std::vector<std::string> texts;
    data::JsonValue out;
    std::string error;
    // The results of these calls are not checked; only the texts they leave in error matter here.
    LoadJsonFile(root.File("missing.json"), out, error);
    texts.push_back(error);
    ASSERT_TRUE(WriteBytes(root.File("a.json"), "[]"));
    LoadJsonFile(root.File("a.json"), out, error);
    texts.push_back(error);
    // The seed is valid, so the refusal can only be about the format number.
    ASSERT_TRUE(WriteBytes(root.File("w/world.json"), R"({"formatVersion": 3, "seed": 1})"));
    WorldInfo info;
    LoadWorldJson(root.File("w"), info, error);
    texts.push_back(error);
    // Replaces the same file. With no formatVersion left to object to, the complaint moves on to
    // the seed.
    ASSERT_TRUE(WriteBytes(root.File("w/world.json"), R"({"seed": -1})"));
    LoadWorldJson(root.File("w"), info, error);
    texts.push_back(error);
    DeleteWorld(root.File("nada"), error);
    texts.push_back(error);
    // Failures such as a full disk are not staged here, so their texts go in as literals.
    for (const char* text :
         {"mundo sin migrar", "no se pudo crear /tmp/x/regions", "De otra versión del juego: no se abre en ésta",
          "ruta demasiado larga", "no se pudo enviar a la papelera (código 18)",
          "no se pudo crear la copia de seguridad", "no se pudo copiar r.0.0.bin a la copia de seguridad (¿disco lleno?)",
          "no se pudo terminar la copia de seguridad (¿disco lleno?)", "no se pudo leer world.json",
          "world.json no quedó bien"})
        texts.push_back(text);
    for (const std::string& text : texts)
        ExpectEnglish(text);
}

}  // namespace
