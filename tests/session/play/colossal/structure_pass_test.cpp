// The two-second structure pass: colossal stages from the rooms done, told only for structures
// seen before; the boxes blasts leave whole; the map marker moved onto the anchor; the waiting
// mine cart, kept off a spot another vehicle already holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida.h"
#include "session/log_marker.h"
#include "net/lan_session.h"
#include "session/planned_temple.h"
#include "session/play/colossal/structure_pass.h"
#include "session/play/colossal/structure_stages.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/other_players_state.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/world_column_source.h"

// The caldera's planner: its own header brings the carving frame's column type, whose name the
// world's streaming uses for another.
std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState);

namespace {

// The site key links a plan to its saved rooms and is printed in hexadecimal in the log lines.
constexpr std::uint64_t kKey = 0x6a00001234ull;

// A hand-made plan with just enough in it for the stage, shield and marker code. The plan and its
// frame point to the definition inside this object, so it must not be copied or moved, and it has
// to outlive the passes that read the plan.
struct ShapedPlan {
    ColossalDefinition definition;
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();

    ShapedPlan(ColossalShape shape, std::size_t rooms)
    {
        definition.shape = shape;
        definition.name = "Prueba";
        auto frame = std::make_shared<ColossalPlan>();
        frame->definition = &definition;
        // The anchor is the middle of the 0 to 80 box, which is where the map marker is expected
        // later.
        frame->originX = 40;
        frame->originZ = 40;
        plan->colossal = frame;
        plan->definition = &definition;
        plan->siteKey = kKey;
        plan->minX = 0, plan->maxX = 80, plan->minY = 10, plan->maxY = 200, plan->minZ = 0, plan->maxZ = 80;
        // The rooms are default ones; their number matters because it limits which saved steps can
        // count.
        plan->rooms.resize(rooms);
    }
};

// The done steps as the opening hands the world's saved list to the dungeon runtime.
DungeonRuntime Steps(const std::vector<DungeonRooms>& saved)
{
    // The steps go through RestoreDungeonProgress instead of being set directly, so the tests read
    // them as after loading a world; the map marks it also fills are not needed.
    WorldInfo info;
    info.dungeonsCleared = saved;
    DungeonRuntime runtime;
    std::vector<DungeonMark> marks;
    RestoreDungeonProgress(info, runtime, marks);
    return runtime;
}

// Shorthand for rooms done under kKey, the key that ShapedPlan gives its plan.
DungeonRuntime Cleared(std::vector<std::uint16_t> rooms) { return Steps({{kKey, std::move(rooms)}}); }

// Feeds the done rooms to StructureStage, then its stage to DescribeStageChange together with the
// stage before and whether the structure had been seen. A structure not seen before gets its log
// line but no notices.
TEST(StructureStages, EachShapeCountsItsRoomsAndTellsWhatChanged)
{
    struct Case {
        ColossalShape shape;
        std::size_t rooms;
        std::vector<std::uint16_t> done;
        std::int32_t before;
        bool seen;
        std::int32_t stage;
        std::string log;
        std::vector<std::string> notices;
    };
    // kKey in hexadecimal, without the 0x.
    const std::string key = "6a00001234";
    // Atlantis counts its pumps in order, so rooms 0 and 2 give only stage 1. The temple adds
    // bits: 1, 2 and 4 for the wings and 8 for room 4, so rooms 0 and 2 give 5, and with room 4
    // and all wings 15. In a plan of four rooms, step 4 has no room and adds nothing. The
    // caldera's two seals are bits 1 and 2, and reaching 3 also tells of the door. Both temple
    // notices say 2 de 3, the total after the change.
    const Case cases[] = {
        {kShapeAtlantida, 4, {0, 1}, 0, false, 2, "Atlántida " + key + ": etapa 2 (el agua a -95)", {}},
        {kShapeAtlantida, 4, {0, 1, 2}, 2, true, 3, "Atlántida " + key + ": etapa 3 (el agua a -172)",
         {"Se enciende la Bomba del Ocaso: el agua de la Atlántida baja a -172"}},
        {kShapeAtlantida, 4, {0, 2}, 0, true, 1, "Atlántida " + key + ": etapa 1 (el agua a -52)",
         {"Se enciende la Bomba del Alba: el agua de la Atlántida baja a -52"}},
        {kShapeTemplo, 5, {0, 2}, 0, true, 5, "Templo " + key + ": etapa 5 (2 compuertas cerradas)",
         {"Se cierra la compuerta del ala norte: el Núcleo Rojo pierde fuerza (2 de 3)",
          "Se cierra la compuerta del ala este: el Núcleo Rojo pierde fuerza (2 de 3)"}},
        {kShapeTemplo, 4, {0, 1, 2, 3, 4}, 7, true, 7, "Templo " + key + ": etapa 7 (3 compuertas cerradas)", {}},
        {kShapeTemplo, 5, {0, 1, 2, 4}, 7, true, 15, "Templo " + key + ": etapa 15 (3 compuertas cerradas)",
         {"La sangre de la Pila del Núcleo se va: se ve la trampilla de la Celda"}},
        {kShapeCaldera, 3, {0, 1}, 0, true, 3, "Caldera " + key + ": etapa 3",
         {"Se rompe el Sello del Vacío", "Se rompe el Sello del Fuego",
          "Con los dos sellos rotos, se abre la puerta del Corazón Partido (al pie del pozo de la Antesala)"}},
        {kShapeRoble, 2, {0}, 0, true, 1, "Roble Madre " + key + ": etapa 1",
         {"¡El Roble Madre tiembla! Se rompe el tapón de corteza del fondo del tronco: baja por la liana"}},
        {kShapeGuarida, 2, {0}, 0, true, 0, "Guarida de la Aurora " + key + ": etapa 0", {}},
        {kShapeGuarida, 2, {1}, 0, true, 1, "Guarida de la Aurora " + key + ": etapa 1",
         {"Cae la manada del Claro del Aullido: la ventisca se calma"}},
    };
    for (const Case& c : cases) {
        const ShapedPlan shaped(c.shape, c.rooms);
        const StageReading reading = StructureStage(*shaped.plan, Cleared(c.done));
        EXPECT_NE(reading.kind, StageKind::kNone);
        EXPECT_EQ(reading.stage, c.stage) << c.log;
        // The log line is worded even when the stage has not changed, as from 7 to 7; leaving it
        // out then is up to the pass.
        const StageNews news = DescribeStageChange(*shaped.plan, c.before, reading.stage, c.seen);
        EXPECT_EQ(news.logLine, c.log);
        EXPECT_EQ(news.notices, c.notices) << c.log;
    }
    // A shape without stages reads as kNone even with every room done.
    const ShapedPlan raiz(kShapeRaiz, 3);
    EXPECT_EQ(StructureStage(*raiz.plan, Cleared({0, 1, 2})).kind, StageKind::kNone);
}

TEST(StructureSteps, OnlyTheRoomsSavedUnderTheKeyAreDone)
{
    // Two structures share one saved list. Room 0 is done under kKey only, so asking for it under
    // key 7 must fail, and so must any room of key 8, which is not in the list.
    const DungeonRuntime cleared = Steps({{7, {1, 3}}, {kKey, {0}}});
    EXPECT_TRUE(IsStructureStepDone(cleared, 7, 3));
    EXPECT_FALSE(IsStructureStepDone(cleared, 7, 0));
    EXPECT_TRUE(IsStructureStepDone(cleared, kKey, 0));
    EXPECT_FALSE(IsStructureStepDone(cleared, 8, 1));
}

// Owns everything a structure pass works on. The run holds what the pass keeps from one call to
// the next, so it must be the same object across the calls of a test.
struct PassFixture {
    StructurePassRun run;
    World world;
    DungeonRuntime cleared;
    WorldMap map;
    HudMessageList hud;
    VehicleSystem vehicles;
    OtherPlayersState others;
    LanSession lan;
    std::uint32_t session = 1;

