// The boss behaviour kinds (a species' `anim.dungeon`) and the attack ids that the walking
// bosses' step, their reactions and the weighing of blows name, with the one question they all
// ask of the running attack.
#pragma once

#include <cstdint>

#include "creatures/world/creature_record.h"

namespace game {

namespace boss_kinds {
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
inline constexpr std::uint8_t kStunned = 6;  // the internal stunned state, no entry of its own
inline constexpr std::uint8_t kDodge = 10;
inline constexpr std::uint8_t kStalk = 11;
inline constexpr std::uint8_t kAwaken = 28;
inline constexpr std::uint8_t kSmash = 29;
inline constexpr std::uint8_t kExhaust = 34;
inline constexpr std::uint8_t kCollapse = 45;
inline constexpr std::uint8_t kMist = 53;
inline constexpr std::uint8_t kLurk = 54;
inline constexpr std::uint8_t kJaw = 55;
inline constexpr std::uint8_t kHarpoon = 56;
inline constexpr std::uint8_t kBreakout = 57;
inline constexpr std::uint8_t kTailLash = 58;
inline constexpr std::uint8_t kOverheat = 61;
inline constexpr std::uint8_t kRam = 62;
inline constexpr std::uint8_t kCloud = 71;
inline constexpr std::uint8_t kThrow = 79;
inline constexpr std::uint8_t kFlock = 99;
inline constexpr std::uint8_t kBrokenFlight = 101;
inline constexpr std::uint8_t kCausticAsh = 103;
inline constexpr std::uint8_t kToll = 108;
inline constexpr std::uint8_t kTempo = 110;
inline constexpr std::uint8_t kCounterNote = 111;
inline constexpr std::uint8_t kSacrifice = 114;
inline constexpr std::uint8_t kRedCore = 115;
inline constexpr std::uint8_t kStatuePose = 117;
inline constexpr std::uint8_t kDrillCharge = 120;
inline constexpr std::uint8_t kExcavate = 121;
inline constexpr std::uint8_t kRingBite = 128;
inline constexpr std::uint8_t kRebirth = 129;
inline constexpr std::uint8_t kWallClimb = 130;
inline constexpr std::uint8_t kRockRain = 131;
inline constexpr std::uint8_t kMagmaCharge = 144;
inline constexpr std::uint8_t kVoidGrasp = 145;
inline constexpr std::uint8_t kTearArena = 147;
inline constexpr std::uint8_t kRemake = 158;
inline constexpr std::uint8_t kAlphaStone = 160;
inline constexpr std::uint8_t kVoidWeave = 163;
}  // namespace boss_moves

// The boss runs the attack and stands in one of its steps first .. last.
inline bool InAttackSteps(const creatures::Creature& boss, std::uint8_t move, std::uint8_t first, std::uint8_t last)
{
    return boss.attackId == move && boss.attackStep >= first && boss.attackStep <= last;
}

}  // namespace game
