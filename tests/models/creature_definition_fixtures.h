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
    std::vector<std::string> problems;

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
    std::string text = R"({"id": "x", )";
    text += keys;
    if (!keys.empty())
        text += ", ";
    text += R"("parts": )";
    text += parts;
    text += "}";
    return text;
}

struct ParseOutcome {
    bool ok = false;
    std::string error;
    game::CreatureSpecies species;
};

inline ParseOutcome Parse(FixtureLibrary& fixture, std::string_view text, float voxelSize = 0.0f,
                          const game::ItemRegistry* items = nullptr)
{
    ParseOutcome outcome;
    game::InitCreatureSpecies(outcome.species);
    const data::JsonValue root = testing_support::ParseJsonText(text);
    outcome.ok = game::ParseCreatureSpecies(root, fixture.library, outcome.species, outcome.error, fixture.problems,
                                            items, nullptr, voxelSize);
    return outcome;
}

}  // namespace creature_test