    // The order of the definitions matters: the boat takes index 0, which a test uses as the other
    // vehicle, and the cart is told apart by isCart.
    PassFixture()
    {
        world.generator = std::make_unique<WorldColumnSource>(GenerationParams{});
        VehicleDefinition boat;
        boat.id = "boat";
        boat.parts.emplace_back().name = "hull";
        vehicles.definitions.push_back(boat);
        VehicleDefinition cart;
        cart.id = "minecart";
        cart.isCart = true;
        cart.parts.emplace_back().name = "box";
        vehicles.definitions.push_back(cart);
    }

    // The pass refers to the fixture's members, so assigning new steps to cleared is seen by a
    // pass made earlier. The player stands at (40, 80, 40), over the middle of ShapedPlan's box.
    StructurePassWorld Pass()
    {
        return {run,   world, cleared, map, hud, VehicleNetwork{vehicles, others, lan, 0}, false, {40.0f, 80.0f, 40.0f},
                false, session};
    }
};

// A structure met with two arenas won takes stage 2 in silence; the third, won later, is told.
TEST(StructurePass, AStructureMetWithArenasWonTakesItsStageSilently)
{
    PassFixture fixture;
    const ShapedPlan atlantis(kShapeAtlantida, 4);
    fixture.run.nearbyPlans = {atlantis.plan};
    fixture.cleared = Cleared({0, 1});
    // Made before the first pass, so that its counts take in the lines that pass writes.
    const testing_support::LogMarker marker;
    StructurePassWorld pass = fixture.Pass();
    UpdateColossalStages(pass);
    EXPECT_EQ(fixture.world.ColossalStageOf(kKey), 2);
    EXPECT_TRUE(fixture.hud.entries.empty());
    EXPECT_EQ(marker.Count("Atlántida 6a00001234: etapa 2 (el agua a -95)"), 1);

    UpdateColossalStages(pass);  // nothing new: no line
    // Only the start of the line is given, so a line for any stage of this structure would raise
    // the count.
    EXPECT_EQ(marker.Count("Atlántida 6a00001234"), 1);

    fixture.cleared = Cleared({0, 1, 2});
    UpdateColossalStages(pass);
    EXPECT_EQ(fixture.world.ColossalStageOf(kKey), 3);
    ASSERT_EQ(fixture.hud.entries.size(), 1u);
    EXPECT_EQ(fixture.hud.entries[0].text, "Se enciende la Bomba del Ocaso: el agua de la Atlántida baja a -172");

    // The world opened again in the same run: its stages are rebuilt, silently.
    World reopened;
    reopened.generator = std::make_unique<WorldColumnSource>(GenerationParams{});
    fixture.hud.entries.clear();
    // The run is the same one that has already seen this structure, but the world is new and the
    // session number goes from 1 to 2. The stage must be set again in the new world without
    // repeating the notice to the player.
    StructurePassWorld again{fixture.run, reopened, fixture.cleared, fixture.map, fixture.hud, pass.network,
                             false, pass.player, false, 2};
    UpdateColossalStages(again);
    EXPECT_EQ(reopened.ColossalStageOf(kKey), 3);
    EXPECT_TRUE(fixture.hud.entries.empty());
    // The same line twice: once from the third pump, once from the reopened world.
    EXPECT_EQ(marker.Count("Atlántida 6a00001234: etapa 3 (el agua a -172)"), 2);
}

// A caldera planned as the world plans it: its two seal rooms won between two passes break
// both seals at once, and the door of the hall is told after them.
TEST(StructurePass, BothCalderaSealsBrokenInOnePassAreToldThenTheDoor)
{
    PassFixture fixture;
    ColossalDefinition definition;
    definition.id = "caldera";
    definition.name = "La Caldera del Corazón Partido";
    definition.shape = kShapeCaldera;
    definition.priority = 13;
    definition.footprintRadius = 215;
    WorldGenerator generator(1234);
    const auto plan = PlanCaldera(generator, definition, 0, 0, 3000, 2000, ColossalRollState(1234));
    fixture.run.nearbyPlans = {plan};
    const testing_support::LogMarker marker;
    StructurePassWorld pass = fixture.Pass();
    UpdateColossalStages(pass);  // met with no seal broken: stage 0, nothing to tell
    EXPECT_EQ(fixture.world.ColossalStageOf(plan->siteKey), 0);

    // The planner chooses the site key, so the saved steps have to be filed under the plan's own.
    fixture.cleared = Steps({{plan->siteKey, {0, 1}}});
    UpdateColossalStages(pass);
    EXPECT_EQ(fixture.world.ColossalStageOf(plan->siteKey), 3);
    std::vector<std::string> told;
    for (const auto& entry : fixture.hud.entries) told.push_back(entry.text);
    // The order is part of the check: both seals first, then the door they open.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Se rompe el Sello del Vacío", "Se rompe el Sello del Fuego",
                        "Con los dos sellos rotos, se abre la puerta del Corazón Partido (al pie del pozo de la Antesala)"}));
    char line[64];
    std::snprintf(line, sizeof line, "Caldera %llx: etapa 3", static_cast<unsigned long long>(plan->siteKey));
    // One line for the jump from 0 to 3; there is none for the stages between.
    EXPECT_EQ(marker.Count(line), 1);
}

