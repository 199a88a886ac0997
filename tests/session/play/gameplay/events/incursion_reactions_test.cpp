// What the session does around the incursion step: the boss grows tougher with the group, the
// start brings rain and the end gives the weather back, the map marker follows the boss only
// when it has moved, a defeat opens the reliquary, and a guest shows the host's notices.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "saves/world_map.h"
#include "session/play/gameplay/events/incursion_reactions.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/loot/session_loot.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

using game::IncursionEvent;
using game::IncursionEventKind;

// Builds a small session in memory, hands it incursion events and notices, and reads the outcome
// back from the same records. ReactionRig owns those records, and Where passes them to the code
// under test. ReactToIncursionEvent takes the host's starts and ends, FollowRunningIncursion the
// steps between them, and HandleIncursionNotices what a guest hears. The weather put aside, the
// marker and the shake timer live in world.incursions, so a start and its end have to go through
// one rig. The ground block is y 70, so feet stand at 71.
constexpr std::int32_t kGround = 70;

std::size_t MarkerCount(const WorldMap& map)
{
    std::size_t count = 0;
    for (const MapMarker& marker : map.markers) count += marker.kind == kIncursionMarkerKind ? 1 : 0;
    return count;
}

// A session's records with a boss of 400 health standing on stone, and the players around it.
struct ReactionRig {
    SessionWorld world;
    SessionRuleState rules;
    creatures::SpeciesList species{1};
    SessionLoot loot;
    SessionCharacter character;
    HudMessageList messages;
    CameraShake shake;
    LanSession lan;
    std::vector<Vector3> players{{0.5f, kGround + 1.0f, 0.5f}};
    std::int32_t boss = 0;

    // The world and the finished species come before the spawn, because the boss is made from
    // species 0 and set on that ground. It stands at 8.5, 8.5, inside the single column at 0, 0.
    ReactionRig()
    {
        world.world = std::make_unique<World>();
        world_testing::AddColumn(*world.world, 0, 0, [](std::int32_t y) {
            return y <= kGround ? blocks::kStone : blocks::kAir;
        });
        world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        game::InitCreatureSpecies(species[0]);
        species[0].id = "lobo_viejo";
        species[0].name = "Lobo Viejo";
        species[0].stats.health = 400.0f;
        boss = world.creatureWorld->SpawnCreature(species, *world.world, 0, {8.5f, kGround + 1.0f, 8.5f}, 0.0f, 1, 1.0f,
                                                  false);
    }

    // Tied to the rig's own records, which is why a change made through it shows up in the rig. A
    // test that wants other players sets them before calling this.
    IncursionReactionWorld Where()
    {
        return IncursionReactionWorld{world.incursions, world, rules,  species, nullptr, loot,  character,
                                      messages,         shake, lan,    {},      players, false};
    }

    IncursionEvent Event(IncursionEventKind kind)
    {
        IncursionEvent event;
        event.kind = kind;
        event.bossId = boss;
        event.name = "Lobo Viejo";
        event.position = {8.5f, kGround + 1.0f, 8.5f};
        event.level = 30;
        return event;
    }

    std::string LastMessage() const { return messages.entries.empty() ? std::string() : messages.entries.back().text; }
};

TEST(IncursionReactions, TheGroupFactorGrowsWithThePlayersUpToItsCap)
{
    const game::IncursionGroupTuning groups;
    // The numbers fit 0.65 more for each player after the first: 3 players give 1 + 2 × 0.65 =
    // 2.3. The last, 5.55, is 1 + 7 × 0.65, the factor of eight players; without a cap 20 would
    // give 13.35.
    const std::pair<std::uint32_t, float> cases[] = {{1, 1.0f}, {3, 2.3f}, {20, 5.55f}};
    for (const auto& [players, factor] : cases)
        EXPECT_FLOAT_EQ(IncursionGroupFactor(groups, players), factor) << players;
}

