#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/fishing_catch.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

// The rod: charge a cast with the attack key, throw the float into water (or magma with a
// lava rod), wait for the bite, strike with the use key inside its window, then hold the
// use key to keep the catch bar on the fish until it is landed, escapes or the line breaks.

enum FishingStage : std::uint8_t {
    kFishingIdle = 0,
    kFishingCharging = 1,
    kFishingFlying = 2,
    kFishingWaiting = 3,
    kFishingBite = 4,
    kFishingFight = 5,
};

struct FishingState {
    std::uint8_t state = kFishingIdle;
    float charge = 0.0f;  // 0..1
    float timer = 0.0f;   // to the bite (waiting) or left of the bite window
    float flightTime = 0.0f;
    float bobOffset = 0.0f;
    Vector3 floatPos;
    Vector3 floatVel;
    game::FishingSpot context;
    std::int32_t fishIndex = -1;  // -1: treasure, junk or nothing
    game::CatchEntry loot{game::kNoItem, 0.0f, 1};
    game::FishFight fight;
    std::uint16_t rodItem = game::kNoItem;
    bool rodAttackWasHeld = false;
    bool rodUseWasHeld = false;
    float surfaceY = 0.0f;      // the top of the liquid the float lies on
    float baitBite = 0.0f;      // of the chosen bait, 0 without one
    std::uint32_t random = 1u;  // the session's draws, seeded at session start
};

// What the frame knows about the player and the keys.
struct FishingFrame {
    bool attackHeld = false;
    bool useHeld = false;
    bool panelOpen = false;
    bool stallOpen = false;
    bool alive = true;
    std::uint16_t heldItem = game::kNoItem;
    Vector3 lineStart;  // the rod tip, or 0.8 ahead of the eye
    Vector3 view{0.0f, 0.0f, 1.0f};
    Vector3 player;
    float dt = 0.0f;
    double sessionTime = 0.0;
    float hour = 12.0f;
    bool raining = false;
    std::string useKeyName = "el clic derecho";
};

// The world as the float sees it.
struct FishingPlace {
    std::function<BlockId(std::int32_t x, std::int32_t y, std::int32_t z)> block;
    // The two biome names of a column.
    std::function<void(std::int32_t x, std::int32_t z, std::string& biome, std::string& second)> biomes;
};

// A burst of particles at the float (lava: magma-coloured), and the ring it makes on the
// surface of the liquid it lies on.
struct FishingSplash {
    Vector3 at;
    std::uint32_t count = 0;
    bool lava = false;
    float surfaceY = 0.0f;
    bool onMagma = false;
    float strength = 0.0f;  // 0: a small ring without droplets
};

struct FishingSound {
    std::uint16_t id = 0;
    Vector3 at;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool positioned = true;
};

// What a frame of fishing asks the session to do.
struct FishingOutcome {
    std::vector<std::string> messages;
    std::vector<game::CatchEntry> given;     // items to give (GiveItemOrDrop)
    std::vector<game::CatchEntry> fishGoals;  // "fish" goal counts
    std::uint16_t takeBait = game::kNoItem;   // one item of it leaves the inventory
    std::uint64_t xp = 0;
    std::vector<FishingSplash> splashes;
    std::vector<FishingSound> sounds;
};

// What the state machine reads besides the frame.
struct FishingBook {
    const game::FishingSet& set;
    const game::ItemRegistry& items;
    const game::Inventory& inventory;
};

// True when the item is a fishing rod.
bool IsRod(const game::ItemDefinition* item);

// One frame of fishing. Ends silently when the rod leaves the hand, the player dies, a panel
// opens while charging, or the float lies farther than castMax + 12 from the player.
void StepFishing(FishingState& fishing, const FishingFrame& frame, const FishingPlace& place, const FishingBook& book,
                 FishingOutcome& out);
