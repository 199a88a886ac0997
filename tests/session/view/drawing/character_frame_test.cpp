/*
 * Drives the session's character drawing against a test rig whose device records draws, then reads
 * back the state that drawing leaves for the other passes. Most tests change session state by
 * hand, call DrawSessionCharacters and inspect rig.Characters(), so a change shows there only
 * after the next call. The shadow pass and the held-item tip reuse that stored state without being
 * handed the session. Arrow drawing and the two text parsers are called directly.
 */
#include "session/view/drawing/character_frame.h"

#include <gtest/gtest.h>

#include "session/character_rig.h"
#include "session/frame/drawing/drawing_seams.h"
#include "models/draw/remote_slots.h"
#include "scene/spells/spell_ground.h"
#include "session/state/input/panel_keys_state.h"
#include "session/state/weapons/weapon_state.h"
#include "session/view/weapons/arrow_drawing.h"
#include "session/state/posing/player_reactions.h"
#include "world/body_movement.h"
#include "support/lan_loopback.h"

namespace {

using character_testing::CharacterRig;

TEST(CharacterFrame, TheLocalAndRemotePlayersAreDrawnInTheMainPassAndAgainInTheShadowPass)
{
    CharacterRig rig;
    // The entry is written straight into the player list, so a remote player needs no connection
    // to be drawn.
    LanPlayerListEntry& remote = rig.session->lanSession.playerList[3];
    remote.used = true;
    remote.position = {9.5f, 40.0f, 9.5f};
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localDrawn.drawn, 1);
    EXPECT_FLOAT_EQ(rig.Characters().localDrawn.position.x, 5.5f);
    EXPECT_EQ(rig.Characters().remoteDrawn[3].drawn, 1);
    EXPECT_EQ(rig.Characters().remoteDrawn[4].drawn, 0);
    // Both passes record into the same list, so the count is saved before the list is emptied. The
    // check that it is above zero keeps the later comparison from passing as 0 == 0.
    const std::size_t mainDraws = rig.Device().draws.size();
    ASSERT_GT(mainDraws, 0u);

    rig.Device().draws.clear();
    // This call gets the models and the device but no session: which characters to draw, and in
    // what pose, comes from what DrawSessionCharacters stored. It therefore has to run after it.
    DrawSessionCharacterShadows(rig.session->app.models, rig.session->device->get());
    EXPECT_EQ(rig.Device().draws.size(), mainDraws);
}

TEST(CharacterFrame, AnEmptiedSlotForgetsWhatItsPlayerSent)
{
    CharacterRig rig;
    LanPlayerListEntry& remote = rig.session->lanSession.playerList[2];
    remote.used = true;
    ASSERT_TRUE(SetRemoteAppearance(rig.models.assets, 2, character_test::Looks(2), rig.models.items));
    // With the slot still in use, drawing must keep the appearance set above. This separates "kept
    // while used" from "dropped once unused".
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().hasRemoteAppearance[2], 1);
    remote.used = false;
    // Clearing the used flag forgets nothing by itself; the stored looks go when the characters
    // are next drawn. Without that, a later player in slot 2 would start with the looks of the one
    // who left.
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().hasRemoteAppearance[2], 0);
    EXPECT_EQ(rig.Characters().remoteDrawn[2].drawn, 0);
}

TEST(CharacterFrame, AHitOnThePlayerReachesItsCharactersPose)
{
    CharacterRig rig;
    DrawSessionCharacters(*rig.session);
    // An age of kReactionNever or more stands for "no hit", so the pose needs no separate flag.
    EXPECT_GE(rig.Characters().localEventClocks.hitAge, kReactionNever);
    SessionPlayer& player = rig.session->player;
    const Vector3 at = player.playerBody.position;
    StartHitReaction(player.reactions, at, {at.x - 2.0f, at.y, at.z}, 0.0f);
    // The clock is advanced here, between the hit and the drawing. Reading exactly 0.1 afterwards
    // shows that the drawing copies the player's reaction clock instead of starting one of its
    // own.
    AdvanceReactionClocks(player.reactions, 0.1f);
    DrawSessionCharacters(*rig.session);
    EXPECT_FLOAT_EQ(rig.Characters().localEventClocks.hitAge, 0.1f);
    EXPECT_FLOAT_EQ(rig.Characters().localEventClocks.hitFromYaw, player.reactions.hitFromYaw);
}

