#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/state/block_queries/mining_hits.h"

// The player's hand between frames: what the controls asked for this frame, and the
// cooldowns and half-mined block that carry over from one frame to the next.

// The controls of one frame as plain values, so the hand can be driven without a window.
struct HandInput {
    bool attackHeld = false;    // the attack binding is down
    bool useHeld = false;       // the use binding is down
    bool placePressed = false;  // the place binding was pressed this frame
    bool useTaken = false;      // an earlier use of the press took it
};

struct SessionHand {
    HandInput input;
    float attackCooldown = 0.0f;  // seconds until the next strike
    float mineCooldown = 0.0f;    // seconds until the next mining hit
    float hintCooldown = 0.0f;    // seconds until the next refusal hint may show
    bool struckThisFrame = false;
    bool harvestLatch = false;    // one press harvests at most once
    // A binding pressed while a panel, a dialog or the pause menu had the pointer stays
    // theirs until it is let go, so the hand does not act when they close mid-press.
    bool attackKeptByPanel = false;
    bool useKeptByPanel = false;
    MiningHitState mining;        // the hits landed on the block being worked
};

// Hints show at most once in this many seconds.
inline constexpr float kHintSeconds = 3.0f;

// Once per frame before the attack: the cooldowns run down, a half-mined block left
// alone past its idle limit is forgotten, and the harvest latch opens when attack is up.
void AgeHand(SessionHand& hand, float frameSeconds);