// The drowned city as its planner lays it out: pumps 0 and 1 won before it is first met leave
// the water at -95 without a word; the third pump, won later, is told.
TEST(StructurePass, TheDrownedCityMetWithTwoPumpsLitStandsAtMinus95InSilence)
{
    // Static, so that it outlives the fixture, whose run still holds the plan when the test ends.
    static const ColossalDefinition city = [] {
        ColossalDefinition d;
        d.id = "atlantida";
        d.name = "La Atlántida Sumergida";
        d.shape = kShapeAtlantida;
        d.site = kSiteMar;
        d.priority = 10;
        d.footprintRadius = 212;
        return d;
    }();
    WorldGenerator generator(1337);
    const std::shared_ptr<const DungeonPlan> plan =
        PlanAtlantida(generator, city, -1, 0, -2516, 3574, ColossalRollState(1337));
    // The key is read from the plan on the next line, so a null plan has to stop the test here.
    ASSERT_NE(plan, nullptr);
    const std::uint64_t key = plan->siteKey;
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(key));

    PassFixture fixture;
    fixture.run.nearbyPlans = {plan};
    // Room 3 is done as well, but the third pump, room 2, is not: the count stops at the gap and
    // the stage is 2.
    fixture.cleared = Steps({{key, {0, 1, 3}}});
    const testing_support::LogMarker marker;
    StructurePassWorld pass = fixture.Pass();
    UpdateColossalStages(pass);
    EXPECT_EQ(fixture.world.ColossalStageOf(key), 2);
    EXPECT_TRUE(fixture.hud.entries.empty());
    EXPECT_EQ(marker.Count(std::string("Atlántida ") + hex + ": etapa 2 (el agua a -95)"), 1);

    // Filling the gap raises the stage by one only; room 3 adds nothing, and the one notice is for
    // the third pump.
    fixture.cleared = Steps({{key, {0, 1, 2, 3}}});
    UpdateColossalStages(pass);
    EXPECT_EQ(fixture.world.ColossalStageOf(key), 3);
    ASSERT_EQ(fixture.hud.entries.size(), 1u);
    EXPECT_EQ(fixture.hud.entries[0].text, "Se enciende la Bomba del Ocaso: el agua de la Atlántida baja a -172");
}

