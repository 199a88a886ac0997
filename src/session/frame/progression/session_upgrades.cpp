/*
 * Runs an upgrade click against the session's rules and turns its outcome into feedback.
 * TryUpgradeInSession hands the tables, both stacks, the station mask and the session's random
 * state to RunUpgradeClick, then acts on each part of the result that is filled in.
 * UpgradeLinesInSession reads the same tables to describe the requirements, with no click
 * involved.
 */
#include "session/frame/progression/session_upgrades.h"

#include "audio/audio_engine.h"
#include "core/log.h"
#include "core/translation.h"
#include "session/frame/commands/session_commands.h"
#include "session/frame/game_session.h"
#include "session/frame/inventory/progression_seams.h"
#include "session/frame/progression/equipment_recompute.h"
#include "session/play/progression/item_upgrades.h"

namespace {

// The upgrade's burst of particles coloured as a block at the point,
// once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void EmitUpgradeBurst(GameSession& /*session*/, const Vector3& /*point*/, BlockId /*block*/, int /*amount*/) {}

// Dereferences session.items, so both callers return early when it is null.
UpgradeTables TablesOf(const GameSession& session)
{
    return UpgradeTables{*session.items, session.app.recipes, &session.rules.priceBook};
}

}  // namespace

bool TryUpgradeInSession(GameSession& session, game::ItemStack& target, game::ItemStack& cursor,
                         std::uint32_t stationMask)
{
    if (session.items == nullptr) return false;
    const UpgradeClick click =
        RunUpgradeClick(TablesOf(session), target, cursor, stationMask, session.progression.upgradeRandom);
    // True from this function means the click was handled, not that an item changed: a handled
    // click can carry only a message or a sound, and click.changed is tested on its own below.
    if (!click.handled) return false;
    if (!click.message.empty()) PushHudMessage(session.panels.hudMessages, TranslateString(click.message));
    if (click.sound != nullptr) audio::GetAudioEngine().Play(audio::SoundIdByName(click.sound), click.volume, 1.0f);
    if (click.burstCount > 0) {
        const Camera& camera = session.player.camera;
        const Vector3 forward = CameraForward(camera);
        const Vector3 point{camera.position.x + forward.x * kUpgradeEffectReach,
                            camera.position.y + forward.y * kUpgradeEffectReach,
                            camera.position.z + forward.z * kUpgradeEffectReach};
        EmitUpgradeBurst(session, point, click.burstBlock, click.burstCount);
    }
    // The chat line needs a LAN role and is dropped without one; the log line below is written in
    // either case.
    if (!click.chatLine.empty() && session.lanSession.Role() != kLanRoleNone)
        SendLocalChatLine(session, kChatKindText, click.chatLine);
    if (!click.logLine.empty()) LogPrintf("%s", click.logLine.c_str());
    if (click.changed) RecomputeEquipment(session);
    return true;
}

std::vector<std::string> UpgradeLinesInSession(const GameSession& session, const game::ItemStack& target)
{
    if (session.items == nullptr) return {};
    return DescribeUpgradeRequirements(TablesOf(session), target, session.inventory.cursorStack,
                                       session.inventory.nearStations);
}
