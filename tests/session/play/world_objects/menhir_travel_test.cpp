// Travelling between menhirs: what a trip costs and how paying it drops levels, the checks
// before the charge, the charge that a step or a hit cancels, the discovery on first use, the
// menu's rows and panel, and a host that only acts on guests standing at a real menhir.

#include "session/play/world_objects/menhir_travel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"
#include "rules/hit_targets.h"
#include "saves/character_record.h"
#include "session/play/network/menhir_messages.h"
#include "session/play/world_objects/travel_costs.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/panels/session_menus.h"
#include "session/view/panels/travel_menu_panel.h"
#include "world/placed_furniture.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "support/english_expectation.h"
#include "support/recorded_ui.h"
#include "render/ui_batch.h"

namespace {

// The same id marks the placed pieces and goes into the MenhirWorld; the two must match for a
// piece to count as a menhir.
constexpr std::uint16_t kMenhirItem = 77;
// The present time in seconds, handed in through Hero() so that rest times come out exact.
constexpr std::int64_t kNow = 2'000'000'000;

// Bars of base × level: 100 per level, so level 10's bar is 1000.
game::XpRules LinearBars(double base)
{
    game::XpRules rules;
    rules.curveBase = base;
    rules.curveExponent = 1.0;
    return rules;
}

// Creatures standing still at fixed centres, each of a species and with its own last hit.
class StandingCreatures : public game::HitTargets {
public:
    struct Entry {
        std::int32_t species = 0;
        Vector3 centre;
        game::CombatStats stats;
    };
    // A map keeps its nodes in place, so a pointer from GetCombatStats stays valid while more
    // entries are added.
    std::map<std::int32_t, Entry> entries;

    game::CombatStats* GetCombatStats(std::int32_t id) override
    {
        auto found = entries.find(id);
        return found != entries.end() ? &found->second.stats : nullptr;
    }
    std::int32_t GetSpeciesIndex(std::int32_t id) const override
    {
        // An unknown id gives -1, which must not be used as an index into the species list.
        auto found = entries.find(id);
        return found != entries.end() ? found->second.species : -1;
    }
    bool GetEntityCentre(std::int32_t id, Vector3& centre) const override
    {
        auto found = entries.find(id);
        // For an unknown id the caller's centre is left untouched, so the return value has to be
        // checked first.
        if (found == entries.end()) return false;
        centre = found->second.centre;
        return true;
    }
    void CollectEntitiesInRadius(const Vector3& centre, float radius, std::vector<std::int32_t>& ids) const override
    {
        // Ids are appended without clearing the list, and a creature exactly on the radius counts.
        // Dead creatures are collected too, so leaving them out is up to the code under test.
        for (const auto& [id, entry] : entries)
            if ((entry.centre - centre).Length() <= radius) ids.push_back(id);
    }
};

// A solo hero at level 10 with a full purse of experience, by a menhir on a floor, and a
// second menhir 250 blocks away he has discovered.
struct MenhirRig {
    MenhirList list;
    SessionMenhirs menhirs;
    LanSession lan;
    HudMessageList messages;
    NamingEntry naming;
    std::string hero = "Ana";
    Character character;
    game::LevelProgress progress;
    game::XpRules xp = LinearBars(100.0);
    game::TravelRules travel;
    World world;
    SessionPlayer player;
    StandingCreatures creatures;
    // Two default species: the constructor makes index 0 hostile and index 1 passive, and an
    // entry's species picks between them.
    std::vector<game::CreatureSpecies> species{2};

