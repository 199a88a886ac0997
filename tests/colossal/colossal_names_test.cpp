// Room and section names answered by the name code itself, for a structure at the origin
// facing 0 (so u is world x and v is world z).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"

namespace {

// Asks the name code for room names, section names, height slots and mound blocks, using plans
// that hold little more than a shape and a base height. NamedPlan points both the plan and its
// colossal frame at the definition stored in the same object, so a copy would still point into its
// source. No structure is sited or generated here. Heights are written relative to the structure
// and become world y by adding 64, whatever the base height is.
struct NamedPlan {
    ColossalDefinition definition;
    DungeonPlan plan;

    NamedPlan(ColossalShape shape, std::int32_t baseY)
    {
        definition.shape = shape;
        auto frame = std::make_shared<ColossalPlan>();
        frame->definition = &definition;
        frame->baseY = baseY;
        plan.definition = &definition;
        plan.colossal = frame;
    }
};

TEST(ColossalNames, InlineRoomRulesOfEachShape)
{
    struct Case {
        ColossalShape shape;
        std::int32_t baseY;
        float u, h, v;  // h: structure height
        const char* name;
    };
    // Several rows sit on the two sides of a limit. In the Jotunn at u -20, v 8.0 already gives
    // the men's stair while 7.9 still gives the giants', so the limit itself belongs to the men's
    // side.
    const Case cases[] = {
        {kShapeForja, 64, 18.0f, 0.0f, 0.0f, "La Nave de las Cintas"},
        {kShapeForja, 64, 107.5f, 0.0f, 0.0f, "El Molde Maestro"},
        {kShapeForja, 64, 100.0f, -41.0f, 0.0f, "El pasillo de las rejas"},
        {kShapeForja, 64, -70.0f, 0.0f, 0.0f, "La Puerta del Fuelle"},
        {kShapeJotunn, 63, -20.0f, 0.0f, 8.0f, "La escalera de los hombres"},
        {kShapeJotunn, 63, -20.0f, 0.0f, 7.9f, "La Escalera de los Gigantes"},
        {kShapeJotunn, 63, 100.0f, 0.0f, 0.0f, "La Sala del Trono"},
        {kShapeJotunn, 63, -70.0f, 30.0f, 0.0f, "La Puerta del Jötunn"},
        {kShapeDunas, 104, 0.0f, 1.0f, 0.0f, "Piso 1 · Las Galerías de Muda"},
        {kShapeDunas, 104, 0.0f, -60.0f, 0.0f, "Piso 4 · La Puesta"},
        {kShapeDunas, 104, 80.0f, -70.0f, 0.0f, "La Primera Muda"},
        {kShapeDunas, 104, 0.0f, 40.0f, 0.0f, "El Remolino"},
        {kShapeCiudad, 0, 72.0f, 10.0f, 72.0f, "Refugio 5"},
        {kShapeCiudad, 0, 0.0f, 0.0f, 160.0f, "La Puerta Norte"},
        {kShapeCiudad, 0, 0.0f, 0.0f, 10.0f, "Las Bóvedas del Tesoro"},
        {kShapeTemplo, 0, -80.0f, 0.0f, 0.0f, "La Fachada"},
        {kShapeTemplo, 0, 0.0f, -11.0f, 0.0f, "La Celda del Núcleo"},
        {kShapeColumnata, 0, -206.0f, -100.0f, 0.0f, "La Columna Hueca"},
        {kShapeColumnata, 0, 200.0f, -190.0f, 0.0f, "La Cámara Fría"},
        {kShapeColumnata, 0, 0.0f, -100.0f, 0.0f, "El Descanso"},
        {kShapeCrater, 0, 0.0f, -350.0f, 0.0f, "El Corazón Caído"},
        {kShapeCrater, 0, 0.0f, -310.0f, 0.0f, "El Corazón del Meteoro"},
        {kShapeCrater, 0, 100.0f, 0.0f, 0.0f, "El Cráter"},
        {kShapeCielo, 0, 40.0f, 180.0f, 0.0f, "La Cámara del Viento Quieto"},
        {kShapeCielo, 0, 0.0f, 0.0f, 0.0f, "El Tornado Eterno"},
        {kShapeCielo, 0, -175.0f, 0.0f, 0.0f, "La Puerta del Viento"},
    };
    for (const Case& c : cases) {
        NamedPlan p(c.shape, c.baseY);
        // The name call takes world y, so h -41 is asked as y 23. STREQ compares the characters
        // and not the addresses.
        EXPECT_STREQ(ColossalRoomName(p.plan, c.u, c.h + 64.0f, c.v), c.name)
            << static_cast<int>(c.shape) << " u " << c.u << " h " << c.h << " v " << c.v;
    }
}

TEST(ColossalNames, MissingRecordAndSectionNames)
{
    DungeonPlan bare;
    // The answer is an empty string and not null, which STREQ would tell apart.
    EXPECT_STREQ(ColossalRoomName(bare, 0.0f, 0.0f, 0.0f), "");
    ColossalSectionSlotPairs slots;
    // Filled beforehand so that the zeros below show the call clears old pairs instead of leaving
    // them.
    slots.pairs[1] = {5, 9};
    ColossalSectionSlots(bare, slots);
    for (const SectionSlotPair& pair : slots.pairs) {
        EXPECT_EQ(pair.first, 0);
        EXPECT_EQ(pair.last, 0);
    }
    // Unlike the room name, the section name is not empty when the plan has no colossal record.
    EXPECT_STREQ(ColossalSectionName(bare, 2), "el Pozo de las Capas");

    NamedPlan forja(kShapeForja, 64);
    EXPECT_STREQ(ColossalSectionName(forja.plan, 3), "el Molde Maestro");
    // Number 4 has no name in these shapes. Each temporary plan lives until its whole check has
    // ended.
    for (ColossalShape shape : {kShapeRaiz, kShapeForja, kShapeJotunn})
        EXPECT_STREQ(ColossalSectionName(NamedPlan(shape, 0).plan, 4), "");

    struct Slot {
        float h;
        std::int32_t slot;
    };
    // Slots are 32 high and start at -512: 223.9 + 512 = 735.9 falls in slot 22, and 224 + 512 =
    // 736 opens slot 23. Heights beyond either end are held to 0 and 23.
    for (const Slot s : {Slot{-1000.0f, 0}, Slot{-481.0f, 0}, Slot{-480.0f, 1}, Slot{223.9f, 22}, Slot{224.0f, 23},
                         Slot{5000.0f, 23}})
        EXPECT_EQ(SectionSlotOfHeight(s.h), s.slot) << s.h;
}

TEST(ColossalNames, MoundListRunsUpEachColumnAndOnlyForTheRaiz)
{
    NamedPlan raiz(kShapeRaiz, 0);
    std::vector<Vector3i> blocks;
    RaizMoundBlocks(raiz.plan, blocks);
    ASSERT_FALSE(blocks.empty());
    // Ordered by v, then u, then height from the bottom; all start on the cavern floor.
    EXPECT_EQ(blocks.front().y, raiz.definition.cavern.floor + 64);
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        // Inside a column each block lies exactly one above the last, with no gap or repeat.
        // Between columns only z is checked, and it may stay equal.
        const bool sameColumn = blocks[i].x == blocks[i - 1].x && blocks[i].z == blocks[i - 1].z;
        if (sameColumn)
            EXPECT_EQ(blocks[i].y, blocks[i - 1].y + 1);
        else
            EXPECT_GE(blocks[i].z, blocks[i - 1].z);
    }
    NamedPlan forja(kShapeForja, 0);
    std::vector<Vector3i> none;
    RaizMoundBlocks(forja.plan, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
