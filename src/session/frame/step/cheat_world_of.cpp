#include "session/frame/step/cheat_world_of.h"

#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"

CheatWorld CheatWorldOf(GameSession& session)
{
    const ModelAssets* models = session.app.models;
    return CheatWorld{session.world.world.get(),
                      session.world.creatureWorld.get(),
                      models != nullptr ? &Species(*models) : nullptr,
                      session.upkeep.fire,
                      HandOverOf(session),
                      RarityRulesInForce(session.rules, session.items),
                      session.farming.sessionRandom,
                      session.player.playerBody,
                      session.player.playerCombat,
                      session.player.step.stamina,
                      session.world.clock,
                      session.world.sky.weather.mode,
                      session.hud.weatherNoticeTimer,
                      session.commands.personalCreative,
                      ProgressionOf(session),
                      session.panelKeys};
}
