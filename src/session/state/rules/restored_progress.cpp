/*
 * Carries a character's saved progress over to the rules now loaded. Skill points travel from the
 * saved list to rank arrays and back, with trees that are not loaded kept aside as orphans in both
 * directions. Set-aside stacks are offered to the inventory again, and saved shares of health,
 * mana and stamina are turned into amounts. The last function only describes the kept foes and
 * arenas as text lines.
 */
#include "session/state/rules/restored_progress.h"

#include <algorithm>
#include <cstdio>

#include "content/item_registry.h"
#include "core/log.h"
#include "rules/combat_stats.h"
#include "rules/vitals.h"

namespace game {

namespace {

constexpr std::size_t kProbeLineBytes = 512;
constexpr float kShownHeightOffset = 64.0f;

const char* KeptFoeKindText(std::uint8_t kind)
{
    if (kind == 1) {
        return "el único";
    }
    // Any kind other than 1 and 2 is worded as an escort.
    return kind == 2 ? "la incursión de" : "la escolta";
}

}  // namespace

SkillAllocations RestoreSkillAllocations(const std::vector<CharacterSkillTree>& saved,
                                         const std::vector<SkillTree>& trees, std::uint32_t pointsAvailable,
                                         std::vector<std::string>& problems)
{
    SkillAllocations allocations;
    for (const CharacterSkillTree& allocation : saved) {
        const SkillTree* tree = FindSkillTree(trees, allocation.tree);
        if (tree == nullptr) {
            allocations.orphans.push_back(allocation);
            continue;
        }
        // Ranks start at 0 for the tree's present nodes, so a node added since the save has no
        // points.
        std::vector<std::int32_t> ranks(tree->nodes.size(), 0);
        for (const auto& [node, points] : allocation.ranks) {
            const std::int32_t index = FindSkillNode(*tree, node);
            if (index < 0) {
                problems.push_back("Habilidades de " + allocation.tree + ": el nodo '" + node +
                                   "' ya no existe; se devuelven sus puntos");
                continue;
            }
            // A negative maximum is raised to 0 before the unsigned comparison, where it would
            // turn into a huge limit. With a maximum of 5, 7 saved points become 5 and 3 stay 3.
            const std::int32_t most = std::max(tree->nodes[static_cast<std::size_t>(index)].maxRank, 0);
            ranks[static_cast<std::size_t>(index)] =
                static_cast<std::int32_t>(std::min<std::uint32_t>(points, static_cast<std::uint32_t>(most)));
        }
        // The check runs after clamping and dropping nodes, because either can leave the remaining
        // ranks no longer fitting together. A refused tree is still stored, with all ranks 0.
        if (!IsSkillDistributionValid(*tree, ranks, pointsAvailable)) {
            problems.push_back("Habilidades de " + allocation.tree +
                               ": el reparto guardado ya no cuadra con el árbol; se devuelven los puntos");
            std::fill(ranks.begin(), ranks.end(), 0);
        }
        allocations.byTree[allocation.tree] = std::move(ranks);
    }
    return allocations;
}

std::vector<CharacterSkillTree> SavedSkillAllocations(const SkillAllocations& allocations,
                                                      const std::vector<SkillTree>& trees)
{
    std::vector<CharacterSkillTree> saved;
    for (const auto& [name, ranks] : allocations.byTree) {
        const SkillTree* tree = FindSkillTree(trees, name);
        if (tree == nullptr) continue;
        CharacterSkillTree entry{name, {}};
        // The shorter length bounds the loop, so a rank list that does not match the tree's node
        // count is never read past its end.
        const std::size_t nodes = std::min(tree->nodes.size(), ranks.size());
        for (std::size_t index = 0; index < nodes; ++index) {
            if (ranks[index] > 0)
                entry.ranks.emplace_back(tree->nodes[index].id, static_cast<std::uint32_t>(ranks[index]));
        }
        if (!entry.ranks.empty()) saved.push_back(std::move(entry));
    }
    // Orphans come last and unchanged; a later restore with their tree loaded finds the ranks by
    // node id again.
    saved.insert(saved.end(), allocations.orphans.begin(), allocations.orphans.end());
    return saved;
}

void ReturnSetAsideStacks(Character& character, const ItemRegistry& registry)
{
    if (character.setAside.empty()) {
        return;
    }
    LogPrintf("Personaje: %zu pilas que no cupieron al guardar vuelven al inventario", character.setAside.size());
    std::vector<ItemStack> stillOut;
    for (const ItemStack& stack : character.setAside) {
        // AddStack returns the count that did not fit. Of a stack of 40 with 15 left over, 25 are
        // in the inventory and a copy with count 15 stays out.
        const std::uint32_t left = character.inventory.AddStack(stack, registry);
        if (left > 0) {
            ItemStack rest = stack;
            rest.count = static_cast<std::uint16_t>(left);
            stillOut.push_back(rest);
        }
    }
    // The list is replaced only after the loop, which is still reading it.
    character.setAside = std::move(stillOut);
}

void RestoreSavedFill(const Character& character, CombatStats& combat, Vitals& vitals)
{
    // Health needs a share above 0, while mana and stamina accept 0 as an emptied pool. Shares
    // above 1 count as 1: a share of 0.5 with a maximum of 120 gives 60 health.
    if (character.healthRatio > 0.0f)
        combat.health = std::min(character.healthRatio, 1.0f) * combat.maxHealth;
    if (character.manaRatio >= 0.0f)
        vitals.mana = std::min(character.manaRatio, 1.0f) * vitals.manaMax;
    if (character.staminaRatio >= 0.0f)
        vitals.stamina = std::min(character.staminaRatio, 1.0f) * vitals.staminaMax;
}

std::vector<std::string> PersistedStateProbeLines(const std::vector<KeptFoe>& foes,
                                                  const std::vector<KeptArena>& arenas, double playSeconds)
{
    std::vector<std::string> lines;
    char line[kProbeLineBytes];
    for (const KeptFoe& foe : foes) {
        // snprintf cuts a line that exceeds the buffer, so a very long id shortens the text
        // instead of overrunning it.
        std::snprintf(line, sizeof line,
                      "SONDA persiste: al cargar: %s %s, nivel %d, en (%.0f, %.0f, %.0f), vida %.0f %%",
                      KeptFoeKindText(foe.kind), foe.id.c_str(), foe.level, foe.x, foe.y - kShownHeightOffset, foe.z,
                      foe.health * 100.0f);
        lines.emplace_back(line);
    }
    for (const KeptArena& arena : arenas) {
        // The age is play time, not clock time: saved at 380 s and loaded at 500 s, the arena
        // shows 120 s.
        std::snprintf(line, sizeof line,
                      "SONDA persiste: al cargar: la arena de %s (mazmorra %016llx), vida %.0f %% hace %.0f s de juego",
                      arena.boss.c_str(), static_cast<unsigned long long>(arena.key), arena.health * 100.0f,
                      playSeconds - arena.since);
        lines.emplace_back(line);
    }
    if (lines.empty()) {
        lines.emplace_back("SONDA persiste: al cargar: nada guardado");
    }
    return lines;
}

}  // namespace game
