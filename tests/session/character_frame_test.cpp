/*
 * Checks what DrawSessionCharacters carries from the session into the character draw state, and
 * what reaches the recording device. A test changes session fields by hand, draws a frame, then
 * reads the rig's Characters() or the recorded draws. The draw state lives in the models and
 * outlasts a frame, so several tests draw twice to see a value appear or go away. LocalHeldItemTip
 * reads that same state.
 */
#include "session/view/drawing/character_frame.h"

#include <gtest/gtest.h>

#include "character_rig.h"
#include "session/frame/drawing/drawing_seams.h"
#include "models/draw/remote_slots.h"
#include "scene/spells/spell_ground.h"
#include "session/state/posing/player_reactions.h"
#include "world/body_movement.h"
#include "support/lan_loopback.h"

namespace {

using character_testing::CharacterRig;

// Slot 3 is in use and slot 4 is not, so the test also shows that an unused slot is left undrawn.
TEST(CharacterFrame, TheLocalAndRemotePlayersAreDrawnInTheMainPassAndAgainInTheShadowPass)
{
    CharacterRig rig;
    LanPlayerListEntry& remote = rig.session->lanSession.playerList[3];
    remote.used = true;
    remote.position = {9.5f, 40.0f, 9.5f};
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localDrawn.drawn, 1);
    EXPECT_FLOAT_EQ(rig.Characters().localDrawn.position.x, 5.5f);
    EXPECT_EQ(rig.Characters().remoteDrawn[3].drawn, 1);
    EXPECT_EQ(rig.Characters().remoteDrawn[4].drawn, 0);
    const std::size_t mainDraws = rig.Device().draws.size();
    ASSERT_GT(mainDraws, 0u);

    // The record is emptied so that the next count holds the shadow draws alone.
    rig.Device().draws.clear();
    // The shadow pass is given the models and the device but no session, so it relies on the
    // characters the main pass has already placed. The main pass has to run first.
    DrawSessionCharacterShadows(rig.session->app.models, rig.session->device->get());
    EXPECT_EQ(rig.Device().draws.size(), mainDraws);
}

// The appearance must survive a frame while the slot is used and be dropped by the first frame
// after it empties. Otherwise the next player to take the slot would wear the former one's looks.
TEST(CharacterFrame, AnEmptiedSlotForgetsWhatItsPlayerSent)
{
    CharacterRig rig;
    LanPlayerListEntry& remote = rig.session->lanSession.playerList[2];
    remote.used = true;
    ASSERT_TRUE(SetRemoteAppearance(rig.models.assets, 2, character_test::Looks(2), rig.models.items));
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().hasRemoteAppearance[2], 1);
    remote.used = false;
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().hasRemoteAppearance[2], 0);
    EXPECT_EQ(rig.Characters().remoteDrawn[2].drawn, 0);
}

TEST(CharacterFrame, AHitOnThePlayerReachesItsCharactersPose)
{
    CharacterRig rig;
    DrawSessionCharacters(*rig.session);
    // Before any hit the age is at least kReactionNever, which marks a reaction that is not
    // playing.
    EXPECT_GE(rig.Characters().localEventClocks.hitAge, kReactionNever);
    SessionPlayer& player = rig.session->player;
    const Vector3 at = player.playerBody.position;
    // The blow comes from two blocks away on the -x side, which gives hitFromYaw a direction to
    // carry over.
    StartHitReaction(player.reactions, at, {at.x - 2.0f, at.y, at.z}, 0.0f);
    // The clocks are advanced by hand because drawing is expected to copy the age and not to add
    // to it: 0.1 goes in and 0.1 comes out.
    AdvanceReactionClocks(player.reactions, 0.1f);
    DrawSessionCharacters(*rig.session);
    EXPECT_FLOAT_EQ(rig.Characters().localEventClocks.hitAge, 0.1f);
    EXPECT_FLOAT_EQ(rig.Characters().localEventClocks.hitFromYaw, player.reactions.hitFromYaw);
}

// The drawn flag stays 1 since the character is still posed; localBodyVisible is what holds back
// the body. The rig's usual camera stands four blocks behind the player, so the other tests do not
// meet this case.
TEST(CharacterFrame, WithTheCameraAtTheEyeTheBodyIsPosedButNotDrawn)
{
    CharacterRig rig;
    rig.session->player.camera.position = EyePosition(rig.session->player.playerBody);
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localDrawn.drawn, 1);
    EXPECT_EQ(rig.Characters().localBodyVisible, 0);
    EXPECT_TRUE(rig.Device().draws.empty());
}

TEST(CharacterFrame, TheLocalCharacterSwingsOnAStrikeAndHoldsTheStaffCharge)
{
    CharacterRig rig;
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localPoseState.swinging, 0);
    EXPECT_FLOAT_EQ(rig.Characters().localCharge, 0.0f);

    // The strike flag is set directly, as no input or combat step runs in this test.
    rig.session->hand.struckThisFrame = true;
    // Half of the 1.2 s a full charge takes.
    UpdateSpellCharge(rig.session->spells.local, 0.6f, {5.5f, 41.5f, 6.5f}, 1);
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localPoseState.swinging, 1);
    EXPECT_NEAR(rig.Characters().localCharge, 0.5f, 1e-5f);
}

// No frame is drawn here, so the hand point starts out unset and the first call has to fall back
// to the point 0.8 along the camera's view from the eye.
TEST(CharacterFrame, TheHeldItemTipIsTheDrawnOneElseAheadOfTheEye)
{
    CharacterRig rig;
    GameSession& session = *rig.session;
    session.player.camera.yaw = 0.0f;
    session.player.camera.pitch = 0.0f;
    const Vector3 eye = EyePosition(session.player.playerBody);
    const Vector3 ahead = eye + CameraForward(session.player.camera) * 0.8f;
    const Vector3 fallback = LocalHeldItemTip(session.app.models, session.player, 0.8f);
    EXPECT_NEAR(fallback.x, ahead.x, 1e-5f);
    EXPECT_NEAR(fallback.y, ahead.y, 1e-5f);
    EXPECT_NEAR(fallback.z, ahead.z, 1e-5f);

    rig.Characters().localHandPoint = {7.0f, 41.25f, 3.0f};
    // The point counts only while this flag is set. The tip is then the hand point itself, and the
    // 0.8 reach plays no part.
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

    // The helmet stays in equipment[0]; hiding it changes only what is shown, so its model goes
    // back to kNoModel.
    session.inventory.hiddenArmour = 1;  // the helmet
    session.hits.shieldRaised = true;
    session.player.playerDead = true;
    session.trade.stall.open = true;
    session.trade.stall.yaw = 1.25f;
    // The same session is drawn again, which shows that gear, guard, death and stall are read anew
    // and not kept from the first frame.
    DrawSessionCharacters(session);
    EXPECT_EQ(rig.Characters().localGear.helmetModel, kNoModel);
    EXPECT_EQ(rig.Characters().localGear.offHandUp, 1);
    EXPECT_EQ(rig.Characters().localGear.dead, 1);
    EXPECT_EQ(rig.Characters().localGear.stallOpen, 1);
    EXPECT_FLOAT_EQ(rig.Characters().localGear.stallYaw, 1.25f);
}

}  // namespace
