// The problem lines of the vehicle files, read from faulty files by the loader itself: each
// one has English in the game's own language files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/model_library.h"
#include "session/state/gameplay/vehicles/vehicle_definition.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "support/english_expectation.h"

namespace {

// The fixture adds nothing of its own. It gives both tests one suite name over the shared English
// support.
class VehicleTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(VehicleTextsInEnglish, EveryLineOfAFaultyVehicleFileHasEnglish)
{
    testing_support::TempFolder folder;
    // The first text is not valid JSON and the second is valid but an array instead of an object.
    // The last two parse as objects: one has an empty parts list, the other has no id.
    const char* documents[] = {"{,}", "[1]", R"({"id": "b", "type": "boat", "parts": []})",
                               R"({"type": "cart", "parts": [{"name": "box"}]})"};
    // The counter numbers the files v0.json to v3.json, so no document overwrites another and the
    // count below can be traced back to four files.
    int file = 0;
    for (const char* document : documents)
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "vehicles" / ("v" + std::to_string(file++) + ".json"),
                                                document));
    ModelLibrary library;
    VehicleSystem vehicles;
    std::vector<std::string> problems;
    LoadVehicles(vehicles, folder.Path().string(), library, nullptr, problems);
    // The four files and the missing mine-cart box.
    EXPECT_EQ(problems.size(), 5u);
    // The count above is an EXPECT, so this loop still runs when the number is off and checks the
    // lines that did arrive.
    for (const std::string& problem : problems)
        ExpectEnglish(problem);
}

TEST_F(VehicleTextsInEnglish, TheShippedVehiclesHaveEnglishNames)
{
    const std::string dataFolder = (testing_support::SourceFolder() / "mods").string();
    ModelLibrary library;
    library.modelsFolder = dataFolder + "/models";
    VehicleSystem vehicles;
    std::vector<std::string> problems;
    LoadVehicles(vehicles, dataFolder, library, nullptr, problems);
    // These are asserts because the lookups at the end use the result as a vector index. A
    // negative one would read outside the definitions, and both ids looked up there are in this
    // list.
    for (const char* id : {"boat", "minecart", "carriage", "goblin_balloon", "cargo_cart", "drill_cart", "paddle_boat",
                           "sail_boat", "steamer"})
        ASSERT_GE(FindVehicleDefinition(vehicles, id), 0) << id;
    for (const VehicleDefinition& definition : vehicles.definitions)
        EXPECT_FALSE(LooksSpanish(definition.name)) << definition.id << ": " << definition.name;
    EXPECT_EQ(vehicles.definitions[FindVehicleDefinition(vehicles, "boat")].name, "Rowing boat");
    EXPECT_EQ(vehicles.definitions[FindVehicleDefinition(vehicles, "drill_cart")].name, "Drill cart");
}

}  // namespace