TEST(CharacterFrame, WithTheCameraAtTheEyeTheBodyIsPosedButNotDrawn)
{
    CharacterRig rig;
    // Putting the camera exactly at the eye is what makes this a first-person frame.
    rig.session->player.camera.position = EyePosition(rig.session->player.playerBody);
    DrawSessionCharacters(*rig.session);
    // The two flags differ on purpose: drawn says the character was posed this frame,
    // localBodyVisible says whether its body went to the device. Code that needs the pose in first
    // person must not test the second one.
    EXPECT_EQ(rig.Characters().localDrawn.drawn, 1);
    EXPECT_EQ(rig.Characters().localBodyVisible, 0);
    EXPECT_TRUE(rig.Device().draws.empty());
}

TEST(CharacterFrame, TheLocalCharacterSwingsOnAStrikeAndHoldsTheStaffCharge)
{
    CharacterRig rig;
    // A first frame without a strike or a charge gives the resting values, so the later ones can
    // only come from the changes below.
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localPoseState.swinging, 0);
    EXPECT_FLOAT_EQ(rig.Characters().localCharge, 0.0f);

    rig.session->hand.struckThisFrame = true;
    // Half of the 1.2 s a full charge takes.
    UpdateSpellCharge(rig.session->spells.local, 0.6f, {5.5f, 41.5f, 6.5f}, 1);
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localPoseState.swinging, 1);
    EXPECT_NEAR(rig.Characters().localCharge, 0.5f, 1e-5f);
}

TEST(CharacterFrame, TheHeldItemTipIsTheDrawnOneElseAheadOfTheEye)
{
    CharacterRig rig;
    GameSession& session = *rig.session;
    session.player.camera.yaw = 0.0f;
    session.player.camera.pitch = 0.0f;
    const Vector3 eye = EyePosition(session.player.playerBody);
    const Vector3 ahead = eye + CameraForward(session.player.camera) * 0.8f;
    // No character drawing has run in this test, so there is no stored hand point and the tip
    // falls back to 0.8 blocks from the eye along the view.
    const Vector3 fallback = LocalHeldItemTip(session.app.models, session.player, 0.8f);
    EXPECT_NEAR(fallback.x, ahead.x, 1e-5f);
    EXPECT_NEAR(fallback.y, ahead.y, 1e-5f);
    EXPECT_NEAR(fallback.z, ahead.z, 1e-5f);

    // This point lies too far from the eye to be mistaken for the fallback. With the valid flag
    // set it is returned as it is, and the distance of 0.8 plays no part.
    rig.Characters().localHandPoint = {7.0f, 41.25f, 3.0f};
    rig.Characters().localHandPointValid = 1;
    const Vector3 tip = LocalHeldItemTip(session.app.models, session.player, 0.8f);
    EXPECT_FLOAT_EQ(tip.x, 7.0f);
    EXPECT_FLOAT_EQ(tip.y, 41.25f);
    EXPECT_FLOAT_EQ(tip.z, 3.0f);
}

