/*
 * Checks how saved vehicle records come back into a world whose vehicle definitions may have
 * changed. RestoreSavedVehicles turns each record of a known type into an instance in
 * VehicleSystem; a record of an unknown type is returned among the orphans and reported in a line
 * for the player. A second test checks that this line has its English text.
 */
#include "session/play/vehicles/vehicle_storage.h"

#include <gtest/gtest.h>

#include "net/lan_session.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/state/network/other_players_state.h"

#include "session/state/gameplay/vehicles/vehicle_definition.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "support/english_expectation.h"

namespace {

// Every field but type and x is the same in all records, so x alone tells which record an instance
// or orphan came from.
BoatRecord Saved(const char* type, float x)
{
    BoatRecord record;
    record.type = type;
    record.x = x;
    record.y = 64.0f;
    record.z = -3.0f;
    record.yaw = 1.5f;
    return record;
}

TEST(SavedVehicles, KnownVehiclesStandAgainAndVanishedOnesAreKeptAsSaved)
{
    VehicleSystem vehicles;
    VehicleDefinition boat;
    boat.id = "boat";
    vehicles.definitions.push_back(boat);
    // The unknown type stands between two known ones: the record after it must still be restored,
    // so instances[1] is the third record, at x 30.
    const std::vector<BoatRecord> saved{Saved("boat", 10.0f), Saved("goblin_balloon", 20.0f), Saved("boat", 30.0f)};

    std::vector<std::string> problems;
    OtherPlayersState shared;
    LanSession lan;
    game::ItemContainers containers;
    const SavedVehicleLists lists =
        RestoreSavedVehicles(VehicleNetwork{vehicles, shared, lan, 0}, containers, saved, nullptr, problems);

    ASSERT_EQ(vehicles.instances.size(), 2u);
    EXPECT_EQ(vehicles.instances[1].position.x, 30.0f);
    EXPECT_EQ(vehicles.instances[1].position.z, -3.0f);
    EXPECT_EQ(vehicles.instances[1].yaw, 1.5f);
    ASSERT_EQ(lists.orphans.size(), 1u);
    EXPECT_EQ(lists.orphans[0].type, "goblin_balloon");
    EXPECT_EQ(lists.orphans[0].x, 20.0f);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "Vehículos: 'goblin_balloon' ya no existe en mods/vehicles; se guarda aparte y vuelve si vuelve su mod");
}

class SavedVehiclesInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(SavedVehiclesInEnglish, TheVanishedVehicleLine)
{
    // No definitions are loaded, so any saved type counts as vanished and yields the line to be
    // translated.
    VehicleSystem vehicles;
    std::vector<std::string> problems;
    OtherPlayersState shared;
    LanSession lan;
    game::ItemContainers containers;
    RestoreSavedVehicles(VehicleNetwork{vehicles, shared, lan, 0}, containers, {Saved("goblin_balloon", 0.0f)}, nullptr,
                         problems);
    ASSERT_EQ(problems.size(), 1u);
    ExpectEnglish(problems[0]);
}

}  // namespace
