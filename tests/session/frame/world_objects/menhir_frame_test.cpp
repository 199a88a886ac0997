// The travel menu in the session's frame: the click that chooses a destination belongs to
// the menu, so the hand does not strike the menhir the hero faces as the menu closes.
#include "session/frame/world_objects/menhir_frame.h"

#include <gtest/gtest.h>

#include "platform/app_window.h"
#include "session/frame/game_session.h"
#include "session/frame/input/furniture_placing.h"
#include "session/frame/input/hand_frame.h"
#include "session/play/world_objects/menhir_sharing.h"
#include "session/state/world_objects/menhir_list.h"
#include "support/window_typing.h"
#include "session/use_fixture.h"

namespace {

using use_testing::kGroundY;

// A hero facing the menhir "Bosque" two blocks ahead, with "Lago" discovered 30 blocks away,
// and the travel menu open at Bosque with the pointer on Lago's row.
struct MenhirFrameSession : use_testing::UseSession {
    platform::AppWindow window;
    std::uint16_t menhir = 0;
    const Vector3i bosque{12, kGroundY + 1, 10};
    const Vector3i lago{25, kGroundY + 1, 25};

    MenhirFrameSession()
    {
        window.uiScale = 1.0f;
        session.window = &window;
        session.character.playerName = "Ana";
        session.character.hero.level = 10;
        session.character.hero.xp = 5000;
        session.character.state.experienceCurve.level = 10;
        session.character.state.experienceCurve.xp = 5000;
        session.player.playerCombat.sinceHit = 100.0f;  // out of any fight
        menhir = AddPiece("travel_menhir", game::FurnitureUse::kTravel);
        for (const Vector3i& at : {bosque, lago}) EXPECT_TRUE(PlacePiece(menhir, at.x, at.y, at.z));
        FindOrAddMenhir(session.world.menhirs, bosque.x, bosque.y, bosque.z, "Ana", "Bosque");
        FindOrAddMenhir(session.world.menhirs, lago.x, lago.y, lago.z, "Ana", "Lago");
        LookAtCell(bosque.x, bosque.y, bosque.z);
        MenhirWorld menhirs = MenhirWorldOf(session);
        OpenTravelMenu(menhirs, bosque);
        TravelMenu& menu = session.menhirs.menu;
        menu.rowRects = {{0.0f, 0.0f, 200.0f, 20.0f}, {0.0f, 20.0f, 200.0f, 20.0f}};
        window.mouseX = 50;
        window.mouseY = 30;
        menu.mouseX = UiMouseXOf();
        menu.mouseY = UiMouseYOf();
    }
    float UiMouseXOf() const { return platform::UiMouseX(window); }
    float UiMouseYOf() const { return platform::UiMouseY(window); }
    bool MenhirStands(const Vector3i& at) { return FindPieceAt(world().marks.pieceStore, at.x, at.y, at.z) != nullptr; }
};

TEST(MenhirFrame, TheClickThatStartsATravelDoesNotBreakTheMenhirInFront)
{
    MenhirFrameSession fixture;
    ASSERT_TRUE(fixture.session.menhirs.menu.open);
    // The button goes down on Lago's row and stays down for a few frames, as a hand clicks.
    fixture.window.leftButtonDown = true;
    fixture.window.leftClicked = true;
    RunSessionMenhirs(fixture.session);
    ASSERT_TRUE(fixture.session.menhirs.travel.active);
    EXPECT_FALSE(fixture.session.menhirs.menu.open);
    for (int frame = 0; frame < 3; ++frame) RunHandActions(fixture.session);
    EXPECT_TRUE(fixture.MenhirStands(fixture.bosque));
    EXPECT_TRUE(fixture.MenhirStands(fixture.lago));
    EXPECT_EQ(fixture.session.character.hero.inventory.CountPlain(fixture.menhir), 0u);

    // Released and pressed again, the button is the hand's once more: a held strike is what
    // took the menhir down before.
    fixture.window.leftLatched = false;
    for (int frame = 0; frame < 3; ++frame) RunHandActions(fixture.session);
    EXPECT_TRUE(fixture.session.hand.input.attackHeld);
    EXPECT_FALSE(fixture.MenhirStands(fixture.bosque));
}

// "e" then "bosque" in one batch of events while a travel menhir is held: the E places it
// and opens its naming, so the keys pressed after it wait for the next frame (where the
// naming holds them) instead of acting in this one: o would open the shop, q drop the item.
// What was pressed before the E, and every press while anything else is held, keeps its frame.
TEST(MenhirFrame, KeysPressedAfterTheEThatPlacesAHeldMenhirWaitForTheNextFrame)
{
    for (const bool holdingMenhir : {true, false}) {
        SCOPED_TRACE(holdingMenhir ? "holding a menhir" : "holding a stool");
        use_testing::UseSession fixture;
        platform::AppWindow window;
        ASSERT_TRUE(window.CreateHiddenWindow());
        fixture.session.window = &window;
        fixture.Hold(fixture.AddPiece(holdingMenhir ? "travel_menhir" : "stool", game::FurnitureUse::kTravel));
        std::vector<SDL_Event> batch;
        for (const auto& group : testing_support::TypingEvents("webosque")) batch.insert(batch.end(), group.begin(), group.end());
        testing_support::PumpWithEvents(window, batch);
        HoldBackKeysTypedAfterPlacingAMenhir(fixture.session);
        EXPECT_TRUE(window.TakeKeyPress('W'));
        EXPECT_TRUE(window.TakeKeyPress('E'));
        EXPECT_EQ(window.TakeKeyPress('O'), !holdingMenhir);
        EXPECT_EQ(window.TakeKeyPress('Q'), !holdingMenhir);
        testing_support::PumpWithEvents(window, {});
        EXPECT_EQ(window.TakeKeyPress('O'), holdingMenhir) << "a frame late";
        EXPECT_FALSE(window.TakeKeyPress('W'));
    }
}

}  // namespace
