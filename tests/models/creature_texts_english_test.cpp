// The problem lines of the creature definition files: each one has English in the game's own
// language files, bare and after a file name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "core/text_patterns.h"
#include "core/translation.h"

#include "creature_definition_fixtures.h"
#include "support/english_expectation.h"

namespace {

using CreatureTextsInEnglish = testing_support::ShippedEnglishTest;

// The English check, blind to the point lists and key names whose lone "y" reads as Spanish.
void ExpectEnglishLine(const std::string& text)
{
    const std::string shown = TranslateString(text);
    std::string words = shown;
    for (const std::string_view neutral : {"[x, y, z]", ".y'"}) {
        for (std::size_t at = words.find(neutral); at != std::string::npos; at = words.find(neutral))
            words.erase(at, neutral.size());
    }
    EXPECT_TRUE(shown != text && !LooksSpanish(words)) << "«" << text << "» shows as «" << shown << "»";
}

TEST_F(CreatureTextsInEnglish, EveryRefusedFileMessage)
{
    std::set<std::string> messages;
    for (const creature_test::RefusedRow& row : creature_test::RefusedCreatureRows())
        messages.insert(row.message);
    // Every dungeon animation set on every body: the body messages of each set.
    for (std::string_view name : game::kBossAnimationNames) {
        for (const char* style : {"biped", "quadruped", "hopper", "flyer", "insect", "swim"}) {
            for (const char* type : {"ground", "air", "water"}) {
                creature_test::FixtureLibrary fixture;
                const auto outcome = creature_test::Parse(
                    fixture, creature_test::Creature(std::string(R"("style": ")") + style +
                                                     R"(", "movement": {"type": ")" + type +
                                                     R"("}, "anim": {"dungeon": ")" + std::string(name) + R"("})"));
                if (!outcome.ok)
                    messages.insert(outcome.error);
            }
        }
    }
    // Every attack kind, named from the list of the unknown-move message, with its range run
    // downwards and no summons: the kinds' own messages.
    {
        creature_test::FixtureLibrary fixture;
        const std::string list =
            creature_test::Parse(fixture, creature_test::Creature(R"("boss": {"attacks": [{"move": "x"}]})")).error;
        messages.insert(list);
        std::string names = list.substr(list.find("debe ser ") + 9);
        names.replace(names.rfind(" o "), 3, ", ");
        for (std::size_t start = 0; start < names.size();) {
            const std::size_t end = std::min(names.find(", ", start), names.size());
            const std::string move = names.substr(start, end - start);
            start = end + 2;
            const auto outcome = creature_test::Parse(
                fixture, creature_test::Creature(R"("boss": {"attacks": [{"move": ")" + move +
                                                 R"(", "min": 30, "max": 10}]})"));
            if (!outcome.ok)
                messages.insert(outcome.error);
        }
    }
    // The 18 range tests and the two summon tests of the kinds.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.starts_with("'boss.attacks': "); }),
              20);
    for (const std::string& message : messages) {
        ExpectEnglishLine(message);
        // After a file name the message reads the same.
        EXPECT_EQ(TranslateString("wolf.json: " + message), "wolf.json: " + TranslateString(message)) << message;
    }
    ExpectEnglishLine("b.json: 'x' ya estaba definido; se ignora");
    ExpectEnglishLine("d.json: no se pudo leer (¿más de 1 MB?)");
}

}  // namespace
