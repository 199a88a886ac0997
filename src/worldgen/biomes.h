/*
 * Gives each biome of generated terrain a fixed number, 0 to 39 without a gap, so that the ids can
 * index a table directly, as ZoneFactor does with its biome bonuses.
 */
#pragma once

#include "content/biome_names.h"

// The ids of the 40 biomes of generated terrain; their names are in content/biome_names.h.

namespace biome {
inline constexpr BiomeId kOcean = 0;
inline constexpr BiomeId kBeach = 1;
inline constexpr BiomeId kPlains = 2;
inline constexpr BiomeId kForest = 3;
inline constexpr BiomeId kSwamp = 4;
inline constexpr BiomeId kMountains = 5;
inline constexpr BiomeId kSnowy = 6;
inline constexpr BiomeId kRiver = 7;
inline constexpr BiomeId kSavanna = 8;
inline constexpr BiomeId kDesert = 9;
inline constexpr BiomeId kJungle = 10;
inline constexpr BiomeId kFlowerMeadow = 11;
inline constexpr BiomeId kAutumnGrove = 12;
inline constexpr BiomeId kPineTaiga = 13;
inline constexpr BiomeId kClayCanyon = 14;
inline constexpr BiomeId kBambooSanctuary = 15;
inline constexpr BiomeId kWindySteppe = 16;
inline constexpr BiomeId kMangroveBayou = 17;
// The numbers follow no grouping by terrain: ocean is 0, river 7 and deep ocean 18. A test for a
// family of biomes has to name its members instead of comparing a range.
inline constexpr BiomeId kDeepOcean = 18;
inline constexpr BiomeId kFungalCanopy = 19;
inline constexpr BiomeId kBlueGlacier = 20;
inline constexpr BiomeId kVolcanicRidge = 21;
inline constexpr BiomeId kDarkwoodMire = 22;
inline constexpr BiomeId kMysticOasis = 23;
inline constexpr BiomeId kCloudHighlands = 24;
inline constexpr BiomeId kToxicBog = 25;
inline constexpr BiomeId kAshWasteland = 26;
inline constexpr BiomeId kPrimordialForest = 27;
inline constexpr BiomeId kPermafrostWastes = 28;
inline constexpr BiomeId kCrystalSpireForest = 29;
inline constexpr BiomeId kAbyssalTrench = 30;
inline constexpr BiomeId kShadowblight = 31;
inline constexpr BiomeId kCelestialGlade = 32;
inline constexpr BiomeId kInfernalCore = 33;
inline constexpr BiomeId kVoidTearWastes = 34;
inline constexpr BiomeId kThunderSpirePeaks = 35;
inline constexpr BiomeId kTitansGraveyard = 36;
inline constexpr BiomeId kFloatingSkyIslands = 37;
inline constexpr BiomeId kGlassDesert = 38;
// The highest id, so the next free one is 40. Renumbering an existing biome would make tables
// indexed by id give it another biome's entry.
inline constexpr BiomeId kWorldsEdge = 39;
}  // namespace biome
