// The data folder's own vehicles and travel-menhir models load without a problem line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/model_library.h"
#include "render/null_render_device.h"
#include "session/state/gameplay/vehicles/vehicle_definition.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "support/temp_folder.h"

namespace {

// Loads the vehicles from the source tree's mods folder and checks the resulting definitions
// against fixed expectations. Before each fixture test, SetUp fills a fresh library, vehicle
// system and problem list, and the tests then look definitions up by id and read their flags,
// sizes and parts. Only the first fixture test reports the collected problem lines. The menhir
// test stands apart from the fixture and asks a model library of its own for three models by name.
class ShippedVehicles : public ::testing::Test {
protected:
    std::string dataFolder = (testing_support::SourceFolder() / "mods").string();
    ModelLibrary library;
    VehicleSystem vehicles;
    std::vector<std::string> problems;

    void SetUp() override
    {
        // Set before LoadVehicles, which is handed this library to load with.
        library.modelsFolder = dataFolder + "/models";
        NullRenderDevice device;
        LoadVehicles(vehicles, dataFolder, library, &device, problems);
    }

    // Gives nullptr for an unknown id, so callers assert before dereferencing. The pointer goes
    // into the definitions vector and holds only while that vector is left unchanged, as it is
    // after SetUp.
    const VehicleDefinition* Find(const char* id) const
    {
        const int index = FindVehicleDefinition(vehicles, id);
        return index < 0 ? nullptr : &vehicles.definitions[static_cast<std::size_t>(index)];
    }
};

TEST_F(ShippedVehicles, EveryVehicleAndPartLoads)
{
    // ADD_FAILURE doesn't end the test, so one run lists every problem line.
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    // This model is held by the vehicle system itself, not in a definition's part list, so the
    // loop below wouldn't cover it.
    EXPECT_NE(vehicles.minecartBoxModel, kNoVehicleModel);
    for (const VehicleDefinition& definition : vehicles.definitions)
        for (const VehiclePart& part : definition.parts)
            EXPECT_NE(part.model, kNoVehicleModel) << definition.id << " " << part.name;

    const VehicleDefinition* boat = Find("boat");
    const VehicleDefinition* cart = Find("minecart");
    const VehicleDefinition* carriage = Find("carriage");
    const VehicleDefinition* balloon = Find("goblin_balloon");
    ASSERT_NE(boat, nullptr);
    ASSERT_NE(cart, nullptr);
    ASSERT_NE(carriage, nullptr);
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(boat->IsBoat());
    EXPECT_EQ(boat->drive, kDriveOars);
    EXPECT_TRUE(cart->isCart);
    EXPECT_FALSE(cart->hasCargo);
    EXPECT_TRUE(carriage->isCarriage);
    EXPECT_TRUE(balloon->isAirship);
    // Hulls sized from their models: the boat 1.4 wide and 3 long, the balloon's gondola.
    EXPECT_FLOAT_EQ(boat->halfWidth, 0.7f);
    EXPECT_FLOAT_EQ(boat->halfLength, 1.5f);
    EXPECT_FLOAT_EQ(balloon->halfWidth, 1.2f);
    // The carriage stands on its wheels: the body's floor at the wheels' radius.
    EXPECT_FLOAT_EQ(carriage->wheelRadius, 0.6f);
    EXPECT_FLOAT_EQ(carriage->wheelHalfWidth, 1.1f);
    EXPECT_FLOAT_EQ(carriage->wheelHalfLength, 1.0f);
    EXPECT_EQ(carriage->teamAt.size(), 2u);
}

TEST_F(ShippedVehicles, TheCargoAndDrillCartsRunOnRails)
{
    const VehicleDefinition* cargo = Find("cargo_cart");
    const VehicleDefinition* drill = Find("drill_cart");
    ASSERT_NE(cargo, nullptr);
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(cargo->isCart);
    EXPECT_TRUE(cargo->hasCargo);  // from its id alone
    EXPECT_FALSE(cargo->hasDrill);
    EXPECT_TRUE(drill->isCart);
    EXPECT_TRUE(drill->hasDrill);
    EXPECT_FALSE(drill->hasCargo);
    // Their bodies are the mine cart's size: 1.6 wide and 2 long.
    for (const VehicleDefinition* cart : {cargo, drill}) {
        // Half extents: 1.6 / 2 = 0.8 across and 2 / 2 = 1.0 along.
        EXPECT_FLOAT_EQ(cart->halfWidth, 0.8f) << cart->id;
        EXPECT_FLOAT_EQ(cart->halfLength, 1.0f) << cart->id;
    }
}

// Each boat is driven as its parts say and sized from its hull.
TEST_F(ShippedVehicles, TheBoatsDriveByTheirParts)
{
    struct Case {
        const char* id;
        std::uint8_t drive;
        std::vector<std::string> parts;
    };
    for (const Case& c : {Case{"boat", kDriveOars, {"hull", "oar_r", "oar_l"}},
                          Case{"paddle_boat", kDrivePaddle, {"hull", "paddle"}},
                          Case{"sail_boat", kDriveSail, {"hull", "sail", "rudder"}},
                          Case{"steamer", kDriveSteam, {"hull", "paddle_wheel"}}}) {
        const VehicleDefinition* boat = Find(c.id);
        ASSERT_NE(boat, nullptr) << c.id;
        EXPECT_TRUE(boat->IsBoat()) << c.id;
        EXPECT_EQ(boat->drive, c.drive) << c.id;
        std::vector<std::string> names;
        for (const VehiclePart& part : boat->parts) names.push_back(part.name);
        // Vector equality checks count and order too: oar_l listed before oar_r would fail for the
        // boat.
        EXPECT_EQ(names, c.parts) << c.id;
        // Strictly longer than wide, as with the boat's 1.5 against 0.7.
        EXPECT_GT(boat->halfLength, boat->halfWidth) << c.id;
        EXPECT_FALSE(boat->seats.empty()) << c.id;
    }
}

TEST(ShippedModels, TheTravelMenhirModelsLoad)
{
    ModelLibrary library;
    library.modelsFolder = (testing_support::SourceFolder() / "mods" / "models").string();
    std::vector<std::string> problems;
    for (const char* name :
         {"furniture/travel_menhir_active", "furniture/travel_menhir_crystal", "furniture/travel_menhir_ring"}) {
        const std::uint16_t id = library.GetOrLoad(name, 0, problems);
        // The id indexes the records next, so a missing model has to stop here. That ends the
        // whole test, leaving later names untried.
        ASSERT_NE(id, kNoVehicleModel) << name;
        EXPECT_EQ(library.records[id].name, name);
        EXPECT_GT(library.GetModel(id)->sizeY, 0) << name;
    }
    // The message is evaluated only on failure, when the list has at least one entry, so front()
    // is never called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
