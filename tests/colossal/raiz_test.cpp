// The raiz as its planner lays it out and its carver cuts it, read back through the local
// frame, with the room names a player sees along the way down.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/raiz.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 424242;
constexpr std::int32_t kSiteX = 2000;
constexpr std::int32_t kSiteZ = -3000;

// A whole column of stone, so that every cut shows.
struct StoneColumn {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};

    StoneColumn(std::int32_t cx, std::int32_t cz)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            auto& section = owned[static_cast<std::size_t>(s)];
            section = std::make_unique<ChunkSection>(cx, s - 14, cz);
            section->blocks.fill(blocks::kStone);
            section->nonAirCount = static_cast<std::int32_t>(section->blocks.size());
            sections[static_cast<std::size_t>(s)] = section.get();
        }
    }
    BlockId Block(std::int32_t lx, std::int32_t y, std::int32_t lz) const
    {
        return owned[static_cast<std::size_t>((y >> 5) + 14)]->blocks[static_cast<std::size_t>(lx + 32 * (y & 31) + 1024 * lz)];
    }
};

struct RaizFixture {
    ColossalDefinition definition;
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    explicit RaizFixture(std::uint32_t rollState = ColossalRollState(kSeed))
    {
        definition.id = "raiz";
        definition.name = "La Raíz del Mundo";
        Plan(rollState);
    }
    void Plan(std::uint32_t rollState)
    {
        plan = PlanRaiz(generator, definition, 0, -1, kSiteX, kSiteZ, 200, rollState);
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }

    // The block the carver leaves at local cell (iu, iv), structure height h, carving the
    // pass below world y 0 (no surface heights) into a column of stone.
    BlockId CarvedAt(std::int32_t iu, std::int32_t iv, std::int32_t h)
    {
        const ColumnCell cell = Frame().LocalToWorld(iu, iv);
        const std::int32_t cx = cell.x >> 5;
        const std::int32_t cz = cell.z >> 5;
        StoneColumn column(cx, cz);
        CarveRaiz(generator, *plan, cx, cz, column.sections, kCarveLowestY, 0, nullptr);
        return column.Block(cell.x & 31, h + 64, cell.z & 31);
    }
    // World point at the centre of local cell (iu, iv).
    std::array<float, 2> PointOf(std::int32_t iu, std::int32_t iv) const
    {
        const ColumnCell cell = Frame().LocalToWorld(iu, iv);
        return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.z) + 0.5f};
    }
};

TEST(Raiz, DefaultPlanHasItsRoomsDoorsMenhirsAndBox)
{
    for (std::uint32_t roll : {0u, 1u, 7u, 0xDEADBEEFu}) {
        RaizFixture f(roll);
        ASSERT_NE(f.plan, nullptr);
        const DungeonPlan& p = *f.plan;
        SCOPED_TRACE(static_cast<int>(f.Frame().facing));
        EXPECT_EQ(p.rooms.size(), 8u);
        EXPECT_EQ(p.keyRoom, 5);
        ASSERT_EQ(p.doors.size(), 2u);
        const ColumnCell gate = f.Frame().LocalToWorld(108, 0);
        const ColumnCell bars = f.Frame().LocalToWorld(114, 0);
        EXPECT_EQ(p.doors[0].x, gate.x);
        EXPECT_EQ(p.doors[0].z, gate.z);
        EXPECT_EQ(p.doors[1].x, bars.x);
        EXPECT_EQ(p.doors[1].z, bars.z);
        EXPECT_EQ(p.doors[0].y, -470 + 64);
        EXPECT_EQ(p.doors[0].room, 7);
        EXPECT_EQ(p.bossDoors, std::vector<std::int32_t>{0});
        EXPECT_EQ(p.pieces.size(), 4u);
        EXPECT_EQ(p.minY, -410);
        EXPECT_EQ(p.maxY, 298);
        EXPECT_EQ(p.maxX - p.minX, 2 * 168);
        EXPECT_EQ(p.isColossal, 1);
        EXPECT_GE(p.entranceY, 215);
        // The halls are the same world box whatever the facing.
        EXPECT_EQ(p.rooms[0].minX, kSiteX - 46);
        EXPECT_EQ(p.rooms[0].maxX, kSiteX + 46);
        EXPECT_EQ(p.rooms[1].level, 1);
        EXPECT_EQ(p.rooms[6].kind, kRoomBoss);
        EXPECT_EQ(p.rooms[7].kind, kRoomTreasure);
        // The vault encloses the annex room, not the arena.
        EXPECT_LE(p.vaultBox[0], p.rooms[7].minX);
        EXPECT_GE(p.vaultBox[3] + 1, p.rooms[7].maxX);
        EXPECT_EQ(p.vaultBox[1], -470 + 61);
        EXPECT_EQ(p.vaultBox[4], -470 + 85);
    }
}