TEST(CharacterFrame, TheWornGearShowsWhatTheSessionSaysThisFrame)
{
    CharacterRig rig;
    GameSession& session = *rig.session;
    game::ItemStack& helmet = session.character.hero.inventory.equipment[0];
    helmet.item = rig.models.helmet;
    helmet.count = 1;
    DrawSessionCharacters(session);
    EXPECT_NE(rig.Characters().localGear.helmetModel, kNoModel);
    EXPECT_EQ(rig.Characters().localGear.offHandUp, 0);
    EXPECT_EQ(rig.Characters().localGear.stallOpen, 0);

    // The helmet stays in its equipment slot; only the drawn gear loses it. A hidden piece thus
    // ends up with kNoModel, just like a slot with nothing to show.
    session.inventory.hiddenArmour = 1;  // the helmet
    session.hits.shieldRaised = true;
    session.player.playerDead = true;
    session.trade.stall.open = true;
    session.trade.stall.yaw = 1.25f;
    DrawSessionCharacters(session);
    EXPECT_EQ(rig.Characters().localGear.helmetModel, kNoModel);
    EXPECT_EQ(rig.Characters().localGear.offHandUp, 1);
    EXPECT_EQ(rig.Characters().localGear.dead, 1);
    EXPECT_EQ(rig.Characters().localGear.stallOpen, 1);
    EXPECT_FLOAT_EQ(rig.Characters().localGear.stallYaw, 1.25f);
}

// The dance the wheel started is posed every frame with its growing seconds, and leaves the
// pose when it stops.
TEST(CharacterFrame, TheLocalDanceIsPosedEveryFrameUntilItStops)
{
    CharacterRig rig;
    GameSession& session = *rig.session;
    DanceState& dance = session.panelKeys.dance;
    // The dance state is set directly, so the wheel itself takes no part in this test.
    dance.current = 3;
    dance.time = 0.5f;
    DrawSessionCharacters(session);
    EXPECT_FLOAT_EQ(rig.Characters().localEmoteTime, 0.5f);
    EXPECT_EQ(rig.Characters().localEmoteIndex, 3);
    EXPECT_EQ(rig.Characters().localPoseState.emoteRow, 3);
    EXPECT_GT(rig.Characters().localPoseState.emoteWeight, 0.0f);

    dance.time = 0.75f;
    DrawSessionCharacters(session);
    // The pose clock takes over the dance's own time, 0.5 and then 0.75, and does not add up frame
    // times.
    EXPECT_FLOAT_EQ(rig.Characters().localPoseState.emoteClock, 0.75f);

    // Saved before the stop, because the fade is checked as a drop from this value and not as an
    // immediate zero.
    const float weight = rig.Characters().localPoseState.emoteWeight;
    // Both fields use -1 for "no dance", since 0 is a valid time and row numbers count from 0.
    dance.current = -1;
    dance.time = -1.0f;
    DrawSessionCharacters(session);
    EXPECT_FLOAT_EQ(rig.Characters().localEmoteTime, -1.0f);
    EXPECT_EQ(rig.Characters().localEmoteIndex, -1);
    EXPECT_LT(rig.Characters().localPoseState.emoteWeight, weight) << "the dance fades out";
}

// Another player's state carries its emote number + 1 and its start counter: the emote plays
// on its pose from 0, runs on while the bytes repeat, restarts on a new counter and stops at 0.
TEST(CharacterFrame, AnotherPlayersEmoteBytesPlayOnItsPose)
{
    CharacterRig rig;
    GameSession& session = *rig.session;
    // A remote emote runs on frame time, unlike the local dance. A quarter second is exact in
    // binary, so the second step reads 0.25.
    session.timing.frameDt = 0.25;
    LanPlayerListEntry& remote = session.lanSession.playerList[3];
    remote.used = true;
    remote.position = {9.5f, 40.0f, 9.5f};
    struct Step {
        std::uint8_t number, counter;
        float seconds;
    };
    // Traced: 5/7 starts at 0, the same bytes again add one frame of 0.25, counter 8 restarts the
    // same emote at 0, and number 0 ends it with -1 although the counter is unchanged.
    const Step steps[] = {{5, 7, 0.0f}, {5, 7, 0.25f}, {5, 8, 0.0f}, {0, 8, -1.0f}};
    for (const Step& step : steps) {
        remote.stateBytes[0] = step.number;
        remote.stateBytes[1] = step.counter;
        DrawSessionCharacters(session);
        const RemoteEventState& events = rig.Characters().remoteEvents[3];
        EXPECT_FLOAT_EQ(events.emote.seconds, step.seconds) << int(step.number) << "/" << int(step.counter);
        // The sent number is one above the row, so 5 plays row 4 and 0 is left free to mean no
        // emote.
        if (step.number != 0) EXPECT_EQ(rig.Characters().remotePoseState[3].emoteRow, step.number - 1);
    }
}

