/*
 * Ages the hand's timers by one frame; mining and attack cooldowns stop once at or below zero, the
 * hint's keeps falling.
 */
#include "session/state/input/hand_state.h"

void AgeHand(SessionHand& hand, float frameSeconds)
{
    hand.struckThisFrame = false;
    if (hand.mineCooldown > 0.0f) hand.mineCooldown -= frameSeconds;
    if (hand.attackCooldown > 0.0f) hand.attackCooldown -= frameSeconds;
    hand.hintCooldown -= frameSeconds;
    AgeMiningHits(hand.mining, frameSeconds);
    if (!hand.input.attackHeld) hand.harvestLatch = false;
}
