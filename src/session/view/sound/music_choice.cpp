/*
 * Picks one music track from a terrain column, the height of the feet and whether it is night. The
 * tests run from the most specific to the most general and the first that applies decides: caves,
 * the zone biome's own track, the sea, the terrain kind, and last the day or night track of open
 * land. It keeps no state, so equal input gives the same track.
 */
#include "session/view/sound/music_choice.h"

#include <array>

#include "audio/sound_types.h"
#include "world/column_source.h"
#include "worldgen/biomes.h"

namespace {

// One row pairs a zone biome with its track. The table is searched from the top, so a repeated
// biome would use its first row.
struct BiomeTrack {
    std::uint8_t biome;
    std::uint8_t track;
};

// The zone biomes that have a track of their own.
constexpr std::array<BiomeTrack, 25> kBiomeTracks = {{
    {biome::kFloatingSkyIslands, audio::kTrackSky},  {biome::kCloudHighlands, audio::kTrackSky},
    {biome::kCelestialGlade, audio::kTrackSky},      {biome::kVolcanicRidge, audio::kTrackVolcanic},
    {biome::kInfernalCore, audio::kTrackVolcanic},   {biome::kAshWasteland, audio::kTrackVolcanic},
    {biome::kVoidTearWastes, audio::kTrackVoid},     {biome::kWorldsEdge, audio::kTrackVoid},
    {biome::kShadowblight, audio::kTrackVoid},       {biome::kTitansGraveyard, audio::kTrackVoid},
    {biome::kFungalCanopy, audio::kTrackMystic},     {biome::kCrystalSpireForest, audio::kTrackMystic},
    {biome::kMysticOasis, audio::kTrackMystic},      {biome::kBambooSanctuary, audio::kTrackMystic},
    {biome::kToxicBog, audio::kTrackSwamp},          {biome::kDarkwoodMire, audio::kTrackSwamp},
    {biome::kPrimordialForest, audio::kTrackJungle}, {biome::kMangroveBayou, audio::kTrackJungle},
    {biome::kBlueGlacier, audio::kTrackSnow},        {biome::kPermafrostWastes, audio::kTrackSnow},
    {biome::kPineTaiga, audio::kTrackTaiga},         {biome::kAutumnGrove, audio::kTrackForest},
    {biome::kClayCanyon, audio::kTrackDesert},       {biome::kWindySteppe, audio::kTrackDesert},
    {biome::kGlassDesert, audio::kTrackDesert},
}};

// Open land: the plains by day, the night track on the surface after dark.
constexpr std::uint8_t kOpenLand = audio::kTrackSilence;

// By terrain kind 0..10 (the base biome under any zone).
constexpr std::array<std::uint8_t, 11> kKindTracks = {
    audio::kTrackOcean,      // 0 ocean
    audio::kTrackOcean,      // 1 beach
    kOpenLand,               // 2 plains
    audio::kTrackForest,     // 3 forest
    audio::kTrackSwamp,      // 4 swamp
    audio::kTrackMountains,  // 5 mountains
    audio::kTrackSnow,       // 6 snowy
    kOpenLand,               // 7 river
    audio::kTrackDesert,     // 8 savanna
    audio::kTrackDesert,     // 9 desert
    audio::kTrackJungle,     // 10 jungle
};

}  // namespace

// These two biomes have no row in kBiomeTracks; they are kept out of the caves test and sent to
// the ocean track by this check instead.
bool IsDeepSeaBiome(std::uint8_t id) { return id == biome::kDeepOcean || id == biome::kAbyssalTrench; }

std::uint8_t ChooseBiomeTrack(const TerrainSample& column, float feetY, bool night)
{
    const std::uint8_t kind = column.baseBiome;
    // Both depth limits must hold. With the surface at 60 the feet must be below 44, not just
    // below 56; with the surface at 46 they must be below 42. Sea columns are excluded, so diving
    // deep does not start the cave music.
    const bool underground = feetY < static_cast<float>(column.surfaceHeight) - kCavesBelowSurfaceBlocks &&
                             feetY < kCavesBelowY && kind != biome::kOcean && !IsDeepSeaBiome(column.biome);
    if (underground)
        return audio::kTrackCaves;
    // A match ends the choice, so night makes no difference in a zone with its own track.
    for (const BiomeTrack& row : kBiomeTracks) {
        if (row.biome == column.biome)
            return row.track;
    }
    // The size test guards the array lookup that follows: a kind of 11 or more gets the ocean
    // track instead of reading past the table.
    if (kind >= kKindTracks.size() || IsDeepSeaBiome(column.biome))
        return audio::kTrackOcean;
    const std::uint8_t track = kKindTracks[kind];
    // kOpenLand only marks the plains and river entries as undecided; the silence track it is made
    // of is not returned for them.
    if (track != kOpenLand)
        return track;
    // After dark the feet must be at 48 or higher for the night track; lower open ground keeps the
    // plains track.
    return night && feetY >= kNightMusicFromY ? audio::kTrackNight : audio::kTrackPlains;
}