// A structure gets a box while it has a boss room not yet done. The other rooms do not count, and
// a null plan in the list is skipped.
TEST(StructurePass, OnlyStructuresWithAnArenaLeftAreShieldedFromBlasts)
{
    ShapedPlan open(kShapeRaiz, 3);
    open.plan->rooms[1].kind = kRoomBoss;
    open.plan->rooms[0].maxY = 150;
    open.plan->rooms[2].maxY = 260;  // the highest room top, above the plan's own top
    // The second structure has its own key, so its boss room can be done while the first one's is
    // not.
    ShapedPlan won(kShapeRaiz, 2);
    won.plan->siteKey = 99;
    won.plan->rooms[1].kind = kRoomBoss;
    const DungeonRuntime cleared = Steps({{99, {1}}});
    const std::vector<BlockBox> boxes = ProtectedStructureBoxes({open.plan, won.plan, nullptr}, cleared);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x0, 0);
    EXPECT_EQ(boxes[0].x1, 80);
    EXPECT_EQ(boxes[0].y0, 10);
    // The box reaches up to 260, the top of room 2, because that is higher than the plan's own
    // 200; the bottom and sides are the plan's.
    EXPECT_EQ(boxes[0].y1, 260);
    EXPECT_EQ(boxes[0].z1, 80);
    // Once its boss room is done the first structure loses its box too, although rooms 0 and 2
    // were never done.
    EXPECT_TRUE(ProtectedStructureBoxes({open.plan}, Steps({{kKey, {1}}})).empty());
}

TEST(StructurePass, TheStructuresMarkerMovesOntoItsAnchor)
{
    const ShapedPlan shaped(kShapeRaiz, 1);
    WorldMap map;
    // The box runs from 0 to 80 and the margin stretches it to -8, so -9 lies just outside. A
    // marker is moved only if its kind, its name and its place all match.
    map.markers = {{2, 10, 10, "Prueba", false},   // inside the box: moved
                   {2, -9, 40, "Prueba", false},   // beyond the 8-block margin: kept
                   {2, 20, 20, "Otra", false},     // another name: kept
                   {1, 30, 30, "Prueba", false}};  // another kind: kept
    MarkStructureOnMap(map, *shaped.plan);
    // The moved marker is at the end of the list, so it is taken out and added again on the
    // anchor, while the others keep their order.
    const std::vector<MapMarker> want = {{2, -9, 40, "Prueba", false},
                                         {2, 20, 20, "Otra", false},
                                         {1, 30, 30, "Prueba", false},
                                         {2, 40, 40, "Prueba", false}};
    EXPECT_EQ(map.markers, want);
    MarkStructureOnMap(map, *shaped.plan);  // already on its anchor: nothing changes
    EXPECT_EQ(map.markers, want);
}

