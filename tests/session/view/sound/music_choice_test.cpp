/*
 * Checks which music track ChooseBiomeTrack picks for a terrain column, the height of the player's
 * feet and the time of day. Both tests walk a table of rows, and Column turns a row's two biomes
 * and surface height into the TerrainSample that the chooser reads. The first table holds the
 * surface at one height and varies biome, zone and night. The second varies the depth under the
 * surface and leaves night out. A failing row prints its name and the loop goes on to the next.
 */
#include "session/view/sound/music_choice.h"

#include <gtest/gtest.h>

#include "audio/sound_types.h"
#include "world/column_source.h"
#include "worldgen/biomes.h"

namespace {

// The default surface of 70 lies one block under the feet height of 71 that most rows use, so
// those rows stand in the open. Both biomes are plain bytes, so swapping the two arguments would
// compile and quietly test another column.
TerrainSample Column(std::uint8_t kind, std::uint8_t zone, std::int32_t surface = 70)
{
    TerrainSample column;
    column.baseBiome = kind;
    column.biome = zone;
    column.surfaceHeight = surface;
    return column;
}

// A zone with a track of its own wins over the terrain kind. Night changes the track of plains and
// river, while forest and beach keep theirs, and it needs the feet at y 48 or higher: 48 gives the
// night track and 47.9 gives the plains by day.
TEST(MusicChoice, EveryRowOfTheTable)
{
    struct Case {
        const char* name;
        std::uint8_t kind;
        // Sits beside kind with the same type, so the order in a row matters: kind first, then
        // zone.
        std::uint8_t zone;  // the terrain kind itself where no zone lies over it
        float feetY;
        bool night;
        std::uint8_t track;
    };
    using namespace biome;
    const Case cases[] = {
        {"sky islands", kPlains, kFloatingSkyIslands, 71, false, audio::kTrackSky},
        {"cloud highlands", kMountains, kCloudHighlands, 71, false, audio::kTrackSky},
        {"celestial glade", kForest, kCelestialGlade, 71, false, audio::kTrackSky},
        {"volcanic ridge", kMountains, kVolcanicRidge, 71, false, audio::kTrackVolcanic},
        {"infernal core", kDesert, kInfernalCore, 71, false, audio::kTrackVolcanic},
        {"ash wasteland", kDesert, kAshWasteland, 71, false, audio::kTrackVolcanic},
        {"void tear", kPlains, kVoidTearWastes, 71, false, audio::kTrackVoid},
        {"world's edge", kPlains, kWorldsEdge, 71, false, audio::kTrackVoid},
        {"shadowblight", kForest, kShadowblight, 71, false, audio::kTrackVoid},
        {"titans' graveyard", kPlains, kTitansGraveyard, 71, false, audio::kTrackVoid},
        {"fungal canopy", kJungle, kFungalCanopy, 71, false, audio::kTrackMystic},
        {"crystal spires", kForest, kCrystalSpireForest, 71, false, audio::kTrackMystic},
        {"mystic oasis", kDesert, kMysticOasis, 71, false, audio::kTrackMystic},
        {"bamboo sanctuary", kJungle, kBambooSanctuary, 71, false, audio::kTrackMystic},
        {"toxic bog", kSwamp, kToxicBog, 71, false, audio::kTrackSwamp},
        {"darkwood mire", kSwamp, kDarkwoodMire, 71, false, audio::kTrackSwamp},
        {"primordial forest", kJungle, kPrimordialForest, 71, false, audio::kTrackJungle},
        {"mangrove bayou", kSwamp, kMangroveBayou, 71, false, audio::kTrackJungle},
        {"blue glacier", kSnowy, kBlueGlacier, 71, false, audio::kTrackSnow},
        {"permafrost", kSnowy, kPermafrostWastes, 71, false, audio::kTrackSnow},
        {"pine taiga", kForest, kPineTaiga, 71, false, audio::kTrackTaiga},
        {"autumn grove", kForest, kAutumnGrove, 71, false, audio::kTrackForest},
        {"clay canyon", kDesert, kClayCanyon, 71, false, audio::kTrackDesert},
        {"windy steppe", kSavanna, kWindySteppe, 71, false, audio::kTrackDesert},
        {"glass desert", kDesert, kGlassDesert, 71, false, audio::kTrackDesert},
        // A zone without a track of its own goes by the terrain kind under it.
        {"flower meadow over plains", kPlains, kFlowerMeadow, 71, false, audio::kTrackPlains},
        {"thunder peaks over mountains", kMountains, kThunderSpirePeaks, 71, false, audio::kTrackMountains},
        {"forest", kForest, kForest, 71, false, audio::kTrackForest},
        {"swamp", kSwamp, kSwamp, 71, false, audio::kTrackSwamp},
        {"mountains", kMountains, kMountains, 71, false, audio::kTrackMountains},
        {"snowy", kSnowy, kSnowy, 71, false, audio::kTrackSnow},
        {"savanna", kSavanna, kSavanna, 71, false, audio::kTrackDesert},
        {"desert", kDesert, kDesert, 71, false, audio::kTrackDesert},
        {"jungle", kJungle, kJungle, 71, false, audio::kTrackJungle},
        {"plains by day", kPlains, kPlains, 71, false, audio::kTrackPlains},
        {"plains at night", kPlains, kPlains, 71, true, audio::kTrackNight},
        {"river at night", kRiver, kRiver, 48, true, audio::kTrackNight},
        {"plains at night low down", kPlains, kPlains, 47.9f, true, audio::kTrackPlains},
        {"forest at night", kForest, kForest, 71, true, audio::kTrackForest},
        {"ocean", kOcean, kOcean, 71, false, audio::kTrackOcean},
        {"beach", kBeach, kBeach, 71, true, audio::kTrackOcean},
        {"deep ocean over plains", kPlains, kDeepOcean, 71, false, audio::kTrackOcean},
        {"abyssal trench", kOcean, kAbyssalTrench, 71, false, audio::kTrackOcean},
    };
    // No surface is passed, so it is 70 for every row. The lowest feet, at 47.9, are 22 blocks
    // under it but still above the y 44 where the caves begin, so the cave rule stays out of this
    // table.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseBiomeTrack(Column(c.kind, c.zone), c.feetY, c.night), c.track) << c.name;
}

// The caves need the feet under y 44 and also well below the surface. At exactly 44 under a
// surface of 70 the plains still play, and so they do at 42 under a surface of 46. The volcanic
// row at 43.9 shows the cave rule coming before a zone's own track.
TEST(MusicChoice, BelowTheGroundThePlayerHearsTheCavesButNotUnderTheSea)
{
    struct Case {
        const char* name;
        std::uint8_t kind;
        std::uint8_t zone;
        std::int32_t surface;
        float feetY;
        std::uint8_t track;
    };
    using namespace biome;
    // The last three rows lie 20 blocks under the sea bed and keep the ocean track. Two of them
    // have plains as their kind, so a sea zone alone is enough.
    const Case cases[] = {
        {"deep under plains", kPlains, kPlains, 70, 30, audio::kTrackCaves},
        {"under a zone with its own track", kMountains, kVolcanicRidge, 90, 43.9f, audio::kTrackCaves},
        {"under the beach", kBeach, kBeach, 70, 30, audio::kTrackCaves},
        {"at y 44", kPlains, kPlains, 70, 44, audio::kTrackPlains},
        {"only 4 below the surface", kPlains, kPlains, 46, 42, audio::kTrackPlains},
        {"under the ocean", kOcean, kOcean, 40, 20, audio::kTrackOcean},
        {"under the deep ocean", kPlains, kDeepOcean, 40, 20, audio::kTrackOcean},
        {"under the trench", kPlains, kAbyssalTrench, 40, 20, audio::kTrackOcean},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseBiomeTrack(Column(c.kind, c.zone, c.surface), c.feetY, false), c.track) << c.name;
}

}  // namespace
