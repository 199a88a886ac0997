/*
 * Builds the records a save writes out of the live session. The character and the player's entry
 * start from the record held so far and have the live values laid over them, so fields not touched
 * here keep their earlier contents. Positions that would not hold on loading, such as a rider's or
 * a dead hero's, are replaced by a place to stand. BuildWorldRecord differs from the rest: it
 * fills world.info in place and so has to run before the world file is written.
 */
#include "session/frame/saving/save_records.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "rules/biome_table.h"
#include "session/frame/opening/player_entry.h"
#include "session/frame/opening/stand_spots.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/restored_progress.h"
#include "session/play/gameplay/events/saved_incursion.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/play/saving/save_context.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// Bits 0 to 39 of visitedBiomes are turned into names; a higher bit would not reach the file.
constexpr std::uint8_t kSavedBiomeBits = 40;

// A pool's fill as the hero file keeps it: its share of the maximum, or -1 (none kept)
// when there is no maximum.
float SavedShare(float value, float maximum)
{
    // For example, 30 of 120 gives 0.25 and 130 of 120 gives 1. The clamp to 0 and above keeps -1
    // free to mean that there is no maximum.
    return maximum > 0.0f ? std::clamp(value / maximum, 0.0f, 1.0f) : -1.0f;
}
// A stored height the loader answers by finding the surface.
constexpr float kFindSurfaceHeight = 192.0f;
// At this height the search still looks at the block below, -447; if that is passable too, the
// result is -447.
constexpr std::int32_t kLowestFeetHeight = -446;

// Riding, or off the ground while dead, flying, partly in water or magma, or on a ladder.
bool NeedsLowering(const SessionPlayer& player)
{
    const PhysicsBody& body = player.playerBody;
    if (body.mounted != 0)
        return true;
    // Tested before death, so a dead hero lying on the ground is not lowered.
    if (body.onGround != 0)
        return false;
    return player.playerDead || body.flying != 0 || body.waterFraction > 0.0f || body.magmaFraction > 0.0f ||
           body.onLadder != 0;
}

// The feet height on the first block below that holds a body up or is water; the surface
// height when the column or a section on the way is not there.
float LoweredHeight(const World& world, const Vector3& position)
{
    // floor, not a plain cast: a cast rounds toward zero and would put x = -0.5 in block 0 instead
    // of block -1.
    const std::int32_t x = static_cast<std::int32_t>(std::floor(position.x));
    const std::int32_t z = static_cast<std::int32_t>(std::floor(position.z));
    // Rounds to the nearest whole height: 64.3 gives 64 and 64.6 gives 65.
    std::int32_t feet = static_cast<std::int32_t>(std::floor(position.y + 0.5f));
    if (!world.HasColumn(x, z))
        return kFindSurfaceHeight;
    // With feet at 70 over open air and a solid block at 64, feet drops to 65, where the block
    // below is the solid one, and 65 is returned.
    while (feet >= kLowestFeetHeight) {
        if (!world.IsSectionReady(x, feet - 1, z))
            return kFindSurfaceHeight;
        const BlockId below = world.GetBlock(x, feet - 1, z);
        // Water, kelp and sea grass stop the search even though a body can pass through them, so
        // someone above a lake is put at its surface and not on its bed.
        if (!IsPassableBlock(below) || below == blocks::kWater || below == blocks::kKelp ||
            below == blocks::kSeaGrass)
            break;
        --feet;
    }
    return static_cast<float>(feet);
}

// Any kind other than gather and hunt is written as "explore".
std::string QuestKindName(game::QuestKind kind)
{
    if (kind == game::QuestKind::kGather)
        return "gather";
    return kind == game::QuestKind::kHunt ? "hunt" : "explore";
}

CharacterQuest SavedQuest(const game::HeldContract& contract)
{
    const game::BoardQuest& quest = contract.quest;
    CharacterQuest saved;
    saved.kind = QuestKindName(quest.kind);
    saved.target = quest.target;
    saved.name = quest.name;
    saved.count = quest.count;
    saved.level = quest.level;
    saved.copper = quest.copper;
    saved.xp = quest.xp;
    saved.base = quest.base;
    saved.day = quest.day;
    saved.zoned = contract.zoned;
    return saved;
}

std::vector<std::string> SavedBiomes(const game::CharacterSessionState& state)
{
    std::vector<std::string> names;
    // A mask of 5 has bits 0 and 2 set, so the names of biomes 0 and 2 are listed, in that order.
    for (std::uint8_t bit = 0; bit < kSavedBiomeBits; ++bit) {
        if ((state.visitedBiomes >> bit) & 1u)
            names.emplace_back(game::BiomeIdName(bit));
    }
    // Names kept apart from the mask are written back unchanged, so saving does not lose them.
    names.insert(names.end(), state.unknownBiomes.begin(), state.unknownBiomes.end());
    return names;
}

}  // namespace

