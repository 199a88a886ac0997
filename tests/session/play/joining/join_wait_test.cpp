/*
 * Checks the wait of a player who joins a host, and what is then made of the bytes received.
 * StepJoinWait is called once a pass with the facts of the connection and the seconds gone by; it
 * keeps its clocks in a JoinWaitState and returns the texts, the bar and whether to wait, enter or
 * give up. TakeJoinedWorld comes after the wait and splits the transfer into the world and the
 * character the host keeps. The English tests check that the notices which reach the player have a
 * translation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/translation.h"
#include "session/play/joining/join_wait.h"
#include "support/english_expectation.h"

namespace {

// One of the host's own refusals, in Spanish like the game's texts. The English tests translate it
// as part of a longer notice, so it must stay word for word a line the translation knows.
constexpr char kRefusal[] = "La partida está llena: prueba dentro de un rato";

JoinFacts Receiving(std::uint32_t received, std::uint32_t total)
{
    JoinFacts facts;
    facts.connected = true;
    facts.received = received;
    facts.total = total;
    // The total is 0 until the host has announced the size, and the division must not run then.
    facts.progress = total == 0 ? 0.0f : static_cast<float>(received) / static_cast<float>(total);
    facts.status = "Conectado";
    facts.hostName = "Casa";
    return facts;
}

// Passes until the outcome changes or the time runs out; the seconds it took.
float WaitWhile(JoinWaitState& state, const JoinFacts& facts, float step, float limit, JoinPass& last)
{
    float elapsed = 0.0f;
    while (elapsed < limit) {
        // The last pass goes back to the caller, who reads its outcome and texts after the time is
        // up.
        last = StepJoinWait(state, facts, step);
        elapsed += step;
        if (last.outcome != JoinOutcome::Waiting) break;
    }
    return elapsed;
}

TEST(JoinWait, TheScreenShowsTheTransferAndFillsTwoPercent)
{
    JoinWaitState state;
    // 512 of 2048 KB is a quarter, and the transfer fills only the first 2 percent of the bar:
    // 0.25 * 0.02 = 0.005. The rest is left for what follows the transfer.
    JoinPass pass = StepJoinWait(state, Receiving(512 * 1024, 2048 * 1024), 0.05f);
    EXPECT_EQ(pass.outcome, JoinOutcome::Waiting);
    EXPECT_EQ(pass.title, "Recibiendo el mundo del anfitrión");
    EXPECT_EQ(pass.detail, "512 de 2048 KB");
    EXPECT_FLOAT_EQ(pass.bar, 0.25f * 0.02f);

    JoinFacts connecting = Receiving(0, 0);
    // Before there is a connection, the detail line shows the connection's own status, as there
    // are no bytes to count.
    connecting.connected = false;
    connecting.status = "Buscando anfitrión";
    EXPECT_EQ(StepJoinWait(state, connecting, 0.05f).detail, "Buscando anfitrión");
}

// Twenty seconds without progress let the player in without the host's world; progress
// starts the count again, and a slow pass counts at most 0.1 s.
TEST(JoinWait, TwentySecondsWithoutProgressEnterWithoutTheWorld)
{
    JoinWaitState state;
    JoinPass last;
    // This pass brings the first 1000 bytes, which counts as progress; the clock starts to run
    // with the next ones, where the number stays the same.
    StepJoinWait(state, Receiving(1000, 5000), 0.1f);
    // The tolerance covers one pass more or less, since adding 0.1 many times does not land
    // exactly on 20.
    EXPECT_NEAR(WaitWhile(state, Receiving(1000, 5000), 0.1f, 30.0f, last), 20.1f, 0.15f);
    EXPECT_EQ(last.outcome, JoinOutcome::EnterWithoutWorld);
    EXPECT_EQ(last.problem, "Red: el anfitrión no mandó el mundo en 20 s; se entra sin lo construido");

    JoinWaitState slow;
    // 150 passes of 5 s would be 750 s, far past the limit, but at 0.1 s each they count as 15 s.
    // One long hitch can thus not end the join.
    for (int i = 0; i < 150; ++i) ASSERT_EQ(StepJoinWait(slow, Receiving(1000, 5000), 5.0f).outcome, JoinOutcome::Waiting);
    JoinWaitState moving;
    // The count goes 0, 0, 1, 2, 4, 4, 5, 6, 8: it stands still now and then but keeps rising. The
    // 400 passes last 40 s, twice the limit, so the wait survives only if progress resets the
    // clock. For i = 0 the first branch is taken, which keeps i - 1 from wrapping below zero.
    for (std::uint32_t i = 0; i < 400; ++i)
        ASSERT_EQ(StepJoinWait(moving, Receiving(i % 4 == 0 ? i : i - 1, 5000), 0.1f).outcome, JoinOutcome::Waiting);
}

TEST(JoinWait, ARefusalEndsTheJoinWithItsReason)
{
    struct Case {
        bool restart;
        std::string notice;
    };
    // The restart flag changes the wording alone: a first join speaks of entering, a return after
    // a lost host of going back. Both end with the host's reason unchanged.
    for (const Case& c : {Case{false, std::string("No se pudo entrar en «Casa»: ") + kRefusal},
                          Case{true, std::string("No se pudo volver a «Casa»: ") + kRefusal}}) {
        JoinWaitState state;
        JoinFacts facts = Receiving(0, 0);
        facts.connected = false;
        facts.failed = true;
        facts.restart = c.restart;
        facts.status = kRefusal;
        // A single pass is enough; a refusal does not wait for any clock.
        const JoinPass pass = StepJoinWait(state, facts, 0.1f);
        EXPECT_EQ(pass.outcome, JoinOutcome::Aborted);
        EXPECT_EQ(pass.notice, c.notice);
    }
}

class JoinNoticesInEnglish : public testing_support::ShippedEnglishTest {};

// The refusal notice is the host's reason after the game's own words: both read in English.
TEST_F(JoinNoticesInEnglish, ARefusalReadsWholeInEnglish)
{
    // The notice is put together from the game's words, the host's name and the reason. The name
    // must come through untouched while both parts around it are translated.
    EXPECT_EQ(TranslateString(std::string("No se pudo entrar en «Casa»: ") + kRefusal),
              "Could not join «Casa»: The game is full: try again in a while");
    EXPECT_EQ(TranslateString(std::string("No se pudo volver a «Casa»: ") + kRefusal),
              "Could not return to «Casa»: The game is full: try again in a while");
}

// The lines that say a host's copy of the hero was not taken read in English.
TEST_F(JoinNoticesInEnglish, AnUnusableHostCopyIsSaidInEnglish)
{
    // This line and the next one are the problems TakeJoinedWorld reports in the last test of
    // these; a change to either text has to be made there, here and in the translation.
    EXPECT_EQ(TranslateString("Servidor: «Casa» apartó su copia de tu personaje porque no se leía; juegas la que "
                              "guardaste aquí"),
              "Server: «Casa» set its copy of your character aside because it could not be read; you play the one "
              "saved here");
    EXPECT_EQ(TranslateString("Servidor: «Casa» mandó una copia de tu personaje que no se lee; juegas la que "
                              "guardaste aquí y la suya no se escribe"),
              "Server: «Casa» sent a copy of your character that cannot be read; you play the one saved here and its "
              "copy is not written");
}

// After the host was lost the screen counts two minutes down, in minutes and two-digit
// seconds, and then gives up; a host that comes back in time lets the join go on.
TEST(JoinWait, ALostHostHasTwoMinutesToComeBack)
{
    JoinFacts lost = Receiving(0, 0);
    lost.connected = false;
    // Not connected and restart together mean that the host was there and went away, which starts
    // the two-minute wait in place of the ordinary one.
    lost.restart = true;
    JoinWaitState state;
    JoinPass pass = StepJoinWait(state, lost, 0.1f);
    EXPECT_TRUE(pass.waitingForHost);
    EXPECT_EQ(pass.title, "Esperando al anfitrión…");
    EXPECT_EQ(pass.bar, 0.0f);
    // One pass of 0.1 s leaves 119.9 s, shown rounded down as 1:59.
    EXPECT_EQ(pass.detail,
              "«Casa» cerró la partida o se cortó la red · entras sola en cuanto la abra de nuevo · 1:59 · Esc: al menú");
    // 655 passes have now gone by, 65.5 s, which leaves 54.5 s. Stopping in the middle of a second
    // keeps small rounding errors from changing the 0:54.
    for (int i = 0; i < 654; ++i) pass = StepJoinWait(state, lost, 0.1f);
    EXPECT_NE(pass.detail.find(" · 0:54 · "), std::string::npos) << pass.detail;
    EXPECT_EQ(pass.outcome, JoinOutcome::Waiting);  // no progress, yet no 20 s limit while waiting

    // The same state goes on with a connected host, so the screen must return to the transfer and
    // leave the countdown.
    JoinFacts back = Receiving(100, 5000);
    back.restart = true;
    EXPECT_EQ(StepJoinWait(state, back, 0.1f).title, "Recibiendo el mundo del anfitrión");

    JoinPass last;
    // The limit of 200 s leaves room for a full two minutes, so the loop ends through the outcome
    // and not through the limit.
    WaitWhile(state, lost, 0.1f, 200.0f, last);
    EXPECT_EQ(last.outcome, JoinOutcome::Aborted);
    EXPECT_EQ(last.notice, "«Casa» no volvió a abrir la partida en 2 minutos");
}

// Builds what a host that keeps characters sends: the world, the JSON, the JSON's length and a
// closing mark of four letters. Because length and mark stand at the very end, a reader can find
// the block from the back without knowing how long the world is.
std::vector<std::uint8_t> WithBlock(const std::string& world, const std::string& json)
{
    std::vector<std::uint8_t> bytes(world.begin(), world.end());
    bytes.insert(bytes.end(), json.begin(), json.end());
    const auto length = static_cast<std::uint32_t>(json.size());
    // The length goes out lowest byte first: the 24 bytes of the hero used below become 24, 0, 0,
    // 0.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    for (const char c : {'V', 'P', 'J', 'S'}) bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

TEST(JoinWait, WhatTheHostSentBecomesTheWorldAndTheKeptCharacter)
{
    const std::string hero = R"({"name":"Ana","level":7})";
    // A world with no block behind it. It is complete for a host that keeps nothing, and broken
    // for one that keeps characters.
    const std::vector<std::uint8_t> bare{'V', 'O', 'W', 'T', 1, 2, 3};
    struct Case {
        std::string name;
        std::vector<std::uint8_t> received;
        // Whether the whole transfer arrived before the wait ended.
        bool complete;
        // Whether this host keeps the characters of its players, and so owes one with the world.
        bool keeps;
        JoinedWorld expected;
    };
    // When a keeping host sends no usable block, the join is aborted and even the world is
    // dropped, since the player would enter without his character. When the block is whole but its
    // JSON cannot be read, as with the hero cut after 15 characters, the world stays and the local
    // copy is played, with a problem to report. From a host that keeps nothing, a missing world is
    // no reason to abort. Rows that stop after the coins leave playLocalCopy and problem at their
    // defaults.
    const std::vector<Case> cases{
        {"a host that keeps nothing", bare, true, false, {false, "", bare, false, "", 0}},
        {"the kept character", WithBlock("VOWT", hero), true, true, {false, "", {'V', 'O', 'W', 'T'}, true, hero, 0}},
        {"a new player's grant", WithBlock("VOWT", R"({"nuevo": true, "wallet": 500})"), true, true,
         {false, "", {'V', 'O', 'W', 'T'}, true, "", 500}},
        {"a broken block", bare, true, true,
         {true, "«Casa» no mandó bien tu personaje: vuelve a intentarlo", {}, false, "", 0}},
        {"a copy cut short", WithBlock("VOWT", hero.substr(0, 15)), true, true,
         {false, "", {'V', 'O', 'W', 'T'}, true, "", 0, true,
          "Servidor: «Casa» mandó una copia de tu personaje que no se lee; juegas la que guardaste aquí y la suya no "
          "se escribe"}},
        {"a copy the host set aside", WithBlock("VOWT", R"({"nuevo": true, "wallet": 500, "apartada": true})"), true,
         true,
         {false, "", {'V', 'O', 'W', 'T'}, true, "", 500, true,
          "Servidor: «Casa» apartó su copia de tu personaje porque no se leía; juegas la que guardaste aquí"}},
        {"no world in time from a keeping host", {}, false, true,
         {true, "«Casa» no mandó tu personaje: vuelve a intentarlo", {}, false, "", 0}},
        {"no world in time", {}, false, false, {false, "", {}, false, "", 0}},
    };
    for (const Case& c : cases) {
        const JoinedWorld joined = TakeJoinedWorld(c.received, c.complete, c.keeps, "Casa");
        EXPECT_EQ(joined.aborted, c.expected.aborted) << c.name;
        EXPECT_EQ(joined.notice, c.expected.notice) << c.name;
        EXPECT_EQ(joined.worldSnapshot, c.expected.worldSnapshot) << c.name;
        EXPECT_EQ(joined.serverKeptCharacter, c.expected.serverKeptCharacter) << c.name;
        EXPECT_EQ(joined.hostCharacterJson, c.expected.hostCharacterJson) << c.name;
        EXPECT_EQ(joined.startingCoins, c.expected.startingCoins) << c.name;
        EXPECT_EQ(joined.playLocalCopy, c.expected.playLocalCopy) << c.name;
        EXPECT_EQ(joined.problem, c.expected.problem) << c.name;
    }
}

}  // namespace
