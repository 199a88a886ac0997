/*
 * Feeds PresenceFacts to BuildPresenceText and compares the activity that comes back. The first
 * test runs a table against the Spanish source texts; the second runs under a fixture that
 * supplies the English ones, where the biome name is translated too. The facts hold the race by
 * pointer, so the race records are locals that live as long as the facts are in use.
 */
#include "session/play/network/presence_text.h"

#include <gtest/gtest.h>

#include "net/lan_session.h"
#include "rules/race_traits.h"
#include "support/english_expectation.h"

namespace {

TEST(PresenceText, TellsWhereWhoAndWithWhomThePlayerPlays)
{
    game::RaceTraits elf;
    elf.id = "elfo";
    elf.name = "Elfo";
    game::RaceTraits nameless;  // a race record without an id shows no image
    nameless.name = "Sin nombre";
    struct Case {
        const char* name;
        PresenceFacts facts;
        const char* details;
        const char* state;
        const char* image;
        const char* imageText;
    };
    // The number after the role counts the other players, and the LAN text adds the player
    // himself: a host with 2 reads 3, a client with 0 reads 1. The noun stays plural even for 1.
    const Case cases[] = {
        {"alone in a forest", {"Bosque", &elf, LanRole::kNone, 0, 12, 1'700'000'000},
         "Explorando: Bosque", "Elfo · Nivel 12 · Solo", "race_elfo", "Elfo"},
        {"hosting two players, no biome", {"", &elf, LanRole::kHost, 2, 40, 5},
         "Explorando el mundo", "Elfo · Nivel 40 · En LAN (3 jugadores)", "race_elfo", "Elfo"},
        {"a joined client alone with its host", {"Desierto", &elf, LanRole::kClient, 0, 1, 5},
         "Explorando: Desierto", "Elfo · Nivel 1 · En LAN (1 jugadores)", "race_elfo", "Elfo"},
        {"no race", {"Bosque", nullptr, LanRole::kNone, 0, 3, 5},
         "Explorando: Bosque", " · Nivel 3 · Solo", "", ""},
        {"a race without an id", {"Bosque", &nameless, LanRole::kNone, 0, 3, 5},
         "Explorando: Bosque", "Sin nombre · Nivel 3 · Solo", "", "Sin nombre"},
    };
    for (const Case& c : cases) {
        const PresenceActivity activity = BuildPresenceText(c.facts);
        EXPECT_EQ(activity.details, c.details) << c.name;
        EXPECT_EQ(activity.state, c.state) << c.name;
        EXPECT_EQ(activity.smallImage, c.image) << c.name;
        EXPECT_EQ(activity.smallText, c.imageText) << c.name;
        EXPECT_EQ(activity.start, c.facts.startSeconds) << c.name;
    }
}

class PresenceTextInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(PresenceTextInEnglish, TheActivityReadsInEnglishWithItsBiomeTranslated)
{
    game::RaceTraits elf;
    elf.id = "elfo";
    elf.name = "Elfo";
    const PresenceActivity alone = BuildPresenceText({"Bosque", &elf, LanRole::kNone, 0, 12, 5});
    EXPECT_EQ(alone.details, "Exploring: Forest");
    // Cut from the first separator on, so the race's name is not pinned here. Were the separator
    // missing, find would give npos and substr would throw.
    EXPECT_EQ(alone.state.substr(alone.state.find(" · ")), " · Level 12 · Solo");
    const PresenceActivity hosting = BuildPresenceText({"", nullptr, LanRole::kHost, 1, 7, 5});
    EXPECT_EQ(hosting.details, "Exploring the world");
    // Without a race nothing stands before the first separator, so the whole state can be
    // compared; one other player plus the host makes 2.
    EXPECT_EQ(hosting.state, " · Level 7 · On LAN (2 players)");
}

}  // namespace
