// What the cheat commands and the evolution command reach in the session besides the
// command context: the blocks, the creatures and their species, the fire, the hand-over of
// items, the body, its vitals, the clock, the weather and the personal creative switch.
// The frame builds it (CheatWorldOf) and hands it to the commands through the context.
#pragma once

#include <cstdint>
#include <vector>

#include "session/play/loot/item_hand_over.h"
#include "session/play/progression/progression_world.h"

struct FireSimulation;
struct PhysicsBody;
struct SessionPanelKeys;
struct World;
struct WorldClock;
enum class WeatherMode : std::uint8_t;
namespace creatures {
class CreatureWorld;
}  // namespace creatures
namespace game {
struct CombatStats;
struct CreatureSpecies;
struct RarityRules;
struct Vitals;
}  // namespace game

struct CheatWorld {
    World* world = nullptr;                          // null before the world opens
    creatures::CreatureWorld* creatures = nullptr;   // null before the player is placed
    const std::vector<game::CreatureSpecies>* species = nullptr;  // null without models
    FireSimulation& fire;
    ItemHandOver handOver;  // where /dar puts what it gives
    const game::RarityRules& rarity;
    std::uint32_t& random;  // the session's draw, for rolled affixes
    PhysicsBody& body;      // its velocity and flying flag; the position is the context's
    game::CombatStats& combat;
    game::Vitals& vitals;
    WorldClock& clock;
    WeatherMode& weatherMode;
    float& weatherLabelTimer;  // the HUD shows the weather's name while it runs
    bool& personalCreative;    // a joined operator's own creative mode
    ProgressionWorld progression;  // the evolution steps
    SessionPanelKeys& keys;        // the evolution ceremony's clock
};
