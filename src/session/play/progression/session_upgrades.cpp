/*
 * Runs an upgrade or repair click on two stacks through RunUpgradeClick and carries out what its
 * answer asks for: a HUD message, a sound, a particle burst, a chat line, a log line and an
 * equipment recompute. Each effect has its own test, so one that is left out does not hold back
 * the others. The tooltip lines are built from the same tables as the click, so both work from the
 * same items, recipes and price book.
 */
#include "session/play/progression/session_upgrades.h"

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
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
#include "world/body_movement.h"
#include "world/particle_system.h"

namespace {

constexpr float kUpgradeBurstSize = 1.0f;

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
    if (click.sound != nullptr)
        audio::RequestSound(world.sounds, audio::SoundIdByName(click.sound), click.volume, 1.0f);
    if (click.burstCount > 0 && world.particles != nullptr) {
        // Just before the eye, so it shows in front of the open inventory in either view.
        const Vector3 point =
            EyePosition(world.player.playerBody) + CameraForward(world.player.camera) * kUpgradeEffectReach;
        world.particles->EmitBurst(point, click.burstBlock, click.burstCount, kUpgradeBurstSize);
    }
    // The chat line goes out only in a network game; with no network role it is dropped.
    if (!click.chatLine.empty() && chat.lan.Role() != LanRole::kNone)
        SendLocalChatLine(chat, kChatKindText, click.chatLine);
    // The text is passed as an argument and not as the format, so a percent sign in it prints as
    // it stands.
    if (!click.logLine.empty()) LogPrintf("%s", click.logLine.c_str());
    // An attempt that changed nothing skips the recompute, since the equipment totals cannot have
    // moved.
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
