/*
 * Sorts species into creature kinds by matching words in ids, names and tags, and derives spawn
 * choices from species data: fire nativeness, the look to draw and the challenge-scaled count. The
 * kind rules run from first to last and the first match wins, so their order is part of the
 * result. The difficulty probe is the one piece with state: its caller keeps the DifficultyProbe,
 * which is opened once and then counts the spawns passed to it.
 */
#include "creatures/ai/creature_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "rules/combat_rules.h"

namespace creatures {

namespace {

constexpr std::uint8_t kMagmaStratumBit = 1u << 5;
constexpr std::uint32_t kMaxScaledCount = 4096;
constexpr float kCountFactorMax = 16.0f;
constexpr float kSaltStep = 0.618034f;
constexpr std::uint32_t kProbeFirstSpawns = 24;
constexpr std::uint32_t kProbeEvery = 20;

// Finds the part anywhere in the text, even inside a longer word, and case matters. Short parts
// therefore catch more ids than they seem to.
bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) { return Contains(text, part); });
}

// Unlike the id tests, a tag must match as a whole word and not as a part.
bool HasTag(const game::CreatureSpecies& species, std::string_view tag)
{
    return std::find(species.tags.begin(), species.tags.end(), tag) != species.tags.end();
}

// Every quadruped counts as a beast, whatever its tags say.
bool HasBeastTag(const game::CreatureSpecies& species)
{
    return species.style == game::BodyStyle::kQuadruped || HasTag(species, "beast");
}

// One match in either list is enough for the rule to apply.
struct KindRule {
    CreatureKind kind;
    std::initializer_list<std::string_view> idParts;
    std::initializer_list<std::string_view> nameParts;
};

// The plain id-or-name rules in the order they are tried, before the undead rules.
const std::array<KindRule, 6> kLeadingRules = {{
    {CreatureKind::Dragon, {"dragon", "drake", "wyrm", "wyvern", "rex", "leviatan"}, {"Dragón", "Dragon"}},
    {CreatureKind::Golem, {"golem", "automaton", "colossus", "construct"}, {"Golem"}},
    {CreatureKind::Snake, {"snake", "serpent", "viper", "cobra", "basilisk", "hydra"}, {"Serpiente"}},
    {CreatureKind::Horse, {"horse", "steed", "zebra", "stallion", "unicorn", "pegasus"}, {"Caballo"}},
    {CreatureKind::Canine, {"wolf", "dog", "fox", "hound", "coyote", "jackal"}, {"Lobo", "Perro"}},
    {CreatureKind::Livestock,
     {"sheep", "goat", "cow", "bull", "ox", "yak", "camel", "llama", "pig", "boar", "deer"},
     {"Oveja", "Vaca", "Cabra"}},
}};

// Used twice: first to keep such undead out of the zombie rule, then to accept them as skeletons.
// A part added here changes both.
const std::initializer_list<std::string_view> kSkeletonParts = {"skeleton", "bone_", "undead_horde",
                                                                    "undead_archer"};

// Expects a species that already passed IsInsect. Flight is tested before the ant rules, so an
// airborne species is a flying insect even if its id contains "ant".
CreatureKind InsectKind(const game::CreatureSpecies& species)
{
    const std::string_view id = species.id;
    if (species.movementType == game::MovementType::kAir) {
        return CreatureKind::FlyingInsect;
    }
    if (ContainsAny(id, {"vespis", "wasp", "bee", "dragonfly"})) {
        return CreatureKind::FlyingInsect;
    }
    if (species.behavior == game::WanderBehavior::kTrail) {
        return CreatureKind::Ant;
    }
    if (Contains(id, "ant") || ContainsAny(species.name, {"Hormiga", "hormiga"})) {
        return CreatureKind::Ant;
    }
    return CreatureKind::Insect;
}

bool IsInsect(const game::CreatureSpecies& species)
{
    return species.style == game::BodyStyle::kInsect || HasTag(species, "insect") || HasTag(species, "spider") ||
           HasTag(species, "arachnid") ||
           ContainsAny(species.id, {"spider", "scorpion", "centipede", "isopod", "beetle", "vespis", "wasp", "bee",
                                    "ant", "dragonfly", "firefly", "butterfly", "ladybug"});
}

}  // namespace

