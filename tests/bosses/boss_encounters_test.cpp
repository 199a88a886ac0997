/*
 * Drives the boss encounter tracker through a small world and checks who is met, which phases
 * begin, when a fight counts as left and how entries go away, then checks the announcement texts
 * and their translation. Every Step passes the same tracker, world and player to
 * UpdateBossEncounters; the tracker remembers bosses between steps, while the event list holds
 * only what the last step reported. Tests change health, positions or flags directly and step
 * again to see the reaction. Phase factors are written back into the creature's own stats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/translation.h"
#include "bosses/encounters/boss_encounter_messages.h"
#include "bosses/encounters/boss_encounters.h"
#include "creatures/world/creature_world.h"
#include "support/temp_folder.h"

namespace creatures {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kFeetY = 64.0f;
constexpr float kCentreY = kFeetY + 0.5f;  // species of height 1

// The values double as indices into the fixture's species vector, so their order must match the
// setup.
enum SpeciesSlot : std::uint32_t { kWolf, kTroll, kWisp };

// `below` is a fraction of full health; the other three are factors on the stats the boss had when
// it was met.
game::BossPhase Phase(float below, float damage, float armor, float speed)
{
    game::BossPhase phase;
    phase.below = below;
    phase.damage = damage;
    phase.armor = armor;
    phase.speed = speed;
    return phase;
}

// An ordinary wolf, a three-phase troll boss of radius 48 and a small wisp boss of radius 20.
struct EncounterScene : ::testing::Test {
    std::vector<game::CreatureSpecies> species;
    CreatureWorld world;
    BossEncounterTracker tracker;
    std::vector<BossEncounterEvent> events;
    Vector3 player{0.0f, kCentreY, 0.0f};

    // The world keeps a pointer to the fixture's species vector, so a test can still edit a
    // species before it steps. Phases are listed from the highest threshold to the lowest. The
    // troll's radius is left at its initial value, and only the wisp sets its own.
    void SetUp() override
    {
        species.resize(3);
        for (game::CreatureSpecies& s : species) {
            game::InitCreatureSpecies(s);
            s.width = 0.8f;
            s.height = 1.0f;
        }
        species[kWolf].id = "wolf";
        species[kTroll].id = "troll_king";
        species[kTroll].name = "Rey Trol";
        species[kTroll].boss.present = true;
        species[kTroll].boss.phases = {Phase(0.75f, 1.2f, 1.1f, 1.05f), Phase(0.5f, 1.5f, 1.3f, 1.1f),
                                       Phase(0.25f, 2.0f, 1.6f, 1.25f)};
        species[kTroll].boss.phases[2].effects.resize(1);
        species[kWisp].id = "wisp_queen";
        species[kWisp].boss.present = true;
        species[kWisp].boss.radius = 20.0f;
        world.species = &species;
    }

    // The stats are written after InitCreature so that its values cannot replace these round
    // numbers, from which the tests work out fractions and factors. The record is copied into the
    // world, so changes made later must go through Of.
    EntityId Add(std::uint32_t speciesIndex, float x)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        world.InitCreature(creature, species[speciesIndex]);
        creature.stats.maxHealth = 1000.0f;
        creature.stats.health = 1000.0f;
        creature.stats.damage = 10.0f;
        creature.stats.armor = 4.0f;
        creature.position = {x, kFeetY, 0.0f};
        creature.body.position = creature.position;
        creature.awake = 1;
        world.creatures.push_back(creature);
        return creature.id;
    }

    // The id must exist, as the pointer is not checked. The reference points into the creatures
    // vector, so an Add may invalidate it.
    Creature& Of(EntityId id) { return *world.FindCreatureById(id); }

    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            // Clearing before each update means that after Step(n) only the events of the last
            // step remain.
            events.clear();
            UpdateBossEncounters(tracker, world, species, player, events, kStep);
        }
    }

    // Returns null for a boss that is not tracked. The pointer is good only until a step adds or
    // drops entries.
    const BossEncounter* EntryOf(EntityId id) const
    {
        for (const BossEncounter& entry : tracker.entries) {
            if (entry.entityId == id) return &entry;
        }
        return nullptr;
    }
};

TEST_F(EncounterScene, ABossIsMetOnceAndOrdinaryCreaturesNever)
{
    Add(kWolf, 3.0f);
    const EntityId troll = Add(kTroll, 10.0f);
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, kBossEncounterBegins);
    EXPECT_EQ(events[0].entityId, troll);
    EXPECT_EQ(events[0].speciesIndex, static_cast<std::int32_t>(kTroll));
    EXPECT_EQ(events[0].phase, 0);
    ASSERT_EQ(tracker.entries.size(), 1u);
    // Exactly 10 because the distance runs to the middle of the body, at the player's height.
    // Measured to the feet, half a block lower, it would be about 10.012.
    EXPECT_FLOAT_EQ(tracker.entries[0].distance, 10.0f);
    EXPECT_FLOAT_EQ(tracker.entries[0].baseDamage, 10.0f);
    EXPECT_FLOAT_EQ(tracker.entries[0].baseArmour, 4.0f);
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tracker.entries.size(), 1u);
}

TEST_F(EncounterScene, EveryBossAmongManyCreaturesIsMetWhateverOrderTheirIdsCameIn)
{
    // Records reused for new creatures take new ids, so ids do not follow the records' order;
    // a dead record keeps its old id beside them.
    std::vector<EntityId> bosses;
    // Bosses are records 3, 13, 23 and 33, and x stays below 20, well inside the troll's radius.
    // Record 5 then turns from wolf to boss and record 13 is removed, so four bosses are expected
    // again.
    for (int i = 0; i < 40; ++i) {
        const bool boss = i % 10 == 3;
        const EntityId id = Add(boss ? kTroll : kWolf, static_cast<float>(i % 20));
        if (boss) bosses.push_back(id);
    }
    Creature& reused = world.creatures[5];
    // Assigns the new id, so it has to come before reused.id is noted below.
    world.InitCreature(reused, species[kTroll]);
    reused.speciesIndex = kTroll;
    reused.awake = 1;
    reused.stats.health = reused.stats.maxHealth = 1000.0f;
    bosses.push_back(reused.id);
    Creature& dead = world.creatures[13];
    dead.removed = 1;
    bosses.erase(std::find(bosses.begin(), bosses.end(), dead.id));
    Step();
    ASSERT_EQ(tracker.entries.size(), bosses.size());
    for (const EntityId id : bosses) {
        SCOPED_TRACE(id);
        EXPECT_NE(EntryOf(id), nullptr);
    }
    EXPECT_EQ(events.size(), bosses.size());
}

TEST_F(EncounterScene, ThreeThresholdsInOneStepGiveThreePhasesAndTheLastFactorsOnly)
{
    const EntityId troll = Add(kTroll, 10.0f);
    Step();
    // 100 of 1,000 is 0.1, under all three thresholds at once. The factors apply to the base and
    // do not pile up: damage is 10 * 2.0 = 20, where multiplying through the phases would give 36,
    // and armour is 4 * 1.6 = 6.4.
    Of(troll).stats.health = 100.0f;
    Step();
    ASSERT_EQ(events.size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].kind, kBossPhaseBegins);
        EXPECT_EQ(events[i].entityId, troll);
        EXPECT_EQ(events[i].phase, i + 1);
    }
    const game::CombatStats& stats = Of(troll).stats;
    EXPECT_FLOAT_EQ(stats.damage, 20.0f);
    EXPECT_FLOAT_EQ(stats.armor, 6.4f);
    EXPECT_FLOAT_EQ(stats.speedFactor, 1.25f);

    // Healed above every threshold, the boss stays in its phase with its factors.
    Of(troll).stats.health = 1000.0f;
    Step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(EntryOf(troll)->phase, 3u);
    EXPECT_FLOAT_EQ(Of(troll).stats.damage, 20.0f);
    EXPECT_FLOAT_EQ(Of(troll).stats.armor, 6.4f);
}

TEST_F(EncounterScene, OneThresholdCrossedGivesItsPhaseAndFactors)
{
    const EntityId troll = Add(kTroll, 10.0f);
    Step();
    // 0.6 of full health is under 0.75 but not under 0.5, so only the first phase begins, with
    // damage 10 * 1.2 = 12.
    Of(troll).stats.health = 600.0f;
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, 1);
    EXPECT_FLOAT_EQ(Of(troll).stats.damage, 12.0f);
}

TEST_F(EncounterScene, WalkingAwayByDistance)
{
    const EntityId troll = Add(kTroll, 10.0f);
    Step();

    // Past twice the radius the player has left at once, and the phase waits.
    player.x = -90.0f;
    Of(troll).stats.health = 100.0f;
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(EntryOf(troll)->away, 1);
    EXPECT_FLOAT_EQ(EntryOf(troll)->awayTimer, 11.0f);
    EXPECT_EQ(EntryOf(troll)->phase, 0u);
    EXPECT_FLOAT_EQ(Of(troll).stats.damage, 10.0f);
    EXPECT_EQ(NearestEngagedBoss(tracker), nullptr);

    // Within half the radius the fight is on again.
    player.x = -10.0f;
    Step();
    EXPECT_EQ(EntryOf(troll)->away, 0);
    EXPECT_EQ(EntryOf(troll)->awayTimer, 0.0f);
    EXPECT_EQ(events.size(), 3u);  // the phases it reached meanwhile
    EXPECT_EQ(NearestEngagedBoss(tracker), EntryOf(troll));

    // Between half the radius and twice it, after a little over 10 s.
    player.x = -30.0f;
    Step(595);
    EXPECT_EQ(EntryOf(troll)->away, 0);
    Step(10);
    EXPECT_EQ(EntryOf(troll)->away, 1);
    EXPECT_GT(EntryOf(troll)->awayTimer, 10.0f);
    player.x = -20.0f;  // at 30 blocks, still beyond half the radius: stays away
    Step();
    EXPECT_EQ(EntryOf(troll)->away, 1);
    player.x = -10.0f;
    Step();
    EXPECT_EQ(EntryOf(troll)->away, 0);
    EXPECT_EQ(EntryOf(troll)->awayTimer, 0.0f);
}

TEST_F(EncounterScene, TheDeadAndTheGoneAreDroppedQuietlyAndTheLastEntryTakesTheirPlace)
{
    const EntityId first = Add(kTroll, 5.0f);
    const EntityId second = Add(kTroll, 6.0f);
    const EntityId third = Add(kTroll, 7.0f);
    Step();
    ASSERT_EQ(tracker.entries.size(), 3u);

    // Zero health and the removed flag each drop an entry without an event. The last entry fills
    // the gap, so first, second, third becomes third, second; code that walks the entries cannot
    // count on their order of arrival.
    Of(first).stats.health = 0.0f;
    Step();
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(tracker.entries.size(), 2u);
    EXPECT_EQ(tracker.entries[0].entityId, third);
    EXPECT_EQ(tracker.entries[1].entityId, second);

    Of(second).removed = 1;
    Step();
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(tracker.entries.size(), 1u);

    // Only the newcomer is announced, as the third boss still has its entry and is not met again.
    const EntityId later = Add(kTroll, 8.0f);
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, kBossEncounterBegins);
    EXPECT_EQ(events[0].entityId, later);
}

TEST_F(EncounterScene, EachBossIsMetWithinItsOwnRadius)
{
    // Both stand 30 blocks away, but that is inside the troll's radius of 48 and outside the
    // wisp's 20.
    const EntityId troll = Add(kTroll, 30.0f);
    const EntityId wisp = Add(kWisp, -30.0f);
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].entityId, troll);

    Of(wisp).position.x = -15.0f;
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].entityId, wisp);
    EXPECT_EQ(NearestEngagedBoss(tracker)->entityId, wisp);

    // 30 is past the wisp's radius but under twice it, 40, so its fight goes on and the two really
    // tie.
    Of(wisp).position.x = -30.0f;  // equally far: the earlier entry
    Step();
    EXPECT_EQ(NearestEngagedBoss(tracker)->entityId, troll);
}

TEST_F(EncounterScene, NoBossSpeciesNoSearch)
{
    // The creature is added as before, but its species no longer counts as a boss, so closeness
    // alone creates no entry.
    species[kTroll].boss.present = false;
    species[kWisp].boss.present = false;
    Add(kTroll, 5.0f);
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tracker.entries.empty());
}

TEST_F(EncounterScene, AnnouncementsNameTheBossAndItsPhase)
{
    species[kTroll].boss.phases[1].say = "¡Temblad ante mi maza!";
    species[kWisp].name = "Reina Fatua";
    species[kWisp].boss.title = "la Luz Errante";
    struct Case {
        BossEncounterEvent event;
        const char* text;
    };
    // Phases in events count from 1, so phase 2 takes the line set on phases[1]. Without a line of
    // its own, or with a number past the list such as 4 of 3, a phase gets the general sentence. A
    // species index out of range, 7 or -1, gives an empty text.
    const Case cases[] = {
        {{kBossEncounterBegins, 1, kTroll, 0}, "¡Rey Trol!"},
        {{kBossEncounterBegins, 2, kWisp, 0}, "¡Reina Fatua, la Luz Errante!"},
        {{kBossPhaseBegins, 1, kTroll, 1}, "Rey Trol se enfurece (fase 1)"},
        {{kBossPhaseBegins, 1, kTroll, 2}, "¡Temblad ante mi maza!"},
        {{kBossPhaseBegins, 1, kTroll, 4}, "Rey Trol se enfurece (fase 4)"},
        {{kBossPhaseBegins, 1, 7, 1}, ""},
        {{kBossEncounterBegins, 1, -1, 0}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BossEncounterMessage(c.event, species), c.text);
    }
}

TEST(BossAnnouncementsEnglish, TheShippedFilesTranslateTheAnnouncements)
{
    std::vector<std::string> problems;
    // The language holds for the whole process, so it is switched back below to keep later tests
    // from getting translated text. Both calls report into the same list, which must still be
    // empty at the end.
    SetLanguage(true, (testing_support::SourceFolder() / "mods").string(), problems);
    EXPECT_EQ(TranslateString("¡Gorath!"), "Gorath!");
    EXPECT_EQ(TranslateString("¡Gorath, Xul!"), "Gorath, Xul!");
    EXPECT_EQ(TranslateString("Gorath se enfurece (fase 2)"), "Gorath is enraged (phase 2)");
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty());
}

}  // namespace
}  // namespace creatures
