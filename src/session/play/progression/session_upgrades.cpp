#include "session/play/progression/session_upgrades.h"

#include "audio/audio_engine.h"
#include "core/log.h"
#include "core/translation.h"
#include "net/lan_session.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/item_upgrades.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/inventory/inventory_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"
#include "session/state/rules/session_rule_state.h"

namespace {

// The upgrade's burst of particles coloured as a block at the point,
// once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void EmitUpgradeBurst(const Vector3& /*point*/, BlockId /*block*/, int /*amount*/) {}

UpgradeTables TablesOf(const AppContext& app, const game::ItemRegistry& items, const SessionRuleState& rules)
{
    return UpgradeTables{items, app.recipes, &rules.priceBook};
}

}  // namespace

bool TryUpgradeInSession(const ProgressionWorld& world, const CommandWorld& chat, game::ItemStack& target,
                         game::ItemStack& cursor, std::uint32_t stationMask)
{
    if (world.items == nullptr) return false;
    const UpgradeClick click = RunUpgradeClick(TablesOf(world.app, *world.items, world.rules), target, cursor,
                                               stationMask, world.progression.upgradeRandom);
    if (!click.handled) return false;
    if (!click.message.empty()) PushHudMessage(world.messages, TranslateString(click.message));
    if (click.sound != nullptr) audio::GetAudioEngine().Play(audio::SoundIdByName(click.sound), click.volume, 1.0f);
    if (click.burstCount > 0) {
        const Camera& camera = world.player.camera;
        const Vector3 forward = CameraForward(camera);
        const Vector3 point{camera.position.x + forward.x * kUpgradeEffectReach,
                            camera.position.y + forward.y * kUpgradeEffectReach,
                            camera.position.z + forward.z * kUpgradeEffectReach};
        EmitUpgradeBurst(point, click.burstBlock, click.burstCount);
    }
    if (!click.chatLine.empty() && chat.lan.Role() != kLanRoleNone)
        SendLocalChatLine(chat, kChatKindText, click.chatLine);
    if (!click.logLine.empty()) LogPrintf("%s", click.logLine.c_str());
    if (click.changed) RecomputeEquipment(world);
    return true;
}

std::vector<std::string> UpgradeLinesInSession(const AppContext& app, const game::ItemRegistry* items,
                                               const SessionRuleState& rules, const SessionInventory& inventory,
                                               const game::ItemStack& target)
{
    if (items == nullptr) return {};
    return DescribeUpgradeRequirements(TablesOf(app, *items, rules), target, inventory.cursorStack,
                                       inventory.nearStations);
}
