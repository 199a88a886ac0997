/*
 * Holds the fixed data of the critter species 0 to 47 and picks which one settles at a place.
 * ChooseColony splits on night, then the first rule that fits the place uses d2 to select a
 * species, and d3, or at some night places d2 again, to size the colony. The chosen id indexes two
 * parallel tables, one for look and speed and one for the call. Nothing here keeps state, so the
 * same place and draws give the same colony.
 */
#include "creatures/ambient/critter_species.h"

#include <array>

#include "creatures/ambient/critter_field.h"
#include "world/block_ids.h"

namespace creatures {
namespace {

// Biome ids of the world generator that steer the choice.
namespace biome {
constexpr std::uint8_t kBeach = 1;
constexpr std::uint8_t kForest = 3;
constexpr std::uint8_t kSwamp = 4;
constexpr std::uint8_t kMountains = 5;
constexpr std::uint8_t kSnowy = 6;
constexpr std::uint8_t kRiver = 7;
constexpr std::uint8_t kSavanna = 8;
constexpr std::uint8_t kDesert = 9;
constexpr std::uint8_t kJungle = 10;
constexpr std::uint8_t kAutumnGrove = 12;
constexpr std::uint8_t kPineTaiga = 13;
constexpr std::uint8_t kClayCanyon = 14;
constexpr std::uint8_t kBambooSanctuary = 15;
constexpr std::uint8_t kMangroveBayou = 17;
constexpr std::uint8_t kFungalCanopy = 19;
constexpr std::uint8_t kDarkwoodMire = 22;
constexpr std::uint8_t kCloudHighlands = 24;
constexpr std::uint8_t kToxicBog = 25;
constexpr std::uint8_t kPermafrostWastes = 28;
constexpr std::uint8_t kCelestialGlade = 32;
constexpr std::uint8_t kThunderSpirePeaks = 35;
constexpr std::uint8_t kFloatingSkyIslands = 37;
}  // namespace biome

// Sound ids of the audio engine.
namespace sound {
constexpr std::uint16_t kInsectChitter = 43;
constexpr std::uint16_t kInsectSkitter = 44;
constexpr std::uint16_t kInsectBuzz = 45;
constexpr std::uint16_t kBirdChirp = 47;
constexpr std::uint16_t kSeagullCry = 48;
constexpr std::uint16_t kCricketChirp = 49;
constexpr std::uint16_t kFrogCroak = 50;
constexpr std::uint16_t kBatChirp = 51;
}  // namespace sound

// Values are size, speed and restPose in that order. The looks of the species that Crawl, Creep or
// Scurry have a restPose of 0; the others are negative.
constexpr CritterSpeciesLook kTinyBird{0.038f, 2.4f, -0.85f};
constexpr CritterSpeciesLook kBird{0.048f, 2.8f, -0.8f};
constexpr CritterSpeciesLook kSoarer{0.065f, 3.2f, -0.45f};
constexpr CritterSpeciesLook kBigSoarer{0.13f, 2.0f, -0.35f};
constexpr CritterSpeciesLook kHoverer{0.022f, 3.6f, -1.2f};
constexpr CritterSpeciesLook kFlutterer{0.026f, 1.2f, -1.0f};
constexpr CritterSpeciesLook kDarter{0.028f, 3.5f, -0.7f};
constexpr CritterSpeciesLook kAnt{0.014f, 0.9f, 0.0f};
constexpr CritterSpeciesLook kBeetle{0.022f, 0.75f, 0.0f};
constexpr CritterSpeciesLook kSmallBeetle{0.018f, 0.7f, 0.0f};
constexpr CritterSpeciesLook kCrab{0.024f, 0.95f, 0.0f};
constexpr CritterSpeciesLook kScurrier{0.028f, 1.6f, 0.0f};
constexpr CritterSpeciesLook kSnail{0.02f, 0.25f, 0.0f};
constexpr CritterSpeciesLook kCrawler39{0.024f, 0.85f, 0.0f};
constexpr CritterSpeciesLook kDrifter{0.02f, 0.7f, -0.5f};
constexpr CritterSpeciesLook kMoth{0.028f, 1.3f, -0.95f};
constexpr CritterSpeciesLook kBat{0.042f, 3.2f, -1.1f};

// The position in the list is the species id, so inserting an entry would shift the look of every
// later id. Id 34 is the third entry of the row marked 32-39 and gets kCrab. Too few entries would
// still compile and leave the tail with size and speed 0.
constexpr std::array<CritterSpeciesLook, kCritterKindCount> kSpecies = {
    kTinyBird,  kBird,      kBird,       kSoarer,     kBird,       kTinyBird,   kBigSoarer,  kTinyBird,   // 0-7
    kSoarer,    kBird,      kBird,       kHoverer,    kHoverer,    kHoverer,    kFlutterer,  kFlutterer,  // 8-15
    kFlutterer, kFlutterer, kFlutterer,  kDarter,     kDarter,     kDarter,     kAnt,        kAnt,        // 16-23
    kAnt,       kAnt,       kBeetle,     kBeetle,     kBeetle,     kBeetle,     kBeetle,     kBeetle,     // 24-31
    kSmallBeetle, kCrab,    kCrab,       kScurrier,   kScurrier,   kScurrier,   kSnail,      kCrawler39,  // 32-39
    kDrifter,   kDrifter,   kDrifter,    kMoth,       kMoth,       kMoth,       kBat,        kBat,        // 40-47
};

// Keeps the default volume of 0, which marks a species as silent.
constexpr CritterCall kSilent{};
constexpr CritterCall kChirp{sound::kBirdChirp, 0, 0.72f, 0.92f, 0.16f, 2.0f, 42.0f, 0.0f, 3.5f, 5.0f};
constexpr CritterCall kGull{sound::kSeagullCry, 0, 0.85f, 0.94f, 0.12f, 3.0f, 50.0f, 0.0f, 4.5f, 5.5f};
// nearOnly equals maximum here and in kAntSkitter and kBeetleCall, tying them to a nearby player;
// the other calls leave it at 0, which sets no such limit.
constexpr CritterCall kBuzz{sound::kInsectBuzz, 0, 0.35f, 1.25f, 0.2f, 1.0f, 16.0f, 16.0f, 3.0f, 3.0f};
constexpr CritterCall kCroak{sound::kFrogCroak, 0, 0.75f, 0.92f, 0.16f, 2.0f, 36.0f, 0.0f, 3.5f, 4.0f};
constexpr CritterCall kAntSkitter{sound::kInsectSkitter, 0, 0.08f, 1.35f, 0.2f, 0.5f, 4.5f, 4.5f, 7.0f, 7.0f};
constexpr CritterCall kBeetleCall{sound::kInsectSkitter, sound::kInsectChitter, 0.25f, 0.95f, 0.2f, 1.0f, 10.0f,
                                  10.0f, 5.0f, 4.0f};
constexpr CritterCall kCricket{sound::kCricketChirp, 0, 0.6f, 0.94f, 0.12f, 1.5f, 32.0f, 0.0f, 2.8f, 3.2f};
constexpr CritterCall kBatCall{sound::kBatChirp, 0, 0.68f, 0.95f, 0.2f, 1.5f, 30.0f, 0.0f, 3.0f, 4.0f};

// Indexed by the same ids as kSpecies, so both tables must change together. The look does not
// decide the call: ids 1 and 2 share kBird, yet 1 calls with kGull and 2 is silent.
constexpr std::array<CritterCall, kCritterKindCount> kCalls = {
    kChirp,  kGull,   kSilent, kSilent, kChirp,  kChirp,  kSilent, kChirp,        // 0-7
    kSilent, kSilent, kChirp,  kBuzz,   kBuzz,   kBuzz,   kSilent, kSilent,       // 8-15
    kSilent, kSilent, kSilent, kBuzz,   kCroak,  kSilent, kAntSkitter, kAntSkitter,  // 16-23
    kAntSkitter, kAntSkitter, kBeetleCall, kBeetleCall, kBeetleCall, kBeetleCall, kBeetleCall, kBeetleCall,  // 24-31
    kSilent, kSilent, kSilent, kSilent, kSilent, kSilent, kSilent, kBeetleCall,   // 32-39
    kCricket, kCricket, kCricket, kSilent, kSilent, kSilent, kBatCall, kBatCall,  // 40-47
};

constexpr std::uint8_t B(CritterBehaviour behaviour) { return static_cast<std::uint8_t>(behaviour); }

// Marks the third draw as used; a rule that sizes its colony without d3 has to clear that flag
// itself, as NightChoice does.
ColonyChoice Pick(std::uint8_t species, CritterBehaviour behaviour, float low, float high, std::uint32_t count)
{
    return {species, B(behaviour), low, high, count, true};
}

bool IsOneOf(std::uint8_t value, std::initializer_list<std::uint8_t> set)
{
    for (std::uint8_t entry : set)
        if (entry == value) return true;
    return false;
}

// A crimson moon overrides every biome rule. The biome rules are tried in order, so a kToxicBog
// place gets species 45 even if its base biome is kSwamp.
ColonyChoice NightChoice(const ColonyPlace& p, std::uint32_t d2, std::uint32_t d3)
{
    using CB = CritterBehaviour;
    if (p.crimsonMoon) {
        if (d2 & 1u) return Pick(47, CB::Swoop, 3.5f, 9.0f, 3 + d3 % 3);
        return Pick(42, CB::Drift, 0.8f, 3.8f, 14 + d3 % 12);
    }
    ColonyChoice choice;
    // The three biome rules below fix the species and take the count from d2, leaving d3
    // untouched. The flag records that one of them matched, so that the draw can be reported as
    // unused.
    bool fromSecondDraw = true;
    if (IsOneOf(p.biome, {biome::kFungalCanopy, biome::kToxicBog}))
        choice = Pick(45, CB::Swoop, 1.0f, 4.5f, 4 + d2 % 5);
    else if (p.baseBiome == biome::kSnowy || p.biome == biome::kPermafrostWastes)
        choice = Pick(9, CB::Perch, 3.0f, 7.0f, 1 + (d2 & 1u));
    else if (p.baseBiome == biome::kSwamp || p.biome == biome::kMangroveBayou)
        choice = Pick(41, CB::Drift, 0.6f, 3.5f, 12 + d2 % 14);
    else
        fromSecondDraw = false;
    if (fromSecondDraw) {
        choice.usesThirdDraw = false;
        return choice;
    }
    // Ordinary nights: d2 = 7 leaves 1 and selects species 43, and d3 = 6 then gives a count of 3
    // + 2 = 5.
    switch (d2 % 3) {
    case 2: return Pick(46, CB::Swoop, 2.5f, 7.0f, 3 + (d3 & 3u));
    case 1: return Pick(43, CB::Flutter, 1.2f, 4.0f, 3 + (d3 & 3u));
    default: return Pick(40, CB::Drift, 0.8f, 3.2f, 12 + d3 % 12);
    }
}

// The first matching group wins and the last switch catches the rest, so the order of the tests is
// part of the result: a wet column in a forest gets shore species, not forest ones. Every branch
// sizes its colony from d3, so usesThirdDraw stays true.
ColonyChoice DayChoice(const ColonyPlace& p, std::uint32_t d2, std::uint32_t d3)
{
    using CB = CritterBehaviour;
    if (p.wet || p.baseBiome == biome::kBeach || p.baseBiome == biome::kRiver) {
        switch (d2 % 3) {
        // Sand changes only the id: 33 and 34 share the kCrab look and are both silent.
        case 2: return Pick(p.surfaceBlock == blocks::kSand ? 34 : 33, CB::Crawl, 0.0f, 0.1f, 4 + (d3 & 3u));
        case 1: return Pick(19, CB::Dart, 0.5f, 2.5f, 4 + (d3 & 3u));
        default: return Pick(1, CB::Perch, 4.0f, 12.0f, 3 + d3 % 3);
        }
    }
    if (IsOneOf(p.biome, {biome::kCloudHighlands, biome::kCelestialGlade, biome::kFloatingSkyIslands})) {
        switch (d2 % 3) {
        case 0: return Pick(6, CB::Soar, 7.0f, 20.0f, 1 + (d3 & 1u));
        case 2: return Pick(10, CB::Perch, 4.0f, 10.0f, 3 + d3 % 3);
        default: return Pick(18, CB::Flutter, 1.0f, 4.0f, 5 + d3 % 5);
        }
    }
    if (p.baseBiome == biome::kForest || IsOneOf(p.biome, {biome::kAutumnGrove, biome::kPineTaiga, biome::kDarkwoodMire})) {
        switch (d2 % 6) {
        case 0: return Pick(0, CB::Perch, 2.5f, 7.5f, 4 + (d3 & 3u));
        case 1: return Pick(4, CB::Perch, 2.0f, 6.0f, 2 + (d3 & 1u));
        case 2: return Pick(2, CB::Perch, 4.0f, 11.0f, 2 + d3 % 3);
        case 3: return Pick(22, CB::Crawl, 0.0f, 0.1f, 10 + (d3 & 7u));
        case 4: return Pick(p.biome == biome::kAutumnGrove ? 29 : 26, CB::Crawl, 0.0f, 0.2f, 3 + d3 % 3);
        default:
            // Rain matters for this one draw alone, when d2 % 6 is 5; the other choices ignore it.
            if (p.raining) return Pick(38, CB::Creep, 0.0f, 0.1f, 3 + d3 % 3);
            return Pick(14, CB::Flutter, 1.0f, 3.5f, 4 + d3 % 5);
        }
    }
    if (p.baseBiome == biome::kJungle || p.biome == biome::kBambooSanctuary) {
        switch (d2 & 3u) {
        case 0: return Pick(12, CB::Hover, 1.0f, 3.5f, 3 + d3 % 3);
        case 1: return Pick(15, CB::Flutter, 1.0f, 4.0f, 4 + d3 % 5);
        case 2: return Pick(36, CB::Scurry, 0.0f, 0.5f, 2 + d3 % 3);
        default: return Pick(23, CB::Crawl, 0.0f, 0.1f, 12 + (d3 & 7u));
        }
    }
    if (IsOneOf(p.baseBiome, {biome::kSavanna, biome::kDesert}) || p.biome == biome::kClayCanyon) {
        switch (d2 & 3u) {
        case 0: return Pick(27, CB::Crawl, 0.0f, 0.2f, 3 + d3 % 3);
        case 1: return Pick(37, CB::Scurry, 0.0f, 0.2f, 3 + d3 % 3);
        case 2: return Pick(24, CB::Crawl, 0.0f, 0.1f, 8 + (d3 & 7u));
        default: return Pick(3, CB::Soar, 8.0f, 22.0f, 1 + (d3 & 1u));
        }
    }
    if (p.baseBiome == biome::kMountains || p.biome == biome::kThunderSpirePeaks) {
        switch (d2 % 3) {
        case 0: return Pick(8, CB::Soar, 8.0f, 22.0f, 1 + (d3 & 1u));
        case 2: return Pick(13, CB::Hover, 1.0f, 3.5f, 2 + d3 % 3);
        default: return Pick(35, CB::Scurry, 0.0f, 0.2f, 3 + d3 % 3);
        }
    }
    // Fallback for places no group above claimed: d2 = 13 leaves 3 and gives species 32.
    switch (d2 % 5) {
    case 0: return Pick(11, CB::Hover, 0.8f, 2.8f, 3 + d3 % 3);
    case 1: return Pick(16, CB::Flutter, 0.8f, 3.2f, 4 + d3 % 5);
    case 2: return Pick(5, CB::Perch, 2.0f, 6.0f, 3 + d3 % 3);
    case 3: return Pick(32, CB::Crawl, 0.0f, 0.3f, 4 + d3 % 5);
    default: return Pick(7, CB::Perch, 2.5f, 7.0f, 4 + (d3 & 3u));
    }
}

}  // namespace

const CritterSpeciesLook& CritterSpeciesOf(std::uint8_t species)
{
    // The tables have static storage, so the returned reference stays valid for the whole run.
    return species < kSpecies.size() ? kSpecies[species] : kSpecies[0];
}

const CritterCall& CritterCallOf(std::uint8_t species)
{
    // An unknown id is silent here, although CritterSpeciesOf gives it the look of species 0,
    // which does have a call.
    return species < kCalls.size() ? kCalls[species] : kSilent;
}

// crimsonMoon is read only on the night path; by day it has no effect.
ColonyChoice ChooseColony(const ColonyPlace& place, std::uint32_t d2, std::uint32_t d3)
{
    return place.night ? NightChoice(place, d2, d3) : DayChoice(place, d2, d3);
}

}  // namespace creatures
