// The boss behaviour kinds (a species' `anim.dungeon`) and every boss attack id, named after
// its move in the species files, with the one question the boss code asks of the running
// attack. The scripts, looks and effects all take their attack ids from here.
#pragma once

#include <cstdint>

#include "creatures/world/creature_record.h"

namespace game {

namespace boss_kinds {
// The kinds run from 1 to 30 without a gap, and 0 names no boss. Species data carries these
// numbers in `anim.dungeon`, so giving a kind another value here would bind existing species to a
// different boss. Add a new kind after the last one instead of renumbering.
inline constexpr std::uint8_t kTorvald = 1;
inline constexpr std::uint8_t kGriknash = 2;
inline constexpr std::uint8_t kVanDerMeer = 3;
inline constexpr std::uint8_t kEscila = 4;
inline constexpr std::uint8_t kGolemSupervisor = 5;
inline constexpr std::uint8_t kExcavadora = 6;
inline constexpr std::uint8_t kGorgona = 7;
inline constexpr std::uint8_t kMorkath = 8;
inline constexpr std::uint8_t kAkhenSun = 9;
inline constexpr std::uint8_t kReyTriton = 10;
inline constexpr std::uint8_t kKukulcan = 11;
inline constexpr std::uint8_t kHrimfaxi = 12;
inline constexpr std::uint8_t kVulcanus = 13;
inline constexpr std::uint8_t kMorrigan = 14;
inline constexpr std::uint8_t kVorgrath = 15;
inline constexpr std::uint8_t kLeviatan = 16;
inline constexpr std::uint8_t kCarillon = 17;
inline constexpr std::uint8_t kKharra = 18;
inline constexpr std::uint8_t kPoseidon = 19;
inline constexpr std::uint8_t kReyEnano = 20;
inline constexpr std::uint8_t kZephyros = 21;
inline constexpr std::uint8_t kOuroboros = 22;
inline constexpr std::uint8_t kKarybdis = 23;
inline constexpr std::uint8_t kThorkael = 24;
inline constexpr std::uint8_t kAnkhor = 25;
inline constexpr std::uint8_t kBehemoth = 26;
inline constexpr std::uint8_t kAethelgard = 27;
inline constexpr std::uint8_t kKraken = 28;
inline constexpr std::uint8_t kGolemOrigen = 29;
inline constexpr std::uint8_t kDemiurgo = 30;
}  // namespace boss_kinds

namespace boss_moves {
// Moves have a number space of their own that overlaps the kinds: 1 is both kTorvald and kSwipe.
// Both are plain std::uint8_t, so the compiler accepts one in place of the other, and only the
// namespace name at the point of use shows which is meant.
inline constexpr std::uint8_t kSwipe = 1;
inline constexpr std::uint8_t kDoubleSwipe = 2;
// Ids are compared for equality and form no families. A question about kCharge is false while
// kDrillCharge (120) or kMagmaCharge (144) runs, so code meant for several charges has to name
// each of them.
inline constexpr std::uint8_t kCharge = 3;
inline constexpr std::uint8_t kSlam = 4;
inline constexpr std::uint8_t kRoar = 5;
inline constexpr std::uint8_t kStunned = 6;  // the internal stunned state, no entry of its own
inline constexpr std::uint8_t kPounce = 7;
inline constexpr std::uint8_t kBreath = 8;
inline constexpr std::uint8_t kHowl = 9;
inline constexpr std::uint8_t kDodge = 10;
inline constexpr std::uint8_t kStalk = 11;
inline constexpr std::uint8_t kFrostHowl = 12;
inline constexpr std::uint8_t kSoar = 13;
inline constexpr std::uint8_t kDive = 14;
inline constexpr std::uint8_t kGrab = 15;
inline constexpr std::uint8_t kGale = 16;
inline constexpr std::uint8_t kLightning = 17;
inline constexpr std::uint8_t kTempest = 18;
inline constexpr std::uint8_t kPerch = 19;
inline constexpr std::uint8_t kCrawl = 20;
inline constexpr std::uint8_t kBurrow = 21;
inline constexpr std::uint8_t kBite = 22;
inline constexpr std::uint8_t kCoil = 23;
inline constexpr std::uint8_t kLash = 24;
inline constexpr std::uint8_t kSpit = 25;
inline constexpr std::uint8_t kEmerge = 26;
inline constexpr std::uint8_t kRest = 27;
inline constexpr std::uint8_t kAwaken = 28;
inline constexpr std::uint8_t kSmash = 29;
inline constexpr std::uint8_t kSweep = 30;
inline constexpr std::uint8_t kStomp = 31;
inline constexpr std::uint8_t kBoulder = 32;
inline constexpr std::uint8_t kSpikes = 33;
inline constexpr std::uint8_t kExhaust = 34;
// The numbers step from 34 to 36, and 35 names no move. The highest id is therefore 165 while
// there are 164 names, so a table indexed by id needs 166 places, counting 0, and can't be sized
// by the number of moves.
inline constexpr std::uint8_t kFireBreath = 36;
inline constexpr std::uint8_t kStrafe = 37;
inline constexpr std::uint8_t kLand = 38;
inline constexpr std::uint8_t kTakeoff = 39;
inline constexpr std::uint8_t kTailWhip = 40;
inline constexpr std::uint8_t kGeysers = 41;
inline constexpr std::uint8_t kSnap = 42;
inline constexpr std::uint8_t kCauldron = 43;
inline constexpr std::uint8_t kMuster = 44;
inline constexpr std::uint8_t kCollapse = 45;
inline constexpr std::uint8_t kRush = 46;
inline constexpr std::uint8_t kCaveIn = 47;
inline constexpr std::uint8_t kBomb = 48;
// This and the next two ids, 49 to 51, have the same values as the effect numbers the behemoth's
// scripts pass to BossHitPlayer. Those are effects and not moves, so the two must not be swapped
// or merged.
inline constexpr std::uint8_t kSabre = 49;
inline constexpr std::uint8_t kHook = 50;
inline constexpr std::uint8_t kCannons = 51;
inline constexpr std::uint8_t kWhirlpools = 52;
inline constexpr std::uint8_t kMist = 53;
inline constexpr std::uint8_t kLurk = 54;
inline constexpr std::uint8_t kJaw = 55;
inline constexpr std::uint8_t kHarpoon = 56;
inline constexpr std::uint8_t kBreakout = 57;
inline constexpr std::uint8_t kTailLash = 58;
inline constexpr std::uint8_t kPickaxe = 59;
inline constexpr std::uint8_t kMinecart = 60;
inline constexpr std::uint8_t kOverheat = 61;
inline constexpr std::uint8_t kRam = 62;
inline constexpr std::uint8_t kSteam = 63;
inline constexpr std::uint8_t kFrenzy = 64;
inline constexpr std::uint8_t kClaws = 65;
inline constexpr std::uint8_t kGaze = 66;
inline constexpr std::uint8_t kSerpents = 67;
inline constexpr std::uint8_t kSong = 68;
inline constexpr std::uint8_t kOrbs = 69;
inline constexpr std::uint8_t kMudHands = 70;
inline constexpr std::uint8_t kCloud = 71;
inline constexpr std::uint8_t kDrain = 72;
inline constexpr std::uint8_t kKhopesh = 73;
inline constexpr std::uint8_t kSunbeam = 74;
inline constexpr std::uint8_t kWraps = 75;
inline constexpr std::uint8_t kSandstorm = 76;
inline constexpr std::uint8_t kScarabs = 77;
inline constexpr std::uint8_t kTrident = 78;
inline constexpr std::uint8_t kThrow = 79;
inline constexpr std::uint8_t kCurrent = 80;
inline constexpr std::uint8_t kTidalWave = 81;
inline constexpr std::uint8_t kFang = 82;
inline constexpr std::uint8_t kFlyby = 83;
inline constexpr std::uint8_t kAcid = 84;
inline constexpr std::uint8_t kSpiral = 85;
inline constexpr std::uint8_t kTusks = 86;
inline constexpr std::uint8_t kTrunk = 87;
inline constexpr std::uint8_t kFrostBlow = 88;
inline constexpr std::uint8_t kShakeOff = 89;
inline constexpr std::uint8_t kStampede = 90;
inline constexpr std::uint8_t kHammer = 91;
inline constexpr std::uint8_t kAnvil = 92;
inline constexpr std::uint8_t kVent = 93;
inline constexpr std::uint8_t kColumns = 94;
inline constexpr std::uint8_t kLava = 95;
inline constexpr std::uint8_t kScythe = 96;
inline constexpr std::uint8_t kCrows = 97;
inline constexpr std::uint8_t kBloodMark = 98;
inline constexpr std::uint8_t kFlock = 99;
inline constexpr std::uint8_t kBoneBite = 100;
inline constexpr std::uint8_t kBrokenFlight = 101;
inline constexpr std::uint8_t kBoneWalls = 102;
inline constexpr std::uint8_t kCausticAsh = 103;
inline constexpr std::uint8_t kSonar = 104;
inline constexpr std::uint8_t kAbyssBite = 105;
inline constexpr std::uint8_t kShards = 106;
inline constexpr std::uint8_t kSwallow = 107;
// The bell's script finds the steps of kToll, kAmethystStaff and kTempo by these ids, through its
// table of attacks. A new move for the bell needs a row there as well as an id here.
inline constexpr std::uint8_t kToll = 108;
inline constexpr std::uint8_t kAmethystStaff = 109;
inline constexpr std::uint8_t kTempo = 110;
// Has no row among the bell's stepped attacks. TollWindUp looks its entry up by this id and uses
// just the `seconds`, to keep the toll's wave step going while the bell rings. A species without
// the entry is accepted and rings for 0 seconds.
inline constexpr std::uint8_t kCounterNote = 111;
inline constexpr std::uint8_t kBloodOrbs = 112;
inline constexpr std::uint8_t kBloodCircle = 113;
inline constexpr std::uint8_t kSacrifice = 114;
inline constexpr std::uint8_t kRedCore = 115;
inline constexpr std::uint8_t kSolarTrident = 116;
inline constexpr std::uint8_t kStatuePose = 117;
inline constexpr std::uint8_t kGoldenRays = 118;
inline constexpr std::uint8_t kCrushingWhirlpools = 119;
inline constexpr std::uint8_t kDrillCharge = 120;
inline constexpr std::uint8_t kExcavate = 121;
inline constexpr std::uint8_t kShrapnel = 122;
inline constexpr std::uint8_t kSeismicWaves = 123;
inline constexpr std::uint8_t kCelestialArc = 124;
inline constexpr std::uint8_t kGravityWell = 125;
inline constexpr std::uint8_t kTwinTornadoes = 126;
inline constexpr std::uint8_t kMeteorRain = 127;
inline constexpr std::uint8_t kRingBite = 128;
inline constexpr std::uint8_t kRebirth = 129;
inline constexpr std::uint8_t kWallClimb = 130;
inline constexpr std::uint8_t kRockRain = 131;
inline constexpr std::uint8_t kNeckLash = 132;
inline constexpr std::uint8_t kGulpSpit = 133;
inline constexpr std::uint8_t kMaelstrom = 134;
inline constexpr std::uint8_t kCrownBolts = 135;
inline constexpr std::uint8_t kHalberdStorm = 136;
inline constexpr std::uint8_t kLightningStep = 137;
inline constexpr std::uint8_t kTeslaCoils = 138;
inline constexpr std::uint8_t kPlasmaJavelins = 139;
inline constexpr std::uint8_t kMagmaFists = 140;
inline constexpr std::uint8_t kHeartbeat = 141;
inline constexpr std::uint8_t kBasaltRise = 142;
inline constexpr std::uint8_t kLavaFissures = 143;
// The attacks share the boss's scratch fields and each gives them its own meaning. Under this move
// `attackTally` is the nearest distance to a player, as it is for the staff's crystals; under
// kVoidGrasp it counts down to the next bite. Code that reads such a field has to know which
// attack is running first.
inline constexpr std::uint8_t kMagmaCharge = 144;
inline constexpr std::uint8_t kVoidGrasp = 145;
// The hit mask covers one colour here and not the whole attack: it is emptied between the two, so
// a player can be hit twice, once in each. In the magma charge and the torn arena one bit lasts
// for the entire run.
inline constexpr std::uint8_t kAntimatter = 146;
inline constexpr std::uint8_t kTearArena = 147;
inline constexpr std::uint8_t kRingRoll = 148;
inline constexpr std::uint8_t kEtherBreath = 149;
inline constexpr std::uint8_t kSupernova = 150;
inline constexpr std::uint8_t kSixWings = 151;
inline constexpr std::uint8_t kDimensionalCollapse = 152;
inline constexpr std::uint8_t kForesight = 153;
inline constexpr std::uint8_t kFourOrigins = 154;
inline constexpr std::uint8_t kEightTentacles = 155;
inline constexpr std::uint8_t kPlasmaWater = 156;
inline constexpr std::uint8_t kOriginFists = 157;
inline constexpr std::uint8_t kRemake = 158;
inline constexpr std::uint8_t kElementShift = 159;
inline constexpr std::uint8_t kAlphaStone = 160;
inline constexpr std::uint8_t kGenesisSword = 161;
inline constexpr std::uint8_t kBlueprint = 162;
inline constexpr std::uint8_t kVoidWeave = 163;
inline constexpr std::uint8_t kDivineFury = 164;
// The highest id in use, so the next free one is 166. The type ends at 255: a constant written as
// 256 would become 0, which names no move.
inline constexpr std::uint8_t kMagnet = 165;
}  // namespace boss_moves

// The boss runs the attack and stands in one of its steps first .. last.
inline bool InAttackSteps(const creatures::Creature& boss, std::uint8_t move, std::uint8_t first, std::uint8_t last)
{
    // Both ends are included, so first equal to last asks about a single step, and first above
    // last is always false. The id has to be part of the question because step numbers repeat
    // between attacks: step 1 is the first colour of the antimatter and also the staff's crystals.
    // For the antimatter, 1 .. 2 covers both colours.
    return boss.attackId == move && boss.attackStep >= first && boss.attackStep <= last;
}

}  // namespace game
