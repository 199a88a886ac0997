/*
 * Turns short pieces of JSON into creature files and parses them against a library that lives in
 * memory. A test makes a fixture library, builds a text from a few keys and parts, and gets back
 * the result flag, the error and the species in one value. The last function lists files that must
 * be refused, each with its message. The pieces hang together by name: a part's model has to be
 * one that the fixture library adds, unless the row is about a model that cannot be found.
 */
#pragma once

// Fixtures of the creature definition tests: a library holding small named solid models,
// and a creature file made from a few keys over one body part.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "models/definitions/creature_file.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "models/voxel_model.h"
#include "support/json_text.h"

namespace creature_test {

// A library whose models are registered by name, so parts resolve without files.
struct FixtureLibrary {
    ModelLibrary library;
    // Passed to the parser on each call with this fixture and not emptied in between here, so a
    // test that looks at the problems of one file should use a fresh fixture.
    std::vector<std::string> problems;

    // The names are what a part's "model" key refers to. Most refused rows use "box", so renaming
    // it would make them fail on the model and not on the mistake they are there to show.
    FixtureLibrary()
    {
        Add("box", 4, 4, 4);
        Add("six", 6, 4, 4);
        Add("body", 8, 12, 4);
        Add("head", 8, 8, 8);
        Add("hand", 2, 6, 2);
        Add("foot", 4, 2, 6);
        Add("cape", 6, 10, 1);
    }

