/*
 * Pays the experience held in the world's echo back to the hero once he is close enough, then
 * clears the amount and its map marker so that it is paid once. An amount of zero or less means
 * there is no echo, so repeated calls return at once until another is stored.
 */
#include "session/play/death/echo_recovery.h"

#include <string>

#include "core/log.h"
#include "core/translation.h"
#include "rules/xp_rules.h"
#include "saves/world_map.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/progression_world.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/hud/hud_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"

namespace {

constexpr float kEchoReach = 2.0f;
constexpr float kLevelUpSeconds = 3.0f;

}  // namespace

void RecoverEchoNearPlayer(SessionWorld& world, SessionHud& hud, const ProgressionWorld& progression)
{
    WorldInfo& info = world.info;
    if (info.dvEchoXp <= 0.0 || progression.player.playerDead) return;
    // The distance counts height as well, so standing 3 blocks above the echo is out of reach;
    // exactly 2 is still within it.
    const Vector3 offset = progression.player.playerBody.position - Vector3{info.dvEchoX, info.dvEchoY, info.dvEchoZ};
    if (offset.Length() > kEchoReach) return;
    // The fraction is dropped: 12.7 stored pays 12.
    const auto amount = static_cast<std::uint64_t>(info.dvEchoXp);
    game::LevelProgress& progress = progression.character.state.experienceCurve;
    // Read before the curve is normalized, since the comparison below needs the old level.
    const std::int32_t before = progress.level;
    progress.xp += amount;
    if (progression.app.xpRules != nullptr) game::NormalizeLevelProgress(progress, *progression.app.xpRules);
    if (progress.level > before) {
        RecomputeEquipment(progression);
        hud.levelUpTimer = kLevelUpSeconds;
    }
    info.dvEchoXp = 0.0;
    RemoveMapMarkersNamed(world.map, kEchoMarkerKind, kEchoMarkerName);
    PushHudMessage(progression.messages,
                   TranslateString("Recuperas tu eco: +" + std::to_string(amount) + " de experiencia"));
    LogPrintf("Dark Velk: recupera su eco (%llu de experiencia)", static_cast<unsigned long long>(amount));
}