TEST(StructurePass, AMinecartWaitsUnlessAVehicleStandsWithinTenBlocks)
{
    struct Case {
        float vehicleOffset;  // along x from the spot; 0: no vehicle
        bool ready;
        bool placed;
    };
    // A vehicle 9 blocks away holds the spot and one 11 away does not. The last case has no
    // vehicle, but the world there is not ready, which also keeps the cart back.
    const Case cases[] = {{0.0f, true, true}, {9.0f, true, false}, {11.0f, true, true}, {0.0f, false, false}};
    for (const Case& c : cases) {
        PassFixture fixture;
        if (c.ready) world_testing::AddColumn(fixture.world, 1, 1, nullptr);
        world_testing::PutBlock(fixture.world, 40, 80, 40, blocks::kRail);
        // Set after the rail is put down, so the value the pass finds is the one from the case.
        // Only the slot that holds height 80 matters.
        fixture.world.blocks.columns[ColumnKey(1, 1)].slots[SlotOfY(80)].ready = c.ready ? 1 : 0;
        const Vector3 spot{40.5f, 80.2f, 40.5f};
        if (c.vehicleOffset > 0.0f)
            ASSERT_NE(SpawnVehicle(fixture.vehicles, 0, spot + Vector3{c.vehicleOffset, 0.0f, 0.0f}, 0.0f, nullptr), 0);
        // Counted after the other vehicle has been spawned, so that a rise of one can only be the
        // cart.
        const std::size_t before = fixture.vehicles.instances.size();
        const testing_support::LogMarker marker;
        StructurePassWorld pass = fixture.Pass();
        EXPECT_EQ(PlaceRailwayCarts(pass, {{spot, 1.5f}}), c.placed) << c.vehicleOffset;
        EXPECT_EQ(fixture.vehicles.instances.size(), before + (c.placed ? 1 : 0));
        // The line gives the height as 16, which is 64 less than the block's 80.
        EXPECT_EQ(marker.Count("Ferrocarril: una vagoneta espera en el Gran Andén (40 16 40)"), c.placed ? 1 : 0);
    }
}

// A temple as its planner lays it out: winning the north and east wings closes two gates;
// the nave (room 3) never drains the well, only the domed hall (room 4) does.
TEST(StructurePass, ARealTempleClosesTheGatesOfItsWonWingsAndOnlyTheHallDrainsTheWell)
{
    // The rooms come from the planner here, so the stage bits are checked against the real order
    // of the temple's rooms and not just against a list of empty ones.
    const std::shared_ptr<const DungeonPlan> temple = PlannedTemple(1234, 600, 700);
    ASSERT_NE(temple, nullptr);
    const std::uint64_t key = temple->siteKey;
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(key));
    // The north wing is bit 1 and the east wing bit 4, which together make 5.
    const std::vector<DungeonRooms> two = {{key, {0, 2}}};
    const StageReading reading = StructureStage(*temple, Steps(two));
    EXPECT_EQ(reading.stage, 5);
    const StageNews news = DescribeStageChange(*temple, 0, reading.stage, true);
    EXPECT_EQ(news.logLine, "Templo " + std::string(hex) + ": etapa 5 (2 compuertas cerradas)");
    EXPECT_EQ(news.notices, (std::vector<std::string>{
                                "Se cierra la compuerta del ala norte: el Núcleo Rojo pierde fuerza (2 de 3)",
                                "Se cierra la compuerta del ala este: el Núcleo Rojo pierde fuerza (2 de 3)"}));
    struct Case {
        std::vector<std::uint16_t> done;
        std::int32_t stage;
    };
    // Rooms 3 and 5 add nothing: with the three wings the stage stays at 7, and room 3 alone gives
    // 0. Room 4 is bit 8, and together with room 1, bit 2, it makes 10.
    const Case cases[] = {{{0, 1, 2, 3}, 7}, {{0, 1, 2, 3, 5}, 7}, {{3}, 0}, {{4}, 8}, {{1, 4}, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(StructureStage(*temple, Steps({{key, c.done}})).stage, c.stage) << c.done.size();

    // The same two wings once more through the whole pass, which must store the stage in the world
    // and log it once.
    PassFixture fixture;
    fixture.run.nearbyPlans = {temple};
    fixture.cleared = Steps(two);
    const testing_support::LogMarker marker;
    StructurePassWorld pass = fixture.Pass();
    UpdateColossalStages(pass);
    EXPECT_EQ(fixture.world.ColossalStageOf(key), 5);
    EXPECT_EQ(marker.Count("Templo " + std::string(hex) + ": etapa 5 (2 compuertas cerradas)"), 1);
}

}  // namespace