    MenhirRig()
    {
        character.level = 10;
        // 900 of the 1000 that level 10 needs, enough to pay for the usual trip of 175 without
        // losing a level.
        character.xp = 900;
        species[0].temper = game::Temper::kHostile;
        species[1].temper = game::Temper::kPassive;
        player.playerBody.position = {0.5f, 71.0f, 1.5f};
        PlaceMenhir({0, 70, 0});
    }
    // Puts down only the furniture piece. The menhir list stays as it was, so a piece can stand
    // undiscovered and a listed menhir can lack its piece.
    void PlaceMenhir(const Vector3i& at)
    {
        PlacedFurniture piece;
        piece.x = at.x;
        piece.y = at.y;
        piece.z = at.z;
        piece.item = kMenhirItem;
        world.marks.pieceStore.Place(piece);
    }
    // The MenhirWorld works on the rig's own state: tests act through it and read the results from
    // the rig, so the rig has to outlive it.
    MenhirWorld Records() { return {list, menhirs, lan, messages, naming, hero, character, progress, xp, travel, &world,
                                  kMenhirItem}; }
    Traveller Hero() { return {player, &creatures, species, kNow}; }
    // Gives an empty string when nothing was posted, so a missing message fails the comparison
    // instead of reading the back of an empty list.
    std::string LastMessage() const { return messages.entries.empty() ? std::string() : messages.entries.back().text; }
    // A row written by hand, with its cost already filled in: 0.175 of level 10's bar of 1000. It
    // neither lists nor places a menhir at the destination; a test that needs one there must call
    // PlaceMenhir.
    TravelDestination Far() const
    {
        TravelDestination row;
        row.position = {250, 70, 0};
        row.name = "Lejos";
        row.distance = 250.0f;
        row.cost = 175;
        return row;
    }
};

TEST(TravelCost, IsAShareOfTheLevelsBarGrowingWithDistanceUpToTheMaximum)
{
    struct Case {
        float distance;
        std::int32_t level;
        std::int32_t maxLevel;
        std::uint64_t cost;
    };
    // Without the cap the 5000-block row would come to 0.15 + 0.01 × 50 = 0.65 of the bar. In the
    // last row 0.175 × 900 is 157.5, so the expected 158 pins the rounding as well.
    const Case cases[] = {
        {250.0f, 10, 500, 175},   // 0.15 + 0.01 × 2.5 of 1000
        {0.0f, 10, 500, 150},     // the menhir itself
        {5000.0f, 10, 500, 500},  // capped at half the bar
        {250.0f, 10, 10, 158},    // at the maximum level, the bar of the level below (900)
    };
    for (const Case& c : cases) {
        game::XpRules rules = LinearBars(100.0);
        rules.maxLevel = c.maxLevel;
        EXPECT_EQ(TravelCost(c.distance, c.level, rules, game::TravelRules{}), c.cost) << c.distance << " " << c.level;
    }
}

TEST(SpendXp, DropsLevelsWhileTheLevelsExperienceFallsShort)
{
    // Bars of 15 × level: 60 at level 4, 45 at level 3.
    const game::XpRules rules = LinearBars(15.0);
    std::int32_t level = 5;
    std::uint64_t xp = 20;
    // The 20 in hand leave 80 to pay, level 4's bar of 60 leaves 20, and level 3's bar of 45
    // covers that with 25 to spare. The result is the number of levels lost; level and xp are
    // changed in place.
    EXPECT_EQ(SpendXp(level, xp, 100, rules), 2);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(xp, 25u);

    // Level 1 has nothing below it to draw on, so the experience stops at zero instead of wrapping
    // round as an unsigned number. SpendXp doesn't report the shortfall; HasTotalXp is the check
    // that finds it.
    level = 1;
    xp = 10;
    EXPECT_EQ(SpendXp(level, xp, 100, rules), 0);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(xp, 0u);

    // Levels 1-4 hold 15 + 30 + 45 + 60 = 150 below level 5.
    EXPECT_TRUE(HasTotalXp(5, 20, 170, rules));
    // The 20 in hand plus the 150 below make 170, so that exact price is affordable and one more
    // is not.
    EXPECT_FALSE(HasTotalXp(5, 20, 171, rules));
}

TEST(FormatThousands, GroupsDigitsByThreesWithSpaces)
{
    EXPECT_EQ(FormatThousands(0), "0");
    // Three digits fill one group exactly and must not gain a leading space.
    EXPECT_EQ(FormatThousands(999), "999");
    EXPECT_EQ(FormatThousands(1500), "1 500");
    EXPECT_EQ(FormatThousands(1234567), "1 234 567");
}

TEST(TryMenhirTravel, RefusesWithTheFirstFailingChecksMessage)
{
    struct Case {
        const char* what;
        std::int64_t lastTravelAgo;  // seconds before now; 0: never travelled
        float heroSinceHit;
        std::uint64_t xp;
        bool here;
        const char* message;  // empty: the charge starts
    };
    // A since-hit time of 1e9 stands for a hero not hit for ages. One second into the rest, 299 of
    // its 300 seconds remain, shown as 4:59; at exactly 300 the trip is allowed again.
    const Case cases[] = {
        {"own menhir", 0, 1e9f, 900, true, "Ya estás en este menhir"},
        {"resting", 1, 1e9f, 900, false, "El menhir aún descansa: podrás volver a viajar en 4:59"},
        {"rest over", 300, 1e9f, 900, false, ""},
        {"hit lately", 0, 9.9f, 900, false, "No puedes viajar en plena pelea"},
        {"empty bar", 0, 1e9f, 0, false, ""},  // the completed levels 1-9 pay for it
        {"fine", 0, 1e9f, 900, false, ""},
    };
    for (const Case& c : cases) {
        MenhirRig rig;
        rig.character.lastTravel = c.lastTravelAgo > 0 ? kNow - c.lastTravelAgo : 0;
        rig.player.playerCombat.sinceHit = c.heroSinceHit;
        rig.character.xp = c.xp;
        TravelDestination row = rig.Far();
        // The refusal follows the row's own flag: the row's position is still 250 blocks away when
        // the flag is set.
        row.here = c.here;
        MenhirWorld world = rig.Records();
        const bool started = TryMenhirTravel(world, rig.Hero(), row);
        EXPECT_EQ(started, std::string(c.message).empty()) << c.what;
        // A refused trip must leave no charge running, or a later UpdateTravel would carry it on.
        EXPECT_EQ(rig.menhirs.travel.active, started) << c.what;
        if (!started) EXPECT_EQ(rig.LastMessage(), c.message) << c.what;
    }
    // Unlike the empty bar at level 10, which has 100 × (1 + … + 9) = 4500 in the levels below, a
    // level 1 hero has only his 10 against a cost of 175.
    MenhirRig poor;
    poor.character.level = 1;
    poor.character.xp = 10;
    MenhirWorld world = poor.Records();
    EXPECT_FALSE(TryMenhirTravel(world, poor.Hero(), poor.Far()));
    EXPECT_EQ(poor.LastMessage(), "Te falta experiencia para viajar");
}

TEST(IsHeroInCombat, HostileCreaturesNearOrLatelyHitHoldTheHeroBack)
{
    struct Case {
        float distance;
        std::int32_t species;
        float creatureSinceHit;
        bool inCombat;
    };
    // The rows at 7.9 and 8.1 sit on either side of the near distance. The hostile creature at 8.1
    // hit 3 seconds ago still counts, so the search must reach further than that distance.
    const Case cases[] = {
        {7.9f, 0, 1e9f, true},   {8.1f, 0, 1e9f, false}, {8.1f, 0, 3.0f, true},
        {7.9f, 1, 3.0f, false},  // a passive creature never does
    };
    for (const Case& c : cases) {
        MenhirRig rig;
        StandingCreatures::Entry entry;
        entry.species = c.species;
        entry.centre = rig.player.playerBody.position + Vector3{c.distance, 0.0f, 0.0f};
        entry.stats.sinceHit = c.creatureSinceHit;
        rig.creatures.entries[4] = entry;
        EXPECT_EQ(IsHeroInCombat(rig.Hero(), rig.travel), c.inCombat) << c.distance << " " << c.species;
    }
    // The dead creature is of hostile species 0 by default and stands right on the hero, so its
    // zero health is what keeps it from counting.
    MenhirRig rig;
    StandingCreatures::Entry dead;
    dead.centre = rig.player.playerBody.position;
    dead.stats.health = 0.0f;
    rig.creatures.entries[1] = dead;
    EXPECT_FALSE(IsHeroInCombat(rig.Hero(), rig.travel));
}

TEST(UpdateTravel, AStepOrAHitCancelsTheChargeAndStandingStillArrivesAndPays)
{
    struct Case {
        const char* what;
        Vector3 step;
        // sinceHit grows as time passes, so a value lower than at the start of the charge means a
        // new hit.
        float sinceHitDrop;
        const char* message;
    };
    const Case cases[] = {
        {"sideways", {0.5f, 0.0f, 0.0f}, 0.0f, "Te has movido: el viaje se cancela"},
        {"fall", {0.0f, -0.9f, 0.0f}, 0.0f, "Te has movido: el viaje se cancela"},
        {"hit", {0.0f, 0.0f, 0.0f}, 5.0f, "Te han golpeado: el viaje se cancela"},
    };
    for (const Case& c : cases) {
        MenhirRig rig;
        // After the drop of 5 the value is 95, far too long ago to block a new trip, so the cancel
        // has to come from comparing with the start.
        rig.player.playerCombat.sinceHit = 100.0f;
        MenhirWorld world = rig.Records();
        ASSERT_TRUE(TryMenhirTravel(world, rig.Hero(), rig.Far()));
        // The fall case moves the hero only in height, so a check on horizontal distance alone
        // would miss it.
        rig.player.playerBody.position = rig.player.playerBody.position + c.step;
        rig.player.playerCombat.sinceHit -= c.sinceHitDrop;
        // Half a second is shorter than the charge, so the missing landing comes from the cancel;
        // the message then tells which cause was found.
        EXPECT_FALSE(UpdateTravel(world, rig.Hero(), 0.5f).has_value()) << c.what;
        EXPECT_FALSE(rig.menhirs.travel.active) << c.what;
        EXPECT_EQ(rig.LastMessage(), c.message) << c.what;
    }

    MenhirRig rig;
    // A piece must stand at the destination, or the trip would end as one to a broken menhir, free
    // of charge.
    rig.PlaceMenhir({250, 70, 0});
    rig.character.level = 10;
    rig.character.xp = 100;  // less than the cost of 175: one level lost
    MenhirWorld world = rig.Records();
    ASSERT_TRUE(TryMenhirTravel(world, rig.Hero(), rig.Far()));
    EXPECT_FALSE(UpdateTravel(world, rig.Hero(), 1.0f).has_value());
    // Time adds up over the calls: nothing at 1.0 second, a landing at 1.5. UpdateTravel only
    // reports the landing, and the caller must pass it on to FinishTravel.
    const std::optional<TravelLanding> landing = UpdateTravel(world, rig.Hero(), 0.5f);
    ASSERT_TRUE(landing.has_value());
    EXPECT_TRUE(landing->menhirThere);
    EXPECT_EQ(landing->destination, (Vector3i{250, 70, 0}));
    FinishTravel(world, rig.Hero(), *landing);
    EXPECT_EQ(rig.character.level, 9);
    // The 100 in hand leave 75 to pay, taken from level 9's bar of 900, which gives 825.
    EXPECT_EQ(rig.character.xp, 900u - 75u);
    // The level is also kept in progress, which must follow the character's after a loss.
    EXPECT_EQ(rig.progress.level, 9);
    EXPECT_EQ(rig.character.lastTravel, kNow);
    EXPECT_EQ(rig.LastMessage(), "Llegas a «Lejos»: el viaje te cuesta 175 de experiencia y bajas al nivel 9");
}

TEST(UpdateTravel, AMenhirBrokenDuringTheChargeStillMovesTheHeroForFree)
{
    MenhirRig rig;  // nothing stands at the destination
    MenhirWorld world = rig.Records();
    ASSERT_TRUE(TryMenhirTravel(world, rig.Hero(), rig.Far()));
    const std::optional<TravelLanding> landing = UpdateTravel(world, rig.Hero(), 1.5f);
    ASSERT_TRUE(landing.has_value());
    EXPECT_FALSE(landing->menhirThere);
    FinishTravel(world, rig.Hero(), *landing);
    EXPECT_EQ(rig.character.xp, 900u);
    // A free trip starts no rest either: lastTravel stays 0, which stands for never having
    // travelled.
    EXPECT_EQ(rig.character.lastTravel, 0);
    EXPECT_EQ(rig.LastMessage(), "El menhir «Lejos» ya no está: llegas donde estaba");
}

TEST(UseMenhir, TheFirstUseDiscoversAndTheSecondOpensTheMenu)
{
    MenhirRig rig;
    // A second menhir the hero already knows; without it the second use would post a notice
    // instead of opening the menu.
    FindOrAddMenhir(rig.list, 250, 70, 0, "", "Lejos").shared.push_back("Ana");
    MenhirWorld world = rig.Records();
    UseMenhir(world, {0, 70, 0});
    EXPECT_EQ(rig.LastMessage(), "Menhir descubierto: «Menhir»");
    EXPECT_FALSE(rig.menhirs.menu.open);
    ASSERT_NE(FindMenhirAt(rig.list, 0, 70, 0), nullptr);
    // The first use records the hero among those who share the menhir, and the second use relies
    // on that to open the menu.
    EXPECT_EQ(FindMenhirAt(rig.list, 0, 70, 0)->shared, std::vector<std::string>{"Ana"});
    EXPECT_FALSE(rig.menhirs.effects.sparkles.empty());

    UseMenhir(world, {0, 70, 0});
    ASSERT_TRUE(rig.menhirs.menu.open);
    ASSERT_EQ(rig.menhirs.menu.rows.size(), 2u);
    EXPECT_TRUE(rig.menhirs.menu.rows[0].here);
    // The menhir he stands at takes row 0, where travel is refused, so the selection starts on the
    // first real destination.
    EXPECT_EQ(rig.menhirs.menu.selected, 1);
    EXPECT_EQ(rig.menhirs.menu.rows[1].cost, 175u);
}

TEST(UseMenhir, WithNoOtherDestinationTheHeroIsToldToDiscoverOne)
{
    MenhirRig rig;
    MenhirWorld world = rig.Records();
    UseMenhir(world, {0, 70, 0});
    // The first call only discovers the menhir; it takes the second to look for destinations and
    // find none.
    UseMenhir(world, {0, 70, 0});
    EXPECT_FALSE(rig.menhirs.menu.open);
    EXPECT_EQ(rig.LastMessage(), "Descubre otro Menhir de Paso para viajar hasta él");
}

TEST(NameMenhir, ALongTypedNameIsCutAtACharacter)
{
    MenhirRig rig;
    MenhirWorld world = rig.Records();
    // Registering a built menhir gives it a name and an owner at once, then opens the naming
    // entry, so it has a usable name before anything is typed.
    RegisterBuiltMenhir(world, {0, 70, 0}, 'E');
    EXPECT_TRUE(rig.naming.open && rig.naming.menhir);
    EXPECT_EQ(FindMenhirAt(rig.list, 0, 70, 0)->name, "Menhir de Ana");
    EXPECT_EQ(FindMenhirAt(rig.list, 0, 70, 0)->owner, "Ana");
    std::string typed;
    for (int i = 0; i < 20; ++i) typed += "é";  // 40 bytes
    // namingAt holds the cell of the menhir being named, set when it was registered.
    NameMenhir(world, rig.menhirs.namingAt, typed);
    const std::string& stored = FindMenhirAt(rig.list, 0, 70, 0)->name;
    EXPECT_LE(stored.size(), 31u);
    // Each character takes two bytes, so a limit of 31 bytes would split the sixteenth; the cut
    // falls back to fifteen whole characters, 30 bytes.
    EXPECT_EQ(stored, typed.substr(0, 30));
}

TEST(TravelMenu, TwelveDestinationsShowNineRowsAndTheCostWithGroupedDigits)
{
    MenhirRig rig;
    for (int i = 0; i < 12; ++i) FindOrAddMenhir(rig.list, i * 10, 70, 0, "Ana", "M" + std::to_string(i));
    MenhirWorld world = rig.Records();
    OpenTravelMenu(world, {0, 70, 0});
    // The menhir at x 0 is the one the menu was opened at and is among the twelve rows.
    ASSERT_EQ(rig.menhirs.menu.rows.size(), 12u);
    const float line = 18.0f;
    const TravelMenuBox box = TravelMenuBoxOf(rig.menhirs.menu, 1280.0f, 720.0f, line);
    EXPECT_EQ(box.visibleRows, 9);
    // Nine rows of 18 + 12 plus 160 make 430, which fits the 720 high screen; the remaining rows
    // are reached by scrolling.
    EXPECT_FLOAT_EQ(box.height, 9.0f * (line + 12.0f) + 160.0f);

    TravelDestination row;
    row.position = {0, 76, 0};
    row.distance = 250.4f;
    row.cost = 1500;
    // The height shown is not the world's own: y 76 reads as 12, which is 64 less. The distance
    // loses its fraction, and the cost carries a true minus sign, not a hyphen.
    EXPECT_EQ(TravelRowCostText(row), "Y 12 · 250 m · −1 500 XP");
}

TEST(TravelMenu, ArrowsWrapAndTheSelectionStaysVisible)
{
    MenhirRig rig;
    for (int i = 0; i < 12; ++i) FindOrAddMenhir(rig.list, i * 10, 70, 0, "Ana", "M" + std::to_string(i));
    MenhirWorld world = rig.Records();
    OpenTravelMenu(world, {0, 70, 0});
    TravelMenu& menu = rig.menhirs.menu;
    // Opening the menu chooses a row by itself, so the selection is put on the first one to make
    // the next step up wrap.
    menu.selected = 0;
    TravelMenuInput up;
    up.up = true;
    RunTravelMenu(world, rig.Hero(), up);
    EXPECT_EQ(menu.selected, 11);
    // With nine of twelve rows in view, showing row 11 at the bottom puts row 3 at the top.
    EXPECT_EQ(menu.firstVisible, 3);
    TravelMenuInput down;
    down.down = true;
    RunTravelMenu(world, rig.Hero(), down);
    EXPECT_EQ(menu.selected, 0);
    EXPECT_EQ(menu.firstVisible, 0);

    rig.player.playerBody.position = {8.0f, 71.0f, 0.5f};  // more than 7 blocks away
    // The input is empty, so the distance alone closes the menu.
    RunTravelMenu(world, rig.Hero(), {});
    EXPECT_FALSE(menu.open);
}

// A host with one guest in slot 1 standing at `guestAt`.
struct HostRig : MenhirRig {
    explicit HostRig(const Vector3& guestAt)
    {
        lan.role = LanRole::kHost;
        lan.slots[1].used = true;
        lan.slots[1].position = guestAt;
        const std::string guest = "Bea";
        // Only the letters are copied, with no terminator; the rest of the name field keeps what
        // the slot started with.
        std::copy(guest.begin(), guest.end(), lan.slots[1].name.begin());
    }
    // Sends a request the way a guest's would arrive: encoded to bytes, queued with its slot and
    // then handled by the host. The message doesn't say who sent it, so the host takes the guest's
    // name and position from slot 1.
    void Request(std::uint8_t action, const Vector3i& at, const std::string& name)
    {
        MenhirUpdate update;
        update.bytes = EncodeMenhirRequest({action, at, name});
        update.senderSlot = 1;
        lan.queues.menhirUpdates.push_back(update);
        MenhirWorld world = Records();
        HandleMenhirRequests(world);
    }
};

TEST(HandleMenhirRequests, AGuestActsOnlyAtARealMenhirItStandsBy)
{
    struct Case {
        const char* what;
        Vector3i at;
        Vector3 guest;
        bool added;
    };
    // The first two rows each break one condition: the guest is beside the spot but no piece
    // stands there, or the piece is real but the guest is about 30 blocks off.
    const Case cases[] = {
        {"no piece there", {40, 70, 40}, {40.5f, 71.0f, 40.5f}, false},
        {"piece far from the guest", {0, 70, 0}, {30.0f, 71.0f, 0.0f}, false},
        {"piece by the guest", {0, 70, 0}, {2.0f, 71.0f, 0.5f}, true},
    };
    for (const Case& c : cases) {
        HostRig rig(c.guest);
        rig.Request(kMenhirName, c.at, "Casa");
        EXPECT_EQ(rig.list.size(), c.added ? 1u : 0u) << c.what;
        if (c.added) {
            // The owner is the name held in the guest's slot, while the menhir's name comes from
            // the request.
            EXPECT_EQ(rig.list[0].owner, "Bea");
            EXPECT_EQ(rig.list[0].name, "Casa");
            EXPECT_FALSE(rig.list[0].isPublic);
        }
        // A use must not get round the same checks, and for a menhir already listed it must find
        // the record instead of adding a second one.
        rig.Request(kMenhirUse, c.at, "");
        EXPECT_EQ(rig.list.size(), c.added ? 1u : 0u) << c.what;
    }
    // A use at an unlisted menhir adds a record shared with the guest but not owned by her, so the
    // switch to public that follows is refused.
    HostRig rig({1.0f, 71.0f, 1.0f});
    rig.Request(kMenhirUse, {0, 70, 0}, "");
    ASSERT_EQ(rig.list.size(), 1u);
    EXPECT_EQ(rig.list[0].shared, std::vector<std::string>{"Bea"});
    rig.Request(kMenhirSwitchPublic, {0, 70, 0}, "");  // nobody's menhir: not hers to switch
    EXPECT_FALSE(rig.list[0].isPublic);
}

TEST(MenhirMessages, ReceivedNamesLoseControlBytesAndBadPositionsAreDropped)
{
    // The owner is written as two literals because e and a are hex digits: joined up, they would
    // be read as part of the \x7F escape.
    MenhirRecordMessage record{kMenhirPublic, {1, 2, 3}, "Ca\x01sa\x1b", "B\x7F" "ea"};
    auto bytes = EncodeMenhirRecord(record);
    const std::optional<MenhirRecordMessage> read = DecodeMenhirRecord(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, "Casa");
    EXPECT_EQ(read->owner, "Bea");
    EXPECT_EQ(read->position, (Vector3i{1, 2, 3}));

    // A name filling its whole field, cut inside a character, arrives whole characters only.
    std::fill(bytes.begin() + 24, bytes.begin() + 56, 0xC3);
    // The pairs 0xC3 0xA9 spell é sixteen times across the 32 bytes from 24 to 55. The decoder
    // gives back 30 bytes, fifteen whole characters, and not half of the last one.
    for (std::size_t i = 25; i < 56; i += 2) bytes[i] = 0xA9;
    const std::optional<MenhirRecordMessage> cut = DecodeMenhirRecord(bytes);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->name.size(), 30u);

    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Only the y value is bad, so one coordinate that isn't finite is enough to drop the
        // message.
        auto effect = EncodeTravelEffect({kTravelStarted, {1.0f, bad, 3.0f}});
        EXPECT_FALSE(DecodeTravelEffect(effect).has_value());
    }
    // The same kind of message with finite values decodes, so the refusals above come from the
    // values and not from the format.
    EXPECT_TRUE(DecodeTravelEffect(EncodeTravelEffect({kTravelArrived, {1.0f, 2.0f, 3.0f}})).has_value());
}