// context.hero must not be null; RunSave checks it before the character is saved.
Character BuildSavedCharacter(const SaveContext& context)
{
    const SessionCharacter& hero = *context.hero;
    const game::CharacterSessionState& state = hero.state;
    Character saved = hero.hero;
    // The stack on the cursor is put into the saved copy's inventory, and what does not fit goes
    // to setAside: of 10 carried with room for 7, 3 are set aside. Both are copies, so the player
    // goes on holding the stack after the save.
    if (context.carried != nullptr && !context.carried->IsEmpty() && context.items != nullptr) {
        game::ItemStack rest = *context.carried;
        rest.count = static_cast<std::uint16_t>(saved.inventory.AddStack(rest, *context.items));
        if (rest.count > 0) saved.setAside.push_back(rest);
    }
    saved.name = hero.playerName;
    saved.level = state.experienceCurve.level;
    saved.xp = state.experienceCurve.xp;
    // The highest level never falls: a record of 12 stays 12 when the current level is 9.
    saved.highestLevel = std::max(saved.highestLevel, saved.level);
    saved.evoTiers.clear();
    for (const std::string& tier : state.evolutionNames) {
        // Tiers count up to the first empty name; one after a gap would not be saved.
        if (tier.empty())
            break;
        saved.evoTiers.push_back(tier);
    }
    saved.biomes = SavedBiomes(state);
    saved.skills = game::SavedSkillAllocations(
        hero.skills, context.skillTrees != nullptr ? *context.skillTrees : std::vector<game::SkillTree>{});
    // The copy still holds the contracts from loading, so without clearing they would be saved
    // twice.
    saved.quests.clear();
    for (const game::HeldContract& contract : state.contracts)
        saved.quests.push_back(SavedQuest(contract));
    const game::CombatStats& combat = context.player.playerCombat;
    // Without a maximum the health ratio from loading stays, whereas mana and stamina below become
    // -1.
    if (combat.maxHealth > 0.0f)
        saved.healthRatio = std::clamp(combat.health / combat.maxHealth, 0.0f, 1.0f);
    const game::Vitals& vitals = context.player.step.stamina;
    saved.manaRatio = SavedShare(vitals.mana, vitals.manaMax);
    saved.staminaRatio = SavedShare(vitals.stamina, vitals.staminaMax);
    return saved;
}

void BuildWorldRecord(SaveContext& context)
{
    SessionWorld& world = context.world;
    world.info.day = world.clock.Day();
    world.info.timeOfDay = world.clock.Hour();
    world.info.playSeconds = world.worldPlaySeconds;
    // With no creature world the camps already in the record are left as they are.
    if (world.creatureWorld != nullptr) {
        // The settlement buildings whose people died recently, so they are not repeopled at once.
        std::vector<creatures::SpawnAreaEntry> areas;
        world.creatureWorld->ListRecentSpawnAreas(areas);
        world.info.restingCamps.clear();
        for (const creatures::SpawnAreaEntry& area : areas)
            world.info.restingCamps.push_back(RestingCamp{area.key, area.secondsLeft});
    }
    WriteIncursionFoes(world.incursions, world.creatureWorld.get(), world.info.keptFoes);
}

PlayerWorldRecord BuildPlayersEntry(const SaveContext& context)
{
    const SessionPlayer& player = context.player;
    PlayerWorldRecord record = CurrentPlayerRecord(context.world.savedPlayer, player.playerBody, player.camera);
    const World* world = context.world.world.get();
    const bool fallen = context.hero != nullptr && context.hero->hero.fallen;
    record.hasBed = context.bed.has_value();
    if (context.bed) {
        record.bedX = context.bed->x;
        record.bedY = context.bed->y;
        record.bedZ = context.bed->z;
    }
    // A fallen hero is not moved to the bed or the spawn; one that died off the ground is lowered
    // by the branch below.
    if (player.playerDead && !fallen && world != nullptr) {
        // Stored where the hero comes back: beside the bed while it stands, else at the
        // world's spawn, where the loader finds the surface.
        const std::optional<Vector3> besideBed =
            context.bed ? StandSpotBesideBed(*world, context.furniture, *context.bed) : std::nullopt;
        const Vector3 spawn = besideBed ? *besideBed : world->FindSpawnPoint(16, 16);
        record.x = spawn.x;
        record.y = besideBed ? spawn.y : kFindSurfaceHeight;
        record.z = spawn.z;
    } else if (NeedsLowering(player) && world != nullptr) {
        record.y = LoweredHeight(*world, player.playerBody.position);
    }
    const PhysicsBody& body = player.playerBody;
    // No body that NeedsLowering accepts can pass this test, so a fall is never stored together
    // with a lowered height. A living hero in mid-fall keeps both the real height and the fall.
    const bool inAir = !player.playerDead && body.mounted == 0 && body.onGround == 0 && body.flying == 0 &&
                       body.waterFraction <= 0.0f && body.magmaFraction <= 0.0f && body.onLadder == 0;
    SetAirState(record, body, inAir);
    if (context.hero != nullptr) record.bounties = context.hero->huntContracts;
    return record;
}

std::vector<BoatRecord> CollectBoatsForSave(const SaveContext& context)
{
    return context.boats;
}

std::vector<DropRecord> CollectDropsForSave(const SaveContext& context)
{
    // The live drops with their seconds left, and those still waiting for their section.
    return SavedDropRecords(context.world.groundObjects.drops, context.world.drops);
}
