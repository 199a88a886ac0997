/*
 * Turns the live session into the records a save writes. BuildWorldRecord updates the world's info
 * in place, while the other builders return their records by value and leave the session alone.
 * The context's hero pointer must be set before BuildSavedCharacter, which dereferences it
 * unchecked.
 */
#include "session/saving/save_records.h"

#include <algorithm>
#include <string>

#include "rules/biome_table.h"
#include "session/opening/player_entry.h"
#include "session/opening/session_character.h"
#include "session/opening/session_world.h"
#include "session/saving/save_context.h"

namespace {

constexpr std::uint8_t kSavedBiomeBits = 40;

std::string QuestKindName(game::QuestKind kind)
{
    if (kind == game::QuestKind::kGather)
        return "gather";
    // Any kind other than gather or hunt is saved as "explore".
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
    // Names come out in bit order, so bits 0 and 3 give two names, and bits from 40 up are not
    // looked at.
    for (std::uint8_t bit = 0; bit < kSavedBiomeBits; ++bit) {
        if ((state.visitedBiomes >> bit) & 1u)
            names.emplace_back(game::BiomeIdName(bit));
    }
    // Names held as unknown are written back too, so saving doesn't drop them.
    names.insert(names.end(), state.unknownBiomes.begin(), state.unknownBiomes.end());
    return names;
}

}  // namespace

Character BuildSavedCharacter(const SaveContext& context)
{
    const SessionCharacter& hero = *context.hero;
    const game::CharacterSessionState& state = hero.state;
    // Starts from a copy of the hero's record, so fields not replaced below keep their values.
    Character saved = hero.hero;
    saved.name = hero.playerName;
    saved.inventory = hero.load.inventory;
    saved.level = state.experienceCurve.level;
    saved.xp = state.experienceCurve.xp;
    // Needs the level set just above. A hero who fell from 12 to 9 still keeps 12 as the highest.
    saved.highestLevel = std::max(saved.highestLevel, saved.level);
    saved.evoTiers.clear();
    for (const std::string& tier : state.evolutionNames) {
        // The first empty name ends the list, so a tier after a gap isn't saved.
        if (tier.empty())
            break;
        saved.evoTiers.push_back(tier);
    }
    saved.biomes = SavedBiomes(state);
    saved.quests.clear();
    for (const game::HeldContract& contract : state.contracts)
        saved.quests.push_back(SavedQuest(contract));
    const game::CombatStats& combat = context.player.playerCombat;
    // Guards the division: with no maximum health the copied ratio stays, while 30 of 120 gives
    // 0.25.
    if (combat.maxHealth > 0.0f)
        saved.healthRatio = std::clamp(combat.health / combat.maxHealth, 0.0f, 1.0f);
    return saved;
}

void BuildWorldRecord(SaveContext& context)
{
    SessionWorld& world = context.world;
    world.info.day = world.clock.Day();
    world.info.timeOfDay = world.clock.Hour();
    world.info.playSeconds = world.worldPlaySeconds;
}

PlayerWorldRecord BuildPlayersEntry(const SaveContext& context)
{
    return CurrentPlayerRecord(context.world.savedPlayer, context.player.playerBody, context.player.camera);
}

std::vector<BoatRecord> CollectBoatsForSave(const SaveContext& context)
{
    return context.world.sideFiles.boats;
}

std::vector<DropRecord> CollectDropsForSave(const SaveContext& context)
{
    return context.world.drops;
}
