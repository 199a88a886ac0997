#include "session/play/vehicles/vehicle_storage.h"

#include <gtest/gtest.h>

#include "net/lan_session.h"
#include "rules/rarity_rules.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/state/gameplay/vehicles/vehicle_storage_cell.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/other_players_state.h"
#include "session/state/rules/saved_vehicles.h"

namespace {

constexpr std::uint16_t kBread = 7;
constexpr std::uint16_t kOre = 9;

game::ItemStack Stack(std::uint16_t item, std::uint16_t count, std::uint8_t rarity = 0)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    stack.rarity = rarity;
    return stack;
}

// A rowing boat without a hold, a barge with one, the balloon, and the network records.
struct Harbour {
    VehicleSystem vehicles;
    OtherPlayersState shared;
    LanSession lan;
    game::ItemContainers containers;

    Harbour()
    {
        for (const char* id : {"boat", "barge", "goblin_balloon"}) {
            VehicleDefinition& definition = vehicles.definitions.emplace_back();
            definition.id = id;
            definition.parts.emplace_back().name = "hull";
        }
        vehicles.definitions[1].hasCargo = true;
        vehicles.definitions[2].isAirship = true;
    }
    ~Harbour() { lan.Close(); }
    VehicleNetwork Network() { return {vehicles, shared, lan, 0x2A}; }
};

BoatRecord Saved(const char* type, float x, std::vector<game::ItemStack> cargo = {})
{
    BoatRecord record;
    record.type = type;
    record.x = x;
    record.y = 62.0f;
    record.z = -4.0f;
    record.yaw = 0.5f;
    record.cargo = std::move(cargo);
    return record;
}

// A saved barge stands again with its load in the container at its network id's cell, and
// that cell leads back to it; a boat without a hold has no storage however it was saved.
TEST(VehicleStorage, ASavedLoadComesBackUnderTheVehiclesNetworkId)
{
    Harbour harbour;
    std::vector<std::string> problems;
    RestoreSavedVehicles(harbour.Network(), harbour.containers,
                         {Saved("barge", 10.0f, {{}, Stack(kBread, 5)}), Saved("boat", 20.0f, {Stack(kOre, 1)})},
                         nullptr, problems);
    ASSERT_EQ(harbour.vehicles.instances.size(), 2u);
    const std::int32_t barge = harbour.vehicles.instances[0].id;
    const std::int32_t boat = harbour.vehicles.instances[1].id;

    const auto* load = VehicleStorage(harbour.vehicles, harbour.shared, harbour.containers, barge);
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->size(), kVehicleStorageSlots);
    EXPECT_TRUE((*load)[0].IsEmpty());
    EXPECT_EQ((*load)[1].item, kBread);
    EXPECT_EQ((*load)[1].count, 5u);

    Vector3i cell;
    ASSERT_TRUE(VehicleStorageCellOf(harbour.vehicles, harbour.shared, barge, cell));
    const std::uint32_t networkId = harbour.shared.sharedVehicles.at(barge).networkId;
    EXPECT_EQ(networkId >> 16, 0x012Au);  // own slot 0 + 1, the session's tag
    EXPECT_EQ(cell.x, static_cast<std::int32_t>(networkId & 0xFFFFFFu));
    EXPECT_EQ(cell.y, kVehicleStorageY);
    EXPECT_EQ(cell.z, 1);
    EXPECT_EQ(VehicleIdForStorage(harbour.shared, cell), barge);
    EXPECT_EQ(VehicleIdForStorage(harbour.shared, {cell.x, 64, cell.z}), 0);  // a world block is no hold

    EXPECT_FALSE(VehicleHasStorage(harbour.vehicles, boat));
    EXPECT_EQ(VehicleStorage(harbour.vehicles, harbour.shared, harbour.containers, boat), nullptr);
    EXPECT_EQ(harbour.containers.size(), 1u);
}