TEST(IncursionReactions, ThreePlayersNearTheStartTripleTheBossNearlyAndOneFarDoesNotCount)
{
    ReactionRig rig;
    // From the boss at 8.5, 8.5 the first three stand about 11, 14 and 52 blocks away and count;
    // the fourth is about 392 away. Counting it too would give 2.95 instead of 2.3.
    rig.players = {{0.5f, 71.0f, 0.5f}, {20.5f, 71.0f, 0.5f}, {8.5f, 71.0f, 60.0f}, {400.0f, 71.0f, 0.0f}};
    game::CombatStats* stats = rig.world.creatureWorld->GetCombatStats(rig.boss);
    ASSERT_NE(stats, nullptr);
    // Read before the event, which raises maxHealth. The health is halved next to show that a
    // start fills the boss up to its new maximum.
    const float base = stats->maxHealth;
    stats->health = base * 0.5f;
    ReactToIncursionEvent(rig.Where(), rig.Event(IncursionEventKind::kStarted));
    EXPECT_NEAR(stats->maxHealth / base, 2.3f, 0.01f);
    EXPECT_EQ(stats->health, stats->maxHealth);
}

TEST(IncursionReactions, AStartBringsRainAndItsEndGivesTheWeatherBack)
{
    for (const IncursionEventKind end : {IncursionEventKind::kDefeated, IncursionEventKind::kRetreated}) {
        ReactionRig rig;
        rig.world.sky.weather.mode = WeatherMode::kSnow;
        ReactToIncursionEvent(rig.Where(), rig.Event(IncursionEventKind::kStarted));
        EXPECT_EQ(rig.LastMessage(), "¡Lobo Viejo ha despertado!");
        EXPECT_EQ(rig.world.sky.weather.mode, WeatherMode::kRain);
        EXPECT_EQ(rig.world.incursions.shakeTimer, kIncursionShakeSeconds);
        ASSERT_EQ(MarkerCount(rig.world.map), 1u);
        EXPECT_EQ(rig.world.map.markers.back().name, "Lobo Viejo (incursión)");
        // The event made by the rig sets no species id, so this one has to be found through the
        // boss.
        EXPECT_EQ(rig.world.incursions.speciesId, "lobo_viejo");

        // A second start while the snow is put aside keeps the snow to give back.
        ReactToIncursionEvent(rig.Where(), rig.Event(IncursionEventKind::kStarted));
        ReactToIncursionEvent(rig.Where(), rig.Event(end));
        EXPECT_EQ(rig.world.sky.weather.mode, WeatherMode::kSnow);
        // With the flag down, the next start puts aside the weather of its own time and not this
        // snow again.
        EXPECT_FALSE(rig.world.incursions.weatherSaved);
        EXPECT_EQ(MarkerCount(rig.world.map), 0u);
        EXPECT_EQ(rig.LastMessage(), end == IncursionEventKind::kDefeated
                                         ? "¡Lobo Viejo ha caído! El relicario de la incursión se abre"
                                         : "Lobo Viejo se ha retirado");
    }
}

TEST(IncursionReactions, TheMarkerStaysWithinSixBlocksAndMovesAtSeven)
{
    struct Case {
        float x, z;
        bool moves;
    };
    // The distance is a straight line: 6 along one axis stays, while 6 and 1 make √37, about 6.08,
    // and move the marker. Comparing each axis alone would leave that third case unmoved.
    const Case cases[] = {{6.0f, 0.0f, false}, {5.7f, 0.2f, false}, {6.0f, 1.0f, true}, {7.0f, 0.0f, true},
                          {0.0f, -7.0f, true}};
    for (const Case& c : cases) {
        WorldMap map;
        IncursionMarker marker;
        // With no marker set yet there is nothing to measure from, so the first call places one on
        // the whole block: 100.2 and 50.7 become 100 and 50.
        MoveIncursionMarker(map, marker, 100.2f, 50.7f, "Lobo Viejo");
        ASSERT_TRUE(marker.set);
        MoveIncursionMarker(map, marker, 100.2f + c.x, 50.7f + c.z, "Lobo Viejo");
        EXPECT_EQ(marker.x != 100 || marker.z != 50, c.moves) << c.x << ", " << c.z;
        ASSERT_EQ(MarkerCount(map), 1u);
        EXPECT_EQ(map.markers.back().x, marker.x);
    }
    WorldMap map;
    IncursionMarker marker;
    MoveIncursionMarker(map, marker, std::nanf(""), 3.0f, "Lobo Viejo");
    EXPECT_FALSE(marker.set);
    EXPECT_TRUE(map.markers.empty());
}

