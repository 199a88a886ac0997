/*
 * Finds secret chambers that have been broken into and fills the chest of each. ScanSecretChambers
 * gathers the plans near the players on a timer and hands them to CheckSecretChambers, which
 * passes each distinct plan on to be searched secret by secret. A chamber's step in the dungeon
 * runtime is marked done before its chest is handled, so later scans skip it. The furniture store
 * then decides whether the chest may still be filled.
 */
#include "session/play/dungeons/secret_chambers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/item_definition.h"
#include "content/loot_tables.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "session/play/dungeons/arena_chests.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/loot/chest_filling.h"
#include "session/play/loot/chest_sites.h"
#include "session/play/network/shared_containers.h"
#include "session/play/progression/session_goals.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/loot/session_loot.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// Indices 0 to 32766 get a step: index 2 becomes 32770 and index 32766 becomes 65534. The value
// 65535 is never produced.
constexpr std::size_t kSecretsWithSteps = 32767;

bool ChamberOpened(const World& world, const DungeonSecretRoom& secret)
{
    // The chest must stand at the centre before the wall is judged, so wall cells that read as
    // something else don't open a chamber whose chest isn't there. After that, one cell that is no
    // longer cracked wall is enough.
    if (world.GetBlock(secret.centre.x, secret.centre.y, secret.centre.z) != blocks::kChest) return false;
    return std::any_of(secret.wall.begin(), secret.wall.end(), [&](const Vector3i& cell) {
        return world.GetBlock(cell.x, cell.y, cell.z) != blocks::kCrackedWall;
    });
}

// A chamber just found open: its chest fills unless something made or filled it before.
void FillSecretChest(DungeonPlay& play, const DungeonPlan& plan, const DungeonSecretRoom& secret)
{
    SessionWorld& world = play.fight.world;
    FurnitureStore& store = world.sideFiles.furniture;
    const Vector3i& chest = secret.centre;
    const BlockPosKey key = MakeBlockPosKey(chest.x, chest.y, chest.z);
    // A chest already looted or already holding a container is left alone, and then neither the
    // message nor the goal follows.
    if (store.looted.count(key) != 0 || FindContainer(store.containers, key) != nullptr) return;
    const std::int32_t level = std::max(1, PlanZoneLevel(*world.world, plan));
    const bool looted = HasDungeonMark(play.dungeons.dungeonMarks, plan.siteKey, kMarkCryptLooted);
    // Once the plan carries the kMarkCryptLooted mark, the roll is made without the definition's
    // id; the secret table itself is still rolled.
    const std::string structure = looted || plan.definition == nullptr ? std::string() : plan.definition->id;
    ContainerSlotList<game::ItemStack>& slots = GetContainerSlots(store.containers, key, kCryptChestSlots);
    game::RollChestTable(play.fight.rules.loot.chest, kSecretLootTable, level, structure, slots, play.loot.random);
    MarkChestFilled(world, chest);
    RollDungeonChestRarities(play, slots, level);
    // Sent after the rarities are rolled, so that the peers get the final contents.
    SendContainerAt(world.groundObjects.shared, play.fight.shared, play.fight.lan, slots, chest);
    const Vector3 centre{chest.x + 0.5f, chest.y + 0.5f, chest.z + 0.5f};
    // Only a local player who takes part and is at most 24 blocks from the chest's centre gets the
    // message and the goal; the chest is filled either way.
    if (play.localActive && (play.fight.player.playerBody.position - centre).Length() <= kSecretNoticeDistance) {
        const std::string name = plan.definition != nullptr ? plan.definition->name : std::string();
        PushHudMessage(play.fight.messages, TranslateString(name + ": ¡una cámara secreta!"));
        CountSessionGoal(play.fight.character, "dungeon", "secret");
    }
}

void ScanPlanSecrets(DungeonPlay& play, const DungeonPlan& plan)
{
    DungeonRuntime& runtime = play.fight.world.dungeons;
    const World& world = *play.fight.world.world;
    const std::size_t count = std::min(plan.secretRooms.size(), kSecretsWithSteps);
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint16_t step = SecretStep(static_cast<std::uint16_t>(index));
        const DungeonSecretRoom& secret = plan.secretRooms[index];
        if (IsStructureStepDone(runtime, plan.siteKey, step) || !ChamberOpened(world, secret)) continue;
        // Marked even if the chest then turns out to be filled or looted, so each opened chamber
        // is handled once.
        MarkStructureStepDone(runtime, plan.siteKey, step);
        FillSecretChest(play, plan, secret);
    }
}

}  // namespace

void ScanSecretChambers(DungeonPlay& play)
{
    SessionDungeons& dungeons = play.dungeons;
    dungeons.secretScanTimer -= play.frameSeconds;
    if (dungeons.secretScanTimer > 0.0f || play.fight.world.world == nullptr) return;
    // Set to the full interval rather than added to, so a long frame leads to one scan, not
    // several.
    dungeons.secretScanTimer = kSecretScanSeconds;
    const World& world = *play.fight.world.world;
    dungeons.secretPlans.clear();
    std::vector<std::shared_ptr<const DungeonPlan>> found;
    for (const Vector3& p : DungeonPlayerPositions(play)) {
        // Floor keeps negative positions in their own block: x = -0.5 gives -1, where a plain cast
        // would give 0.
        world.FindStructurePlansNear(static_cast<std::int32_t>(std::floor(p.x)), static_cast<std::int32_t>(std::floor(p.z)),
                                     static_cast<std::int32_t>(kSecretFindRadius), found);
        // Players close together bring in the same plan more than once; CheckSecretChambers sorts
        // that out.
        dungeons.secretPlans.insert(dungeons.secretPlans.end(), found.begin(), found.end());
    }
    CheckSecretChambers(play, dungeons.secretPlans);
}

void CheckSecretChambers(DungeonPlay& play, const std::vector<std::shared_ptr<const DungeonPlan>>& plans)
{
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const std::shared_ptr<const DungeonPlan>& plan = plans[i];
        if (plan == nullptr || plan->definition == nullptr) continue;
        // Searches only the entries before i and returns position i when none shares the key. With
        // the keys A, B, A the third entry finds position 0 and is skipped.
        const auto first = std::find_if(plans.begin(), plans.begin() + i,
                                        [&](const auto& other) { return other && other->siteKey == plan->siteKey; });
        if (first != plans.begin() + static_cast<std::ptrdiff_t>(i)) continue;
        ScanPlanSecrets(play, *plan);
    }
}
