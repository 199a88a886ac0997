/*
 * Supplies the creature code with its rules, species lookups, fresh record state and random draws.
 * Rules and challenge fall back to built-in defaults, so callers get a reference without a null
 * check. Kinds are cached by species index for one list, and lookups trust the cache only for
 * records of that list.
 */
#include "creatures/world/creature_world.h"

namespace creatures {

namespace {
const game::CombatRules kBuiltInCombatRules{};
const game::CurrentChallengeRules kNoChallenge{};
constexpr float kUnitDivisor = 16777215.0f;
}  // namespace

const game::CombatRules& CreatureWorld::Rules() const
{
    return combatRules != nullptr ? *combatRules : kBuiltInCombatRules;
}

const game::CurrentChallengeRules& CreatureWorld::Challenge() const
{
    return challenge != nullptr ? *challenge : kNoChallenge;
}

const game::CreatureSpecies* CreatureWorld::SpeciesOf(const Creature& creature) const
{
    if (species == nullptr) {
        return nullptr;
    }
    return game::GetCreatureSpecies(*species, creature.speciesIndex);
}

CreatureKind CreatureWorld::KindOf(const Creature& creature, const game::CreatureSpecies& speciesRecord) const
{
    const std::size_t index = creature.speciesIndex;
    // Compares addresses, not contents: a copy of a species record with the same index misses the
    // table and is classified below.
    if (kindsClassified != nullptr && index < speciesKinds.size() && index < kindsClassified->size() &&
        &(*kindsClassified)[index] == &speciesRecord) {
        return speciesKinds[index];
    }
    return ClassifyCreatureKind(&speciesRecord);
}

void CreatureWorld::ClassifySpeciesKinds(const SpeciesList& speciesList)
{
    // The same list at the same size counts as classified, so a record edited in place keeps its
    // old kind.
    if (kindsClassified == &speciesList && speciesKinds.size() == speciesList.size()) {
        return;
    }
    speciesKinds.clear();
    for (const game::CreatureSpecies& entry : speciesList) speciesKinds.push_back(ClassifyCreatureKind(&entry));
    kindsClassified = &speciesList;
}

void CreatureWorld::InitCreature(Creature& creature, const game::CreatureSpecies& speciesRecord)
{
    // Ids count upwards, so initialising a record again gives it a new id.
    creature.id = nextId;
    ++nextId;
    creature.stats = game::ScaledCreatureStats(speciesRecord.stats, speciesRecord.stats.level, 0, Rules(),
                                               speciesRecord.boss.present, Challenge());
    creature.removed = 0;
    creature.deadTime = 0.0f;
    creature.fleeTimer = 0.0f;
    creature.chaseTimer = 0.0f;
    creature.reloadTimer = 0.0f;
    creature.windUpTimer = 0.0f;
    creature.burstKill = 0;
}

float CreatureWorld::RandomUnit()
{
    // Xorshift step: a zero seed would stay zero and make every draw 0.
    std::uint32_t x = seed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    seed = x;
    return static_cast<float>(x & 0xFFFFFFu) / kUnitDivisor;
}

float CreatureWorld::RandomRange(float a, float b)
{
    // The unit draw can be exactly 1, so b itself can come out; 2 to 6 with a draw of 0.5 gives 4.
    return a + (b - a) * RandomUnit();
}

}  // namespace creatures