TEST(SweepMissingMenhirs, AMenhirWhosePieceIsGoneLeavesTheListOnlyWhereTheWorldIsLoaded)
{
    MenhirRig rig;  // a piece stands at (0, 70, 0) only
    // This column makes the ground round the origin loaded, cell (5, 70, 5) included. Around (100,
    // 70, 100) nothing is loaded, so a missing piece there proves nothing and its record must
    // stay.
    world_testing::AddColumn(rig.world, 0, 0, {});
    FindOrAddMenhir(rig.list, 0, 70, 0, "", "Stands");
    FindOrAddMenhir(rig.list, 5, 70, 5, "", "Broken");
    FindOrAddMenhir(rig.list, 100, 70, 100, "", "Unloaded");
    MenhirWorld world = rig.Records();
    SweepMissingMenhirs(world, 1.0f);
    EXPECT_EQ(rig.list.size(), 3u);  // not before 2 s
    // The time adds up to 2.5 seconds over the two calls, past the 2 seconds between sweeps.
    SweepMissingMenhirs(world, 1.5f);
    ASSERT_EQ(rig.list.size(), 2u);
    EXPECT_EQ(rig.list[0].name, "Stands");
    EXPECT_EQ(rig.list[1].name, "Unloaded");
}

class MenhirNamesInEnglish : public testing_support::ShippedEnglishTest {};

