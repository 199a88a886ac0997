/*
 * Gathers parts of the session into the smaller records that combat, hits and staffs work with.
 * The records are built anew on each call, so values worked out here, such as the moon, the night
 * hour and the step length, belong to the moment of the call. The hit record contains the combat
 * record, and the staff record reuses the held item and attack factors found here.
 */
#include "session/frame/loop/combat_world_of.h"

#include "content/item_definition.h"
#include "session/view/drawing/character_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/frame/step/player_stats_refresh.h"
#include "session/play/uniques/unique_sky.h"
#include "session/play/world_objects/session_ground_objects.h"

CombatWorld CombatWorldOf(GameSession& session)
{
    // The values are matched to the record's members by position, so a member added or moved there
    // needs the same change here.
    return CombatWorld{session.app,
                       session.items,
                       session.world,
                       session.combat,
                       session.rules,
                       session.player,
                       session.character,
                       session.creatures,
                       session.hud,
                       session.panels.hudMessages,
                       session.lanSession,
                       session.spells.local,
                       IsCrimsonMoonUp(session.uniques),
                       SharedLinkOf(session.lanSession, session.server),
                       &session.upkeep.sounds};
}

PlayerAttackFactors SessionAttackFactors(const GameSession& session)
{
    return PlayerAttackFactorsOf(session.app, session.character, session.progression, session.combat,
                                 session.player.playerCombat, IsNightHour(session.world.clock.Hour()));
}

PlayerHitWorld PlayerHitWorldOf(GameSession& session)
{
    return PlayerHitWorld{CombatWorldOf(session),
                          session.hits,
                          session.forces,
                          session.app.attackHints,
                          session.farming.sessionRandom,
                          session.use.seatedOnFurniture,
                          session.server.config != nullptr,
                          static_cast<float>(session.timing.stepLength)};
}

const game::ItemDefinition* SessionUsableHeldItem(const GameSession& session)
{
    return UsableHeldItem(HeldItem(session), SelectedStack(session), session.progression);
}

StaffFrame StaffFrameOf(const GameSession& session)
{
    // The charge glows at the staff's tip as last drawn, else this far ahead of the eye.
    constexpr float kHandAhead = 0.8f;
    StaffFrame frame;
    // Null when no usable item is held, so the weapon kind below is read only after a null check.
    frame.held = SessionUsableHeldItem(session);
    frame.playing = PlayInputActive(session);
    frame.simSeconds = static_cast<float>(session.timing.simDt);
    frame.heldWeaponFactor = session.weapons.heldWeaponFactor;
    // The tip and the attack factors matter only to a staff in the hand or a charge let go.
    const bool staffInHand = frame.held != nullptr && frame.held->weaponKind == game::WeaponKind::kStaff;
    // A charge still running keeps the full record even after the player switches to another item.
    // Otherwise the tip and attack factors stay at their defaults, so readers must not rely on
    // them without a staff or a charge.
    if (!staffInHand && !session.spells.local.IsCharging())
        return frame;
    frame.tip = LocalHeldItemTip(session.app.models, session.player, kHandAhead);
    frame.attack = SessionAttackFactors(session);
    return frame;
}