// The save keeps what stands now: a vehicle set down this session, with what its hold
// holds now; not one picked up since the world opened, nor the balloon, which its line
// places; and, unchanged, the saved ones that did not come back.
TEST(VehicleStorage, TheSaveKeepsTheVehiclesStandingWithTheirLoads)
{
    Harbour harbour;
    std::vector<std::string> problems;
    SavedVehicleLists saved = RestoreSavedVehicles(
        harbour.Network(), harbour.containers,
        {Saved("boat", 1.0f), Saved("raft", 2.0f, {Stack(kOre, 2)}), Saved("barge", 3.0f, {Stack(kBread, 1)})},
        nullptr, problems);
    saved.unrailedCarts.push_back(Saved("minecart", 4.0f));
    const std::int32_t pickedUp = harbour.vehicles.instances[0].id;
    std::int32_t riding = 0;
    RemoveSharedVehicle(harbour.Network(), pickedUp, riding);
    const std::int32_t barge = harbour.vehicles.instances[0].id;
    (*VehicleStorage(harbour.vehicles, harbour.shared, harbour.containers, barge))[4] = Stack(kOre, 3);
    SpawnSharedVehicle(harbour.Network(), 0, {5.0f, 62.0f, 0.0f}, 1.0f, nullptr);
    const std::int32_t balloon = SpawnSharedVehicle(harbour.Network(), 2, {6.0f, 90.0f, 0.0f}, 0.0f, nullptr);
    ASSERT_NE(balloon, 0);

    const std::vector<BoatRecord> kept =
        KeptVehicleRecords(harbour.vehicles, harbour.shared, harbour.containers, saved);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0].type, "barge");
    EXPECT_EQ(kept[0].x, 3.0f);
    ASSERT_EQ(kept[0].cargo.size(), kVehicleStorageSlots);
    EXPECT_EQ(kept[0].cargo[0].item, kBread);
    EXPECT_EQ(kept[0].cargo[4].count, 3u);
    EXPECT_EQ(kept[1].type, "boat");
    EXPECT_EQ(kept[1].x, 5.0f);
    EXPECT_EQ(kept[1].yaw, 1.0f);
    EXPECT_TRUE(kept[1].cargo.empty());
    EXPECT_EQ(kept[2].type, "raft");  // its kind is gone: kept with its load as it was
    EXPECT_EQ(kept[2].cargo[0].count, 2u);
    EXPECT_EQ(kept[3].type, "minecart");

    // Read back next session: the load is the one saved.
    Harbour next;
    RestoreSavedVehicles(next.Network(), next.containers, kept, nullptr, problems);
    const auto* load = VehicleStorage(next.vehicles, next.shared, next.containers, next.vehicles.instances[0].id);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ((*load)[4].item, kOre);
}

// The load shown: used slots of 27, in the rarity colour of the item carried most (by count
// over all its stacks), grey with nothing aboard.
TEST(VehicleStorage, ACartShowsHowFullItIsAndWhatItCarriesMost)
{
    game::RarityRules rarities;
    rarities.rarities.resize(2);
    rarities.rarities[0].color = {200, 200, 200};
    rarities.rarities[1].color = {40, 90, 250};
    struct Case {
        const char* what;
        std::vector<game::ItemStack> load;
        float fill;
        ColorRgba8 colour;
    } const cases[] = {
        {"empty", {}, 0.0f, kDefaultCargoColour},
        {"bread only", {Stack(kBread, 4)}, 1.0f / 27.0f, MakeColorRgba8(200, 200, 200, 255)},
        {"more rare ore over three stacks than bread in one",
         {Stack(kBread, 10), Stack(kOre, 4, 1), Stack(kOre, 4, 1), Stack(kOre, 4, 1)},
         4.0f / 27.0f,
         MakeColorRgba8(40, 90, 250, 255)},
    };
    for (const Case& c : cases) {
        Harbour harbour;
        std::vector<std::string> problems;
        RestoreSavedVehicles(harbour.Network(), harbour.containers, {Saved("barge", 0.0f, c.load), Saved("boat", 9.0f)},
                             nullptr, problems);
        ShowCartLoads(harbour.vehicles, harbour.shared, harbour.containers, rarities);
        const VehicleInstance& barge = harbour.vehicles.instances[0];
        EXPECT_FLOAT_EQ(barge.cargoFill, c.fill) << c.what;
        EXPECT_EQ(barge.cargoColour.r, c.colour.r) << c.what;
        EXPECT_EQ(barge.cargoColour.g, c.colour.g) << c.what;
        EXPECT_EQ(barge.cargoColour.b, c.colour.b) << c.what;
        EXPECT_EQ(harbour.vehicles.instances[1].cargoFill, 0.0f) << c.what;
    }
}

}  // namespace
