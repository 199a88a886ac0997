/*
 * Runs the dungeon rules for one frame and the skull key's use on gates. The session is first
 * narrowed to a play record that points back into it, and the dungeon steps then work on that
 * record and the shared runtime. Room updates come first because they fill the lists of starts and
 * block changes for the frame, and the progress is recorded last so it includes what the steps
 * changed.
 */
#include "session/frame/dungeons/dungeon_frame.h"

#include "colossal/colossal_stage_blocks.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/colossal/structure_pass.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/dungeons/encounter_follow.h"
#include "session/play/dungeons/encounter_start.h"
#include "session/play/dungeons/jailer_key.h"
#include "session/play/dungeons/secret_chambers.h"
#include "session/play/dungeons/skull_gate.h"
#include "session/state/shared_records.h"
#include "world/body_movement.h"

namespace {

// Counts down in frame time and reseals when the timer reaches zero. The timer restarts at the
// full period instead of carrying the overshoot, so a long frame causes one reseal, not several.
// The world is dereferenced here, so the caller must have checked it.
void ResealEvery(DungeonPlay& play)
{
    SessionDungeons& dungeons = play.dungeons;
    dungeons.resealTimer -= play.frameSeconds;
    if (dungeons.resealTimer > 0.0f) return;
    dungeons.resealTimer = kResealSeconds;
    ResealActiveRooms(play.fight.world.dungeons, DungeonPlayerPositions(play), *play.fight.world.world,
                      &dungeons.dungeonChanges);
}

}  // namespace

DungeonPlay DungeonPlayOf(GameSession& session)
{
    // The record refers to the session's own state, so it is built afresh for each use and must
    // not outlive the session.
    DungeonPlay play{CombatWorldOf(session), session.dungeons, session.loot, session.uniques.arenas};
    play.particles = &session.upkeep.particles;
    play.cursorStack = &session.inventory.cursorStack;
    play.worldPlaySeconds = session.world.worldPlaySeconds;
    play.frameSeconds = static_cast<float>(session.timing.frameDt);
    play.host = session.lanSession.Role() == LanRole::kHost;
    // False for a dead player and for a session with a server configuration; the local player's
    // position then opens no rooms.
    play.localActive = !session.player.playerDead && session.server.config == nullptr;
    return play;
}

void RunSessionDungeons(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr || session.world.creatureWorld == nullptr) return;
    if (session.lanSession.Role() == LanRole::kClient) return;
    DungeonPlay play = DungeonPlayOf(session);
    SessionDungeons& dungeons = session.dungeons;
    DungeonRuntime& runtime = session.world.dungeons;
    // A host goes on while its own player is dead, because guests may still be fighting; a lone
    // player's dungeons pause.
    if (play.host || !session.player.playerDead) {
        // Both lists hold one frame's entries, so they are emptied before the room updates and the
        // reseal add to them.
        dungeons.encounterStarts.clear();
        dungeons.dungeonChanges.clear();
        if (play.localActive)
            UpdateNearbyDungeons(runtime, session.player.playerBody.position, *world, ColossalArenaContains,
                                 dungeons.encounterStarts, &dungeons.dungeonChanges);
        RunLostKeyCheck(play);
        // With a dead host player the local update above is skipped and this one alone opens
        // rooms.
        if (play.host)
            UpdateDungeonsNearOthers(runtime, GuestPositions(play), *world, ColossalArenaContains,
                                     dungeons.encounterStarts, &dungeons.dungeonChanges);
        MergeRuntimeNotes(runtime, dungeons.dungeonMarks);
        ResealEvery(play);
        if (runtime.currentPlan != nullptr) MarkStructureOnMap(session.world.map, *runtime.currentPlan);
        StartDungeonEncounters(play);
        FollowDungeonEncounters(play);
        RunKeyCarriers(play);
        ScanSecretChambers(play);
    }
    // Outside the block above, so progress is still recorded while a lone player is dead.
    KeepDungeonProgressInRecord(runtime, dungeons.dungeonMarks, session.world.info, dungeons.recordedProgress);
}

void RunSkullGateUse(GameSession& session)
{
    SessionDungeons& dungeons = session.dungeons;
    const bool useHeld = session.hand.input.useHeld;
    // True on the frame the key goes down: held now and not held before. Keeping it down gives
    // true on the first frame and false on the second.
    const bool useItemDown = useHeld && !dungeons.useItemWasHeld && PlayInputActive(session) && !session.player.playerDead;
    // Stored even when input is inactive or the player is dead, so a key held through that time
    // does not count as a new press afterwards.
    dungeons.useItemWasHeld = useHeld;
    const Camera& camera = session.player.camera;
    const SkullKeyPress press{session.hand.input.placePressed, useItemDown, session.hand.input.useTaken,
                              HeldItem(session),                 camera.position, ForwardFromYawPitch(camera),
                              EyePosition(session.player.playerBody)};
    DungeonPlay play = DungeonPlayOf(session);
    UseSkullKey(play, press);
}