TEST(IncursionReactions, TheRunningBossDragsItsMarkerAlong)
{
    ReactionRig rig;
    ReactToIncursionEvent(rig.Where(), rig.Event(IncursionEventKind::kStarted));
    // Filled in by hand, since no incursion step runs here. The creature still stands at x 8.5, so
    // a marker at 30 shows that the place is taken from state.position.
    game::IncursionState& state = rig.world.incursions.state;
    state.bossId = rig.boss;
    state.position = {30.5f, 71.0f, 8.5f};
    FollowRunningIncursion(rig.Where(), 0.1f);
    ASSERT_EQ(MarkerCount(rig.world.map), 1u);
    EXPECT_EQ(rig.world.map.markers.back().x, 30);
    EXPECT_EQ(rig.world.map.markers.back().name, "Lobo Viejo (incursión)");
}

TEST(IncursionReactions, AGuestShowsTheHostsNoticesAndForgetsTheMarkerAfterTenQuietSeconds)
{
    ReactionRig rig;
    game::IncursionNotice start;
    start.kind = game::IncursionNoticeKind::kStarted;
    start.name = "Lobo Viejo";
    start.speciesId = "lobo_viejo";
    start.x = 40.0f;
    start.z = 40.0f;
    HandleIncursionNotices(rig.Where(), std::vector{start}, rig.players[0], 0.1f);
    EXPECT_EQ(rig.LastMessage(), "¡Lobo Viejo ha despertado!");
    EXPECT_TRUE(rig.world.incursions.marker.set);
    // An empty list is a step without notices, and such times add up: 9 seconds keep the marker,
    // 1.5 more make 10.5 and drop it.
    HandleIncursionNotices(rig.Where(), {}, rig.players[0], 9.0f);
    EXPECT_TRUE(rig.world.incursions.marker.set);
    HandleIncursionNotices(rig.Where(), {}, rig.players[0], 1.5f);
    EXPECT_FALSE(rig.world.incursions.marker.set);
    EXPECT_EQ(MarkerCount(rig.world.map), 0u);

    // A position is enough to bring the marker back, so a guest that has forgotten the boss needs
    // no second start.
    game::IncursionNotice update = start;
    update.kind = game::IncursionNoticeKind::kPosition;
    HandleIncursionNotices(rig.Where(), std::vector{update}, rig.players[0], 0.1f);
    EXPECT_TRUE(rig.world.incursions.marker.set);

    game::IncursionNotice defeat = start;
    defeat.kind = game::IncursionNoticeKind::kDefeated;
    HandleIncursionNotices(rig.Where(), std::vector{defeat}, rig.players[0], 0.1f);
    EXPECT_FALSE(rig.world.incursions.marker.set);
    EXPECT_EQ(rig.LastMessage(), "¡Lobo Viejo ha caído! El relicario de la incursión se abre");
}

TEST(IncursionReactions, TheShakeFadesOverItsSeconds)
{
    SessionIncursions incursions;
    CameraShake shake;
    game::CombatJuice juice;
    incursions.shakeTimer = kIncursionShakeSeconds;
    UpdateIncursionShake(incursions, shake, juice, 0.5f);
    EXPECT_GT(shake.shakeTime, 0.0f);
    // 2.0 left after half a second means that the whole shake lasts 2.5 seconds.
    EXPECT_FLOAT_EQ(incursions.shakeTimer, 2.0f);
    // A fresh camera, because the first already carries shake time and could not show that a timer
    // at 0 adds none.
    CameraShake still;
    incursions.shakeTimer = 0.0f;
    UpdateIncursionShake(incursions, still, juice, 0.5f);
    EXPECT_EQ(still.shakeTime, 0.0f);
}

}  // namespace
