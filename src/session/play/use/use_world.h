#pragma once

#include "session/play/death/graves.h"
#include <optional>

#include "session/play/darkvelk/darkvelk_moves.h"
#include "session/play/uniques/unique_spawning.h"
#include "session/state/dungeons/session_dungeons.h"
#include "session/state/network/shared_world_state.h"
#include "session/play/world_objects/menhir_sharing.h"

// What the use key's rooms read and change in the session (the crosshair's target, doors,
// seats, beds and the night's sleep), gathered by the frame (UseWorldOf) for one frame so a
// test can hand in records of its own.

class LanSession;
struct HudMessageList;
struct SessionCharacter;
struct SessionDialog;
struct SessionHand;
struct SessionLoot;
struct SessionPet;
struct SessionPlayer;
struct SessionRuleState;
struct SessionUse;
struct SessionWorld;
namespace game {
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game

struct UseWorld {
    SessionUse& use;
    SessionWorld& world;  // the blocks and pieces, the clock and sky, the creatures
    SessionPlayer& player;
    SessionHand& hand;  // the use press, and when a hint last showed
    SessionCharacter& character;
    HudMessageList& messages;
    LanSession& lan;
    const SessionPet& pet;           // a ridden pet refuses seats and beds
    const SessionRuleState& rules;   // the sleep window and the chests' loot rules
    SessionLoot& loot;               // the chests filled on their first opening
    const std::vector<DungeonMark>& dungeonMarks;  // a looted crypt's rooms keep their own loot back
    const game::ItemRegistry* items = nullptr;
    bool pauseMenuOpen = false;  // a dialog stands in front: no fine notice opens
    GraveWorld graves;           // a grave's use takes its things back
    DarkVelkRecords darkVelk;    // a travel menhir's rest in a Dark Velk world
    SessionDialog* dialog = nullptr;  // where a merchant's fine notice opens; null: none opens
    std::optional<UniqueWorld> uniques;  // an altar's offering wakes them; none: no altar answers
    SharedWorldState& shared;            // a guest's offering waits there for the host's answer
    std::optional<MenhirWorld> menhirs;  // a travel menhir discovers or opens its menu; none: nothing
};