    // Puts the record straight into the library's list. All cells get index 1, as 0 would mean
    // empty and leave the model with no solid volume.
    void Add(const std::string& name, int x, int y, int z)
    {
        ModelRecord record;
        record.name = name;
        record.model.Allocate(x, y, z, 64);
        for (auto& cell : record.model.voxels)
            cell = 1;
        library.records.push_back(std::move(record));
    }
};

// A creature file: the id "x", the given keys, then the parts (one body part by default).
inline std::string Creature(std::string_view keys,
                            std::string_view parts = R"([{"bone": "body", "model": "box", "at": [0, 0, 0]}])")
{
    // Keys and parts are pasted in as raw JSON without any check, which lets a test write wrong
    // values on purpose. Keys come without outer braces: "halo": "FF0000" gives {"id": "x",
    // "halo": "FF0000", "parts": [...]}. Since the id is fixed here, rows about a bad id write
    // their whole text themselves.
    std::string text = R"({"id": "x", )";
    text += keys;
    // The opening text already ends in a comma, so a second one goes in only after real keys;
    // otherwise two commas in a row would make the JSON invalid.
    if (!keys.empty())
        text += ", ";
    text += R"("parts": )";
    text += parts;
    text += "}";
    return text;
}

// The species is returned on failure too, holding its initial values and whatever the parser had
// written by then, so check ok before reading it.
struct ParseOutcome {
    bool ok = false;
    std::string error;
    game::CreatureSpecies species;
};

// Parses one text from a newly initialised species, so nothing carries over from an earlier call
// except the fixture's library and problem list. The voxel size and item registry are optional and
// go to the parser as given.
inline ParseOutcome Parse(FixtureLibrary& fixture, std::string_view text, float voxelSize = 0.0f,
                          const game::ItemRegistry* items = nullptr)
{
    ParseOutcome outcome;
    // Has to come before parsing: the parser receives this species by reference, and the test
    // files state just a few of its keys.
    game::InitCreatureSpecies(outcome.species);
    const data::JsonValue root = testing_support::ParseJsonText(text);
    outcome.ok = game::ParseCreatureSpecies(root, fixture.library, outcome.species, outcome.error, fixture.problems,
                                            items, nullptr, voxelSize);
    return outcome;
}

// Pairs a complete file with the error it must give. The messages are Spanish and matched in full,
// so a changed accent, quote or ellipsis in the parser's wording needs the same change in its row.
struct RefusedRow {
    std::string text;
    std::string message;
};

// Files that each fail with exactly their message: the file's keys, the parts and their
// positions, the colour variants and the sections.
inline std::vector<RefusedRow> RefusedCreatureRows()
{
    // Shared by three rows that break the id rule in different ways, such as a length of 49 where
    // 48 is the most, and a capital letter in "Wolf".
    const std::string idMessage = "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)";
    // A valid body part, placed first in most part lists. Positions in messages count from 1, so
    // the part added after it is number 2 and a repeated one after that is number 3.
    const std::string body = R"({"bone": "body", "model": "box", "at": [0, 0, 0]})";
    // One part more than the limit of 32. None of these parts names a bone, so the file also lacks
    // its body; the expected message is about the number, which means the count is judged before
    // the missing body.
    std::string thirtyThree = "[";
    // The separator is left out for i 0, so the list does not begin with a comma.
    for (int i = 0; i < 33; ++i)
        thirtyThree += std::string(i ? ", " : "") + R"({"model": "box", "at": [0, 0, 0]})";
    thirtyThree += "]";
    // Many rows sit just past a limit: 3.01 for a width up to 3, 16 for a variant up to 15, 65 for
    // a position up to 64. Equal values count as wrong where an order is asked for, as with two
    // phases below 0.7 or a charge with min and max both 20. Some rows hold two mistakes and so
    // fix which is reported first: an unknown "zzz" wins over a bad scale or biome list, "spit"
    // names its summon list before its range, and "stalk" its range before its summon list.
    // Reordering the parser's checks breaks such rows.
    return {
        {"[1, 2]", "el archivo debe ser un objeto {...}"},
        {R"({"id": ")" + std::string(49, 'a') + R"(", "parts": [)" + body + "]}", idMessage},
        {R"({"id": "Wolf", "parts": [)" + body + "]}", idMessage},
        {R"({"id": "", "parts": [)" + body + "]}", idMessage},
        {Creature(R"("voxelSize": 0.6)"), "'voxelSize' debe estar entre 0.02 y 0.5"},
        {Creature(R"("movement": {"speed": 0})"), "'movement' fuera de rango (speed 0-20, width 0.2-3, height 0.2-4)"},
        {Creature(R"("movement": {"width": 3.01})"),
         "'movement' fuera de rango (speed 0-20, width 0.2-3, height 0.2-4)"},
        {Creature(R"("spawn": {"biomes": []})"), "'spawn.biomes' debe ser una lista de biomas"},
        {Creature(R"("spawn": {"biomes": ["Ocean"]})"),
         "'spawn.biomes': bioma desconocido (ocean, beach, plains, forest, swamp, mountains, snowy, river, savanna, "
         "desert, jungle)"},
        {Creature(R"("anim": {"furyVariant": 0})"), "'anim.furyVariant' debe estar entre 1 y 15"},
        {Creature(R"("anim": {"attackVariant": 16})"), "'anim.attackVariant' debe estar entre 1 y 15"},
        {Creature(R"("style": "swim", "anim": {"dungeon": "kraken"})"),
         "'anim.dungeon': kraken sólo vale para los que nadan (swim, movement.type water)"},
        {Creature(R"("anim": {"dungeon": "Kraken"})"),
         "'anim.dungeon' debe ser torvald, griknash, van_der_meer, escila, golem_supervisor, excavadora, gorgona, "
         "morkath, akhen_sun, rey_triton, kukulcan, hrimfaxi, vulcanus, morrigan, vorgrath, leviatan, carillon, "
         "kharra, poseidon, rey_enano, zephyros, ouroboros, karybdis, thorkael, ankhor, behemoth, aethelgard, "
         "kraken, golem_origen o demiurgo"},
        {Creature(R"("behavior": "hover")"), "'behavior' flowers y hover necesitan 'movement.type': 'air'"},
        {Creature(R"("tags": ["a", ""])"), "cada etiqueta de 'tags' es un texto"},
        {Creature(R"("halo": "FF0000")"), "'halo' necesita \"color\": \"RRGGBB\", size 0-8 y pulse 0-10"},
        {Creature(R"("abilities": {"onHit": {}})"), "'abilities.onHit.type' debe ser steal, blind o invert"},
        {Creature(R"("faction": {"id": "b", "right": {"model": "box"}})"), "'faction.right.grip' debe ser [x, y, z]"},
        // Parts: every message names the part's position.
        {Creature("", "[]"), "falta la lista 'parts'"},
        {Creature("", thirtyThree), "demasiadas piezas (máx. 32)"},
        {Creature("", "[" + body + R"(, {"bone": "head", "model": "box", "at": [0, 0, 0]},
                      {"bone": "head", "model": "box", "at": [0, 0, 0]}])"),
         "pieza 3: el hueso 'head' está repetido"},
        {Creature("", "[" + body + R"(, {"bone": "head", "parent": "tail", "model": "box", "at": [0, 0, 0]},
                      {"bone": "tail", "model": "box", "at": [0, 0, 0]}])"),
         "pieza 2: 'parent' debe nombrar un hueso de una pieza anterior"},
        {Creature("", "[" + body + R"(, {"bone": "leg_r_0", "model": "box", "at": [0, 0, 0]},
                      {"bone": "leg_r_0", "model": "box", "at": [0, 0, 0]}])"),
         "pieza 3: la pieza 'leg_r_0' está repetida"},
        {Creature("", "[" + body + R"(, {"bone": "leg_r_9", "model": "box", "at": [0, 0, 0]}])"),
         "pieza 2: 'bone' desconocido"},
        {Creature("", "[" + body + R"(, 7])"), "pieza 2: debe ser un objeto {...}"},
        {Creature("", "[" + body + R"(, {"model": "nothing_here", "at": [0, 0, 0]}])"),
         "pieza 2: no se pudo cargar el modelo 'nothing_here'"},
        {Creature("", R"([{"bone": "body", "model": "box", "at": [0, 65, 0]}])"),
         "pieza 1: 'pivot' y 'at' deben ser [x, y, z] entre -64 y 64 ('at' es obligatorio)"},
        {Creature("", R"([{"bone": "body", "model": "box"}])"),
         "pieza 1: 'pivot' y 'at' deben ser [x, y, z] entre -64 y 64 ('at' es obligatorio)"},
        {Creature("", R"([{"bone": "body", "model": "box", "at": [0, 0, 0], "rot": [0, 361, 0]}])"),
         "pieza 1: 'rot' debe ser [x, y, z] en grados"},
        {Creature("", R"([{"model": "box", "at": [0, 0, 0]}, {"model": "box", "at": [0, 0, 0]}])"),
         "falta la pieza con 'bone': 'body'"},
        {Creature(R"("anim": {"crawl": "centipede"})", "[" + body + R"(, {"bone": "segment_2", "model": "box",
                      "at": [0, 0, 0]}])"),
         "'anim.crawl' necesita las piezas 'segment_1'…"},
        // Colour variants.
        {Creature(R"("variants": [{"0": "FF0000"}])"),
         "variante con color mal escrito: la clave es un índice 1-255 y el valor \"RRGGBB\""},
        {Creature(R"("variants": [{"256": "FF0000"}])"),
         "variante con color mal escrito: la clave es un índice 1-255 y el valor \"RRGGBB\""},
        {Creature(R"("variants": [{"01a": "FF0000"}])"),
         "variante con color mal escrito: la clave es un índice 1-255 y el valor \"RRGGBB\""},
        {Creature(R"("variants": [{"1": "FF00G0"}])"),
         "variante con color mal escrito: la clave es un índice 1-255 y el valor \"RRGGBB\""},
        {Creature(R"("variants": [3])"), "cada variante debe ser un objeto { \"índice\": \"RRGGBB\" }"},
        // Sections: their own messages end the file.
        {Creature(R"("tame": {"food": "meat", "bites": 2.5})"), "'tame.bites' debe ser un entero de 1 a 10"},
        {Creature(R"("tame": {"food": "meat", "bites": 11})"), "'tame.bites' debe estar entre 1 y 10"},
        {Creature(R"("tame": {"food": "meat", "bites": "2"})"), "'tame.bites' debe estar entre 1 y 10"},
        {Creature(R"("tame": {"food": "meat", "mount": {"seat": 9}})"), "montura: 'tame.seat' debe estar entre 0.3 y 5"},
        {Creature(R"("tame": {"bites": 2})"), "'tame' necesita 'food' (el objeto que la doma)"},
        {Creature(R"("boss": {"phases": [{"below": 0.7}, {"below": 0.7}]})"),
         "'boss.phases': cada 'below' debe ser menor que el anterior"},
        {Creature(R"("boss": {"phases": [{"below": 1}]})"),
         "cada fase necesita 'below' entre 0 y 1 (la parte de la vida que la activa)"},
        {Creature(R"("boss": {"phases": [{"below": 0.5, "damage": 20}]})"),
         "fase: 'boss.damage' debe estar entre 0.1 y 10"},
        {Creature(R"("boss": {"scale": 9, "zzz": 1})"), "'boss.zzz' no existe"},
        {Creature(R"("boss": {"title": ")" + std::string(65, 't') + R"("})"),
         "'boss.title' es demasiado largo (64 como mucho)"},
        {Creature(R"("boss": {"attacks": [{"move": "swipe", "count": 0.5}]})"),
         "ataque: 'boss.count' debe estar entre 1 y 12"},
        {Creature(R"("boss": {"attacks": [{"move": "swipe", "count": 12.5}]})"),
         "ataque: 'boss.count' debe estar entre 1 y 12"},
        {Creature(R"("boss": {"attacks": [{"move": "swipe", "angle": 2}]})"),
         "ataque: 'boss.angle' debe estar entre 5 y 180"},
        {Creature(R"("boss": {"phases": [{"below": 0.5}], "attacks": [{"move": "swipe", "from": 1.5}]})"),
         "'boss.attacks.from': el jefe no tiene tantas fases"},
        {Creature(R"("boss": {"attacks": [{"move": "charge", "min": 20, "max": 20}]})"),
         "'boss.attacks': en la embestida, 'min' debe ser menor que 'max'"},
        {Creature(R"("boss": {"attacks": [{"move": "spit", "min": 30, "max": 10, "summon": 5}]})"),
         "'boss.attacks.summon' debe ser una lista de hasta 4 especies"},
        {Creature(R"("boss": {"attacks": [{"move": "spit", "min": 30, "max": 10}]})"),
         "'boss.attacks': en crawl, burrow y spit, 'min' debe ser menor que 'max'"},
        {Creature(R"("boss": {"attacks": [{"move": "stalk", "min": 30, "max": 10, "summon": 5}]})"),
         "'boss.attacks': en stalk y pounce, 'min' debe ser menor que 'max'"},
        {Creature(R"("boss": {"attacks": [{"move": "muster", "summon": []}]})"),
         "'boss.attacks': la guardia (muster) necesita 'summon'"},
        {Creature(R"("boss": {"attacks": [{"move": "howl", "summon": [3]}]})"),
         "'boss.attacks.summon': cada una, el id de una especie"},
        {Creature(R"("unique": {"biomes": 5, "zzz": 1})"), "'unique.zzz' no existe"},
        {Creature(R"("unique": {"biomes": ["forest"], "y": [10, -10]})"),
         "'unique.y': la mínima es mayor que la máxima"},
    };
}

}  // namespace creature_test
