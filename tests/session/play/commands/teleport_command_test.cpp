/*
 * Types teleport commands into a CommandRig and checks where the body ends, what the player is
 * told and what is sent to other players. The first tests move the local player by coordinates or
 * to the bed, with the search for free cells. The later ones seat several players and cover moves
 * between them, as host, as remote operator and as joined client. Heights typed and shown are 64
 * below the body's y, which explains most of the expected numbers.
 */
#include "session/play/commands/teleport_command.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/command_rig.h"
#include "session/play/commands/teleporting.h"
#include "world/world_fixture.h"

namespace {

using testing_support::CommandRig;
using testing_support::RunCommandLine;

// Switches cheats on in the rig it is given and returns that same rig, so it can wrap the argument
// of a call and the test still reads the results from its own variable.
CommandRig& CheatingRig(CommandRig& rig)
{
    rig.world.cheats = true;
    return rig;
}

TEST(TeleportCommand, CoordinatesAsTypedAndWhereTheBodyLands)
{
    // Shown height is y minus 64, so "~10" from 70 is 6 + 10 = 16, or y 80. Whole x and z go to
    // the middle of the cell (5 to 5.5, -3 to -2.5), while fractions stay as typed. Height is
    // floored to its cell: 1.5 is 65.5, landing at 65. Replies floor too, so -7.75 reads -8. Out
    // of range values are clamped: 300 would be y 364 and becomes 317, shown as 253, and x and z
    // stop at one million either way.
    struct Case {
        const char* line;
        Vector3 landed;
        const char* reply;
    };
    // The body stands at 1, 70, 2 (shown height 6) in a world of air.
    const Case cases[] = {
        {"/tp ~ ~10 ~", {1.5f, 80.0f, 2.5f}, "Teletransporte a 1, 16, 2"},
        {"/tp 0 64 0", {0.5f, 128.0f, 0.5f}, "Teletransporte a 0, 64, 0"},
        {"/tp 5 70 -3", {5.5f, 134.0f, -2.5f}, "Teletransporte a 5, 70, -3"},
        {"/tp 0.25 1.5 -7.75", {0.25f, 65.0f, -7.75f}, "Teletransporte a 0, 1, -8"},
        {"/tp 0 300 0", {0.5f, 317.0f, 0.5f}, "Teletransporte a 0, 253, 0"},
        {"/tp 2000000 0 -2000000", {1'000'000.5f, 64.0f, -999'999.5f}, "Teletransporte a 1000000, 0, -1000000"},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        RunCommandLine(CheatingRig(rig), c.line);
        // Exact comparison is fine for these values: halves and quarters of this size are held by
        // a float without rounding, 1000000.5 included.
        EXPECT_EQ(rig.body.x, c.landed.x) << c.line;
        EXPECT_EQ(rig.body.y, c.landed.y) << c.line;
        EXPECT_EQ(rig.body.z, c.landed.z) << c.line;
        EXPECT_EQ(rig.LastReply(), c.reply) << c.line;
        EXPECT_FALSE(rig.columnWaits.empty()) << c.line << ": the columns there are streamed in";
    }
}

TEST(TeleportCommand, OnlyFiniteNumbersMoveThePlayer)
{
    // Besides nan and infinities, the list has too few and too many numbers, trailing letters,
    // hexadecimal, and 1e40, which is beyond the range of a float. One bad coordinate rejects the
    // whole line, so all three axes are checked for no partial move.
    for (const char* line : {"/tp 0 nan 0", "/tp inf 70 0", "/tp 0 70 -inf", "/tp ~nan ~ ~", "/tp 1 2", "/tp 1 2 3 4",
                             "/tp 1x 2 3", "/tp ~ ~ ~1e40", "/tp 0 0x10 0", "/tp"}) {
        CommandRig rig;
        RunCommandLine(CheatingRig(rig), line);
        EXPECT_EQ(rig.body.x, 1.0f) << line;
        EXPECT_EQ(rig.body.y, 70.0f) << line;
        EXPECT_EQ(rig.body.z, 2.0f) << line;
        EXPECT_EQ(rig.LastReply(), kTeleportUsage) << line;
    }
}

TEST(TeleportCommand, TheBodyClimbsToTheFirstTwoFreeCells)
{
    // Height 70 is y 134. Cells 134 and 135 are stone, so the first free pair is 136 (the flower)
    // and 137 (air): the feet go to 136, shown as 72.
    CommandRig rig;
    // Stone at the target and one above it; the flower over them lets the body through.
    world_testing::PutBlock(rig.terrain, 5, 134, -3, blocks::kStone);
    world_testing::PutBlock(rig.terrain, 5, 135, -3, blocks::kStone);
    world_testing::PutBlock(rig.terrain, 5, 136, -3, blocks::kFlowerRed);
    RunCommandLine(CheatingRig(rig), "/tp 5 70 -3");
    EXPECT_EQ(rig.body.y, 136.0f);
    EXPECT_EQ(rig.LastReply(), "Teletransporte a 5, 72, -3");

    // Typed 240 is y 304, inside a stone column that runs from 300 to 319, so the climb finds no
    // free pair before its limit.
    CommandRig ceiling;
    for (std::int32_t y = 300; y <= 319; ++y)
        world_testing::PutBlock(ceiling.terrain, 0, y, 0, blocks::kStone);
    RunCommandLine(CheatingRig(ceiling), "/tp 0 240 0");
    EXPECT_EQ(ceiling.body.y, static_cast<float>(kTeleportSearchTop)) << "the search stops at its top";
}

TEST(TeleportCommand, BedSpawnAndTheirRefusals)
{
    CommandRig noBed;
    RunCommandLine(CheatingRig(noBed), "/tp cama");
    EXPECT_EQ(noBed.LastReply(), kNoBedReply);
    EXPECT_EQ(noBed.body.y, 70.0f);

    CommandRig bed;
    bed.use.hasRespawnPoint = true;
    // The body goes on top of the bed's cell and to its middle: 10, 80, -4 gives 10.5, 81, -3.5.
    bed.use.respawnPoint = {10, 80, -4};
    RunCommandLine(CheatingRig(bed), "/tp BED");
    EXPECT_EQ(bed.body.x, 10.5f);
    EXPECT_EQ(bed.body.y, 81.0f);
    EXPECT_EQ(bed.body.z, -3.5f);
    EXPECT_EQ(bed.LastReply(), "Vuelves a tu cama");

    CommandRig off;
    RunCommandLine(off, "/tp 5 70 -3");
    EXPECT_EQ(off.body.x, 1.0f) << "cheats off: nothing moves";
}

TEST(TeleportCommand, EndsTheRideAndTheSeatAndKeepsTheDeadWhereTheyLie)
{
    CommandRig rig;
    rig.use.seatedOnFurniture = true;
    rig.pet.riding = true;
    RunCommandLine(CheatingRig(rig), "/tp 5 70 -3");
    EXPECT_FALSE(rig.use.seatedOnFurniture);
    EXPECT_FALSE(rig.pet.riding);
    // The camera moves in the same command, to the new feet height (70 + 64) plus the eye height,
    // and does not wait for a later frame.
    EXPECT_EQ(rig.player.camera.position.y, 134.0f + rig.player.playerBody.eyeHeight);

    CommandRig dead;
    dead.player.playerDead = true;
    RunCommandLine(CheatingRig(dead), "/tp 5 70 -3");
    EXPECT_EQ(dead.body.x, 1.0f);
}

// A host, Aria, with Bea in slot 3 at a known place and Cris in slot 5 nowhere known.
void SeatPlayers(CommandRig& rig)
{
    // Two of the details matter to the tests: "Bea Luz" has a space, so commands must split names
    // by who is present, and her position has fractions, which shows whether it is used as it is
    // or centred.
    rig.role = LanRole::kHost;
    rig.names[0] = "Aria";
    rig.names[3] = "Bea Luz";
    rig.names[5] = "Cris";
    rig.positionKnown[3] = true;
    rig.positions[3] = {40.25f, 90.0f, -8.75f};
    rig.world.cheats = true;
}

// Every form of the command tells a dead player that nothing moved, rather than where the
// body would have gone.
TEST(TeleportCommand, TheDeadAreToldTheyCannotTeleportWhateverTheTarget)
{
    for (const char* line : {"/tp 5 70 -3", "/tp ~ ~10 ~", "/tp cama", "/tp inicio", "/tp bea luz", "/tp aria bea luz"}) {
        CommandRig rig;
        SeatPlayers(rig);
        // With a bed set, "/tp cama" cannot be answered by the missing-bed refusal, so the reply
        // seen is the one for the dead.
        rig.use.hasRespawnPoint = true;
        rig.use.respawnPoint = {10, 80, -4};
        rig.player.playerDead = true;
        RunCommandLine(rig, line);
        EXPECT_EQ(rig.body.x, 1.0f) << line;
        EXPECT_EQ(rig.body.y, 70.0f) << line;
        EXPECT_EQ(rig.LastReply(), kDeadTeleportReply) << line;
    }
}

TEST(TeleportCommand, ToAnotherPlayerAndOnePlayerToAnother)
{
    CommandRig rig;
    SeatPlayers(rig);
    RunCommandLine(rig, "/tp bea luz");
    // A player's position is taken as it is, 40.25 and not 40.5, unlike whole coordinates typed by
    // hand.
    EXPECT_EQ(rig.body.x, 40.25f);
    EXPECT_EQ(rig.body.y, 90.0f);
    EXPECT_EQ(rig.LastReply(), "Vas junto a Bea Luz");
    RunCommandLine(rig, "/tp aria");
    EXPECT_EQ(rig.LastReply(), "Ya estás ahí");
    RunCommandLine(rig, "/tp Cris");
    EXPECT_EQ(rig.LastReply(), "No sé dónde está");

    // Cris's own place is unknown, yet he can be moved: just the destination has to be known.
    // Clearing the sent list first leaves this command's order as the single message.
    rig.ClearSent();
    RunCommandLine(rig, "/tp cris bea luz");
    const auto sent = rig.SentTexts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot, 5);
    EXPECT_EQ(sent[0].message.kind, CommandTextKind::kTeleport);
    EXPECT_EQ(sent[0].message.target.z, -8.75f);
    EXPECT_EQ(sent[0].message.text, "Aria te lleva junto a Bea Luz");
    EXPECT_EQ(rig.LastReply(), "Cris recibe la orden de ir junto a Bea Luz") << "only Cris's game knows if he moved";
}

TEST(TeleportCommand, WhatARemoteOperatorMayMove)
{
    struct Case {
        const char* line;
        const char* reply;
    };
    // Typed by Bea from slot 3. Moving the host is refused before the unknown place of Cris
    // matters. Aria is a valid destination although SeatPlayers gives slot 0 no known position.
    // Coordinates or a single name, which the local player may use, get the two-player usage here.
    const Case cases[] = {
        {"/tp aria cris", "No puedes mover al anfitrión"},
        {"/tp cris cris", "Es el mismo jugador"},
        {"/tp cris aria", "Cris recibe la orden de ir junto a Aria"},
        {"/tp 1 2 3", kTeleportTwoPlayersUsage},
        {"/tp bea luz", kTeleportTwoPlayersUsage},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        SeatPlayers(rig);
        rig.world.operators = {"bea luz"};
        RunCommandLine(rig, c.line, 3);
        std::string reply;
        // The order to Cris travels in the same list, so the answer is picked out by slot and by
        // kind.
        for (const auto& text : rig.SentTexts())
            if (text.slot == 3 && text.message.kind == CommandTextKind::kReply)
                reply = text.message.text;
        EXPECT_EQ(reply, c.reply) << c.line;
    }
}

TEST(TeleportCommand, AJoinedOperatorAsksTheHostToMoveTwoPlayers)
{
    CommandRig rig;
    rig.role = LanRole::kClient;
    rig.clientState = LanClientState::kConnected;
    rig.ownSlot = 3;
    rig.clientOperator = true;
    rig.names[0] = "Aria";
    rig.names[3] = "Bea";
    rig.names[5] = "Cris";
    // The client does not work out the move itself: the line goes to the host as typed, and no
    // position needs to be known here.
    RunCommandLine(rig, "/tp Cris Aria");
    EXPECT_EQ(rig.Forwarded(), (std::vector<std::string>{"/tp Cris Aria"}));
}

TEST(TeleportCommand, TheHostsTeleportOfAClientFindsRoomToStand)
{
    CommandRig rig;
    world_testing::PutBlock(rig.terrain, 7, 100, 7, blocks::kStone);
    ChatCommandContext context = rig.Context();
    // This entry point takes world heights, without the 64 added to typed ones. Stone fills y 100,
    // so the body stands at 101, with x moved to the middle of the cell.
    TeleportLocalPlayer(context, {7.0f, 100.0f, 7.0f});
    EXPECT_EQ(rig.body.x, 7.5f);
    EXPECT_EQ(rig.body.y, 101.0f);
}

}  // namespace