TEST(Raiz, WithoutAKeyPlatformTheGateStaysOpen)
{
    RaizFixture f;
    f.definition.platforms = {{-68, 1, kPlatformCombate}, {-180, 1, kPlatformMenhir}};
    f.Plan(ColossalRollState(kSeed));
    EXPECT_EQ(f.plan->keyRoom, -1);
    ASSERT_EQ(f.plan->doors.size(), 1u);
    EXPECT_EQ(f.plan->doors[0].x, f.Frame().LocalToWorld(114, 0).x);
    EXPECT_TRUE(f.plan->bossDoors.empty());
    EXPECT_EQ(f.CarvedAt(108, 0, -470), blocks::kAir);
    EXPECT_EQ(f.CarvedAt(114, 0, -470), blocks::kIronBars);
}

TEST(Raiz, AnnexHoldsTheRelicChestsGateAndBars)
{
    RaizFixture f;
    const BlockId relic = f.definition.blocks.relic;
    struct Cell {
        std::int32_t iu, iv, h;
        BlockId block;
    };
    const Cell cells[] = {
        {130, 0, -461, relic},
        {128, 4, -470, blocks::kChest},
        {130, 4, -470, blocks::kChest},
        {132, 4, -470, blocks::kChest},
        {131, 4, -470, blocks::kAir},          // between the chests: the room's floor row is open
        {108, 0, -470, blocks::kLockedGate},
        {108, 0, -467, blocks::kLockedGate},
        {114, 0, -470, blocks::kIronBars},
        {110, 0, -470, blocks::kAir},          // the corridor
        {110, 0, -471, f.definition.blocks.work},  // its shell
        {120, 0, -460, blocks::kAir},          // the room
        {145, 0, -460, f.definition.blocks.work},  // past the room's far wall
    };
    for (const Cell& c : cells)
        EXPECT_EQ(f.CarvedAt(c.iu, c.iv, c.h), c.block) << c.iu << "," << c.iv << " h " << c.h;
}

TEST(Raiz, StatusNamesFollowTheWayDown)
{
    RaizFixture f;
    struct Spot {
        std::int32_t iu, iv;
        float worldY;
        const char* name;
    };
    const Spot spots[] = {
        {113, 0, -400.0f, "La Cámara del Primer Bloque"},
        {112, 0, -400.0f, "El pasillo de la reja"},
        {0, 0, 230.0f, "La Corona"},
        {0, 0, 64.0f + 141.0f, "El salto de fe"},
        {40, 0, 64.0f + 141.0f, "Las Salas Huecas"},
        {0, 0, 64.0f + 60.0f, "Las Salas Huecas"},
        {0, 0, 10.0f, "El Pozo de las Capas · la roca"},
        {0, 0, -0.5f, "El Pozo de las Capas · húmedas"},
        {0, 0, -150.0f, "El Pozo de las Capas · cristal"},
        {0, 0, -240.0f, "El Pozo de las Capas · lava"},
        {0, 0, -420.0f, "El Corazón del Mundo"},
    };
    for (const Spot& s : spots) {
        const auto xz = f.PointOf(s.iu, s.iv);
        EXPECT_STREQ(ColossalRoomName(*f.plan, xz[0], s.worldY, xz[1]), s.name) << s.iu << " y " << s.worldY;
    }
    // A shape byte past the known ones reads as a raiz.
    f.definition.shape = static_cast<ColossalShape>(40);
    const auto xz = f.PointOf(0, 0);
    EXPECT_STREQ(ColossalRoomName(*f.plan, xz[0], -150.0f, xz[1]), "El Pozo de las Capas · cristal");
    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(*f.plan, slots);
    EXPECT_EQ(slots.pairs[2].first, SectionSlotOfHeight(-310.0f));
    EXPECT_EQ(slots.pairs[2].last, SectionSlotOfHeight(16.0f));
}

TEST(Raiz, CarvedShaftAndCavernAreOpenAndTheMoundMatchesItsList)
{
    RaizFixture f;
    // On the axis: the shaft is air at y -150, the cavern is air over the mound's top.
    EXPECT_EQ(f.CarvedAt(5, 5, -150 - 64), blocks::kAir);
    EXPECT_EQ(f.CarvedAt(60, 0, -400), blocks::kAir);
    std::vector<Vector3i> mound;
    RaizMoundBlocks(*f.plan, mound);
    ASSERT_FALSE(mound.empty());
    // Every listed block is a mound block in the carved cavern.
    const Vector3i first = mound.front();
    const std::int32_t cx = first.x >> 5;
    const std::int32_t cz = first.z >> 5;
    StoneColumn column(cx, cz);
    CarveRaiz(f.generator, *f.plan, cx, cz, column.sections, kCarveLowestY, 0, nullptr);
    std::size_t checked = 0;
    for (const Vector3i& b : mound) {
        if ((b.x >> 5) != cx || (b.z >> 5) != cz)
            continue;
        const BlockId id = column.Block(b.x & 31, b.y, b.z & 31);
        EXPECT_NE(std::find(f.definition.mound.begin(), f.definition.mound.end(), id), f.definition.mound.end());
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