CreatureKind ClassifyCreatureKind(const game::CreatureSpecies* species)
{
    if (species == nullptr) {
        return CreatureKind::None;
    }
    const std::string_view id = species->id;
    const std::string_view name = species->name;
    if (Contains(id, "ogre") || species->factionId == "ogres" || Contains(name, "Ogro")) {
        return CreatureKind::Ogre;
    }
    // Order decides between overlapping parts: "fox" also contains "ox", and it is a canine only
    // because that rule stands before livestock.
    for (const KindRule& rule : kLeadingRules) {
        if (ContainsAny(id, rule.idParts) || ContainsAny(name, rule.nameParts)) {
            return rule.kind;
        }
    }
    // The undead tag alone makes a zombie unless the id names a skeleton part: "undead_archer"
    // with that tag passes on to the skeleton rule below.
    if (ContainsAny(id, {"zombie", "plague_walker", "ghoul", "mummy"}) ||
        (HasTag(*species, "undead") && !ContainsAny(id, kSkeletonParts))) {
        return CreatureKind::Zombie;
    }
    if (ContainsAny(id, kSkeletonParts) || Contains(id, "lich")) {
        return CreatureKind::Skeleton;
    }
    if (Contains(id, "slime")) {
        return CreatureKind::Slime;
    }
    if (ContainsAny(id, {"banshee", "ghost", "wraith", "wisp"})) {
        return CreatureKind::Ghost;
    }
    if (IsInsect(*species)) {
        return InsectKind(*species);
    }
    // Comes late because every quadruped passes HasBeastTag; placed earlier, it would swallow the
    // horses, canines and livestock built on four legs.
    if (HasBeastTag(*species) || ContainsAny(id, {"bear", "tiger", "leopard", "lion", "hyena"})) {
        return CreatureKind::Beast;
    }
    return CreatureKind::None;
}

// Any one sign is enough: the cave bit, a fire shot, the tag, a burn effect or a part of the id.
bool IsFireNative(const game::CreatureSpecies& species)
{
    if ((species.spawnCaves & kMagmaStratumBit) != 0 || species.rangedKind == game::RangedKind::kFire ||
        HasTag(species, "fire")) {
        return true;
    }
    const bool burns = std::any_of(species.effects.begin(), species.effects.end(),
                                   [](const game::EffectSpec& effect) { return effect.type == game::EffectType::kBurn; });
    return burns || ContainsAny(species.id, {"magma", "fire", "flame", "lava", "ember", "ignis", "volcan", "vulkan",
                                             "vulcan", "infern", "surtr", "obsidian", "ash_", "salamand", "phoenix",
                                             "fenix"});
}

std::uint32_t VariantCount(const game::CreatureSpecies& species)
{
    return static_cast<std::uint32_t>(species.modelSets.size());
}

// Draws an ordinary look, leaving out special ones stored at the end. With 5 looks, furyVariant 4
// and attackVariant 3, n goes from 5 to 4 to 3 and the draw gives 0 to 2. A variant index of 0
// means there is none.
std::uint32_t PickVariant(const game::CreatureSpecies& species, float u)
{
    std::int64_t n = VariantCount(species);
    if (species.furyVariant > 0 && species.furyVariant + 1 == n) {
        --n;
    }
    // Must follow the fury step: the attack look is recognised by being last once the fury look
    // has been taken off.
    if (species.attackVariant > 0 && species.attackVariant != species.furyVariant && species.attackVariant + 1 == n) {
        --n;
    }
    // The heart look and everything after it are left out, wherever it stands in the list.
    if (species.heartVariant > 0 && species.heartVariant < n) {
        n = species.heartVariant;
    }
    if (n <= 1) {
        return 0;
    }
    // A draw of exactly 1 would reach past the last look; the remainder brings it back.
    if (species.variantsOnly) {
        // Look 0 is skipped. With n = 3 there are 2 looks: u = 0.6 gives 1 % 2 + 1 = 2, and u = 1
        // gives 2 % 2 + 1 = 1.
        const std::int64_t looks = n - 1;
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<float>(looks) * u) % looks + 1);
    }
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<float>(n) * u) % n);
}

