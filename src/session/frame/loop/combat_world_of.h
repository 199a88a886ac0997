// The frame's side of the combat and hits rooms: the records a hit, a kill's reward, the
// player's experience or a creature's blow may read and change, gathered from the whole
// session for one use.
#pragma once

#include "session/play/combat/combat_context.h"
#include "session/play/combat/player_damage.h"
#include "session/play/hits/creature_hits.h"
#include "session/play/weapons/charged_staff.h"
#include "session/play/weapons/weapon_values.h"

struct GameSession;

CombatWorld CombatWorldOf(GameSession& session);

// The hits on the player of this step with what they touch.
PlayerHitWorld PlayerHitWorldOf(GameSession& session);

// The local player's attack factors as the session stands.
PlayerAttackFactors SessionAttackFactors(const GameSession& session);

// The held item as the hand uses it (null: nothing usable is held).
const game::ItemDefinition* SessionUsableHeldItem(const GameSession& session);

// What the charged staff reads of this frame.
StaffFrame StaffFrameOf(const GameSession& session);
