/*
 * Gathers the session's records into one HandWorld for a single use, mostly as references and
 * pointers, so it must not outlive the session.
 */
#include "session/frame/input/hand_world_of.h"

#include "net/lan_session.h"
#include "session/frame/game_session.h"
#include "session/frame/upkeep/settlement_watch_frame.h"
#include "session/play/combat/combat_context.h"
#include "session/play/crime/wanted_list.h"

HandWorld WorldOfHand(GameSession& session)
{
    // The initialisers go by position and must keep HandWorld's field order. The world is
    // dereferenced unchecked, so callers must first make sure one is loaded, as RunHandPlacing
    // does.
    HandWorld world{*session.world.world,
                    session.rules.files.world.mining,
                    session.items,
                    &session.world.sideFiles.furniture.containers,
                    &session.world.lava,
                    session.world.drops,
                    session.panels.hudMessages,
                    {}};
    world.lan = &session.lanSession;
    world.crops = session.app.farming;
    world.random = &session.farming.sessionRandom;
    world.particles = &session.upkeep.particles;
    world.sounds = &session.upkeep.sounds;
    world.map = &session.world.map;
    world.fights = session.dungeons.encounters;
    if (session.lanSession.Role() != LanRole::kClient)
        world.owners.emplace(SettlementOwners{CrimeWorldOf(session), session.crime, session.timing.realTime});
    // Outside the host role, locks and ownSlot keep their defaults.
    if (session.lanSession.Role() == LanRole::kHost) {
        world.locks = &session.use.locks;
        world.ownSlot = OwnSlotOrZero(session.lanSession);
    }
    return world;
}