// A menhir named "Bosque" is the owner's word, not the biome: the English game shows it as
// typed, in the menu and in the arrival notice, with only the sentence round it translated.
TEST_F(MenhirNamesInEnglish, ANameThatIsAlsoAGameWordShowsAsTyped)
{
    // Guards the premise: if this word had no translation, the checks below would pass without
    // proving anything.
    ASSERT_EQ(TranslateString("Bosque"), "Forest");
    MenhirRig rig;
    // The three records cover the label's forms: the hero's own public menhir where he stands,
    // another owner's public one, and his own private one, which shows the bare name.
    FindOrAddMenhir(rig.list, 0, 70, 0, "Ana", "Bosque").isPublic = true;
    FindOrAddMenhir(rig.list, 250, 70, 0, "Bea", "Lago").isPublic = true;
    FindOrAddMenhir(rig.list, 500, 70, 0, "Ana", "Bosque");
    MenhirWorld world = rig.Records();
    OpenTravelMenu(world, {0, 70, 0});
    ASSERT_EQ(rig.menhirs.menu.rows.size(), 3u);
    UiBatch batch;
    batch.atlasReady = true;
    DrawTravelMenu(batch, 1280.0f, 720.0f, rig.menhirs.menu, {rig.list, rig.hero, 10, 900, rig.xp, 0});
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
    for (const char* shown : {"Travel menhir · Bosque", "Bosque  (here)  · public", "Lago  · by Bea  · public", "Bosque"})
        EXPECT_NE(testing_support::FindText(texts, shown), nullptr) << shown;
    // Finding the translated word anywhere in the drawn text would mean that a name had gone
    // through translation.
    EXPECT_EQ(testing_support::FindText(texts, "Forest"), nullptr);

    rig.PlaceMenhir({500, 70, 0});
    TravelDestination row = rig.Far();
    // The row keeps its cost of 175 although 500 blocks would cost 200, so the amount in the
    // notice is the row's, not one worked out again on arrival. With 900 in hand no level is lost,
    // and the notice mentions none.
    row.position = {500, 70, 0};
    row.name = "Bosque";
    ASSERT_TRUE(TryMenhirTravel(world, rig.Hero(), row));
    const std::optional<TravelLanding> landing = UpdateTravel(world, rig.Hero(), 1.5f);
    ASSERT_TRUE(landing.has_value());
    FinishTravel(world, rig.Hero(), *landing);
    EXPECT_EQ(rig.LastMessage(), "You reach «Bosque» (−175 XP)");
    EXPECT_TRUE(rig.messages.entries.back().asShown);
}

}  // namespace