std::uint32_t ScaledSpawnCount(const game::CreatureSpecies& species, std::uint32_t salt,
                               const game::CurrentChallengeRules& challenge)
{
    const std::int32_t count = species.spawnCount;
    const std::uint32_t unchanged = static_cast<std::uint32_t>(std::max(count, 0));
    // Bosses, uniques, faction members and guide or unique NPCs keep their set count, whatever the
    // challenge says.
    if (count == 0 || species.boss.present || species.unique.valid || !species.factionId.empty() ||
        species.npcGuide || species.npcUnique) {
        return unchanged;
    }
    float factor = challenge.neutralCount;
    if (species.temper == game::Temper::kHostile) {
        factor = challenge.hostileCount;
    } else if (species.temper == game::Temper::kPassive) {
        factor = challenge.passiveCount;
    }
    // A factor outside 0 to 16 is ignored, not clamped, so the species keeps its own count.
    if (factor < 0.0f || factor > kCountFactorMax || factor == 1.0f) {
        return unchanged;
    }
    // Only an exact zero removes the spawn. It is handled before the floor of 1 below, which keeps
    // small factors from emptying a group.
    if (factor == 0.0f) {
        return 0;
    }
    // The salt decides which way a fraction rounds, and the same salt repeats the same result. For
    // 3 creatures at factor 0.5, salt 0 gives floor(0.5 + 1.5) = 2 and salt 1 gives floor(0.118 +
    // 1.5) = 1.
    const float spread = std::fmod(static_cast<float>(salt) * kSaltStep + 0.5f, 1.0f);
    const float r = std::floor(spread + static_cast<float>(count) * factor);
    if (r < 1.0f) {
        return 1;
    }
    // The cap is applied while r is still a float, because converting a float too large for the
    // integer type is undefined.
    return std::min(static_cast<std::uint32_t>(std::min(r, static_cast<float>(kMaxScaledCount))), kMaxScaledCount);
}

const char* TemperWord(game::Temper temper)
{
    switch (temper) {
    case game::Temper::kHostile:
        return "hostil";
    case game::Temper::kDefensive:
        return "neutral";
    default:
        return "pacífico";
    }
}

// Reads the environment switch once; later calls test only the stored flag.
DifficultyProbe OpenDifficultyProbe()
{
    DifficultyProbe probe;
    probe.enabled = IsProbeVariableSet("VELK_SONDA_DIFICULTAD");
    return probe;
}

// Returns true and fills the line when this spawn is to be reported. The first 24 calls are, then
// those whose number divides by 20 (40, 60 and so on), while a boss always is. Skipped spawns and
// bosses count too, so the numbering follows all spawns passed in.
bool DifficultyProbeLine(DifficultyProbe& probe, const game::CreatureSpecies& species,
                         const game::CombatStats& stats, const game::CurrentChallengeRules& challenge,
                         std::string& line)
{
    const std::uint32_t seen = probe.count++;
    const bool boss = species.boss.present;
    if (!boss && seen >= kProbeFirstSpawns && seen % kProbeEvery != 0) {
        return false;
    }
    // A rank beyond the table reads as "normal". The name goes to %s through data(), so entries of
    // kRankNames must end in a zero byte.
    const char* rank = stats.rank < game::kRankNames.size() ? game::kRankNames[stats.rank].data() : "normal";
    char text[1024];
    // snprintf stops at the buffer size, so a very long id shortens the line instead of
    // overrunning it.
    std::snprintf(text, sizeof text,
                  "SONDA dificultad: %s %s%s (%s), nivel %d, rango %s: vida %.0f, daño %.1f (dificultad: vida "
                  "x%.2f, daño x%.2f)",
                  "sale", boss ? "el jefe " : "", species.id.c_str(), TemperWord(species.temper), stats.level, rank,
                  static_cast<double>(stats.maxHealth), static_cast<double>(stats.damage),
                  static_cast<double>(boss ? challenge.bossHealth : challenge.mobHealth),
                  static_cast<double>(boss ? challenge.bossDamage : challenge.mobDamage));
    line = text;
    return true;
}

void LogDifficultyProbe(DifficultyProbe& probe, const game::CreatureSpecies& species,
                        const game::CombatStats& stats, const game::CurrentChallengeRules& challenge)
{
    // With the probe off the count does not move either.
    if (!probe.enabled) {
        return;
    }
    std::string line;
    if (DifficultyProbeLine(probe, species, stats, challenge, line)) {
        // Passed as an argument and not as the format, so a percent sign in an id is printed as it
        // is.
        LogPrintf("%s", line.c_str());
    }
}

}  // namespace creatures