// The arrows the other players shot are drawn beside the player's own, each with the arrow
// model; the draws go to the device only for arrows in view.
TEST(CharacterFrame, TheOtherPlayersArrowsAreDrawnWithThePlayersOwn)
{
    CharacterRig rig;
    ModelAssets& assets = rig.models.assets;
    assets.arrowModel = pose_test::Solid(assets.library, "arrow", 1, 1, 6, 0xFF406080u);
    assets.library.UploadPending(rig.device.get());
    const Camera camera;  // looking along +z, a little down
    const Matrix4 viewProjection = ComputeCameraViewProjection(camera, 16.0f / 9.0f);
    const Vector3 ahead = camera.position + CameraForward(camera) * 10.0f;
    SessionWeapons weapons;
    game::ProjectileList others;
    struct Case {
        std::size_t own;
        std::size_t theirs;
    };
    // The two lists are varied separately, so drawing just one of them, or one of them twice,
    // breaks some case.
    for (const Case c : {Case{1, 0}, Case{0, 2}, Case{1, 2}, Case{0, 0}}) {
        weapons.arrows.projectiles.clear();
        others.projectiles.clear();
        for (std::size_t i = 0; i < c.own; ++i)
            game::LaunchProjectile(weapons.arrows, ahead, {0, 0, 1}, 30.0f, 5.0f, 1, 0.0f, 0, 0.0f);
        for (std::size_t i = 0; i < c.theirs; ++i)
            game::LaunchProjectile(others, ahead + Vector3{float(i), 0, 0}, {1, 0, 0}, 30.0f, 0.0f, 1, 0.0f, 1, 0.0f);
        // The second list therefore holds one arrow more than the expected count, even in the 0 +
        // 0 case. Drawing without the view test would show up as one extra draw.
        game::LaunchProjectile(others, camera.position - CameraForward(camera) * 10.0f, {0, 0, 1}, 30.0f, 0.0f, 1,
                               0.0f, 1, 0.0f);  // behind the camera: not drawn
        rig.Device().draws.clear();
        DrawPlayerArrows(weapons, others, &assets, *rig.device, viewProjection);
        EXPECT_EQ(rig.Device().draws.size(), c.own + c.theirs) << c.own << " + " << c.theirs;
    }
}

TEST(CharacterFrame, ThePhotoTurnIsReadInDegreesAndAnythingButANumberLeavesTheFacing)
{
    struct Case {
        const char* text;
        float radians;
    };
    // Degrees become radians, so 90 gives 1.5707964. Standard float parsing accepts "inf" as a
    // number, so a failed parse is not the only case that must give 0: an infinite turn has to be
    // refused as well.
    const Case cases[] = {{nullptr, 0.0f}, {"90", 1.5707964f}, {"-45", -0.7853982f}, {"180.0", 3.1415927f},
                          {"giro", 0.0f},  {"", 0.0f},          {"inf", 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(PhotoTurnFromText(c.text), c.radians, 1e-6f) << (c.text ? c.text : "unset");
}

TEST(CharacterFrame, TheForcedSpellLevelIsAWholeNumberHeldWithinTheLevels)
{
    struct Case {
        const char* text;
        std::int32_t level;
    };
    // Levels are held within 0 to 999: 5000 gives 999 and -3 gives 0. The twenty-digit texts do
    // not fit in 64 bits, so they must end at the limit on their own side instead of wrapping
    // round.
    const Case cases[] = {{nullptr, 0}, {"5000", 999}, {"-3", 0},  {"40", 40},
                          {"nivel", 0}, {"", 0},       {"99999999999999999999", 999}, {"-99999999999999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(SpellLevelFromText(c.text), c.level) << (c.text ? c.text : "unset");
}

}  // namespace
