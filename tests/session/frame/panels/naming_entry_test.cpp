#include "session/frame/panels/naming_entry.h"
#include "session/view/panels/naming_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "session/panels_fixture.h"
#include "render/ui_batch.h"
#include "session/frame/loop/frame_phases.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/world_objects/menhir_frame.h"
#include "session/play/world_objects/menhir_sharing.h"
#include "session/state/world_objects/menhir_list.h"
#include "support/recorded_ui.h"
#include "support/window_typing.h"

namespace {

using testing_support::CountRects;
using testing_support::FindText;

constexpr float kWidth = 1000.0f;
constexpr float kHeight = 600.0f;

// A batch that draws its texts.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

TEST(NamingDialog, APetsNamingAsksAfterItsSpeciesWithABlinkingCaret)
{
    const NamingDialogLook look = PetNamingLook("Lobo");
    const float x = (kWidth - 420.0f) * 0.5f;
    const float y = 0.3f * kHeight;
    struct Case {
        double seconds;
        const char* field;
    };
    for (const Case& c : {Case{0.2, "Niebla_"}, Case{0.7, "Niebla"}}) {
        UiBatch batch = TextBatch();
        DrawNamingDialog(batch, kWidth, kHeight, look, "Niebla", c.seconds);
        EXPECT_EQ(CountRects(batch, x, y, 420.0f, 110.0f, PackRgba(14, 18, 26, 235)), 1);
        EXPECT_EQ(CountRects(batch, x + 16.0f, y + 44.0f, 388.0f, 28.0f, PackRgba(6, 8, 12, 240)), 1);
        const auto question = FindText(batch, "¡Has domado Lobo! ¿Cómo se llama?");
        ASSERT_TRUE(question.has_value());
        EXPECT_EQ(question->colour, PackRgba(255, 210, 230, 255));
        const auto field = FindText(batch, c.field);
        ASSERT_TRUE(field.has_value()) << c.field;
        EXPECT_FLOAT_EQ(field->x, x + 24.0f);
        EXPECT_TRUE(FindText(batch, "Intro: aceptar  ·  Esc: dejar el de su especie").has_value());
    }
}

TEST(NamingDialog, AMenhirsNamingIsWiderWithItsOwnWords)
{
    UiBatch batch = TextBatch();
    DrawNamingDialog(batch, kWidth, kHeight, MenhirNamingLook(), "", 0.0);
    EXPECT_EQ(CountRects(batch, (kWidth - 460.0f) * 0.5f, 0.3f * kHeight, 460.0f, 110.0f, PackRgba(14, 18, 26, 235)),
              1);
    EXPECT_TRUE(FindText(batch, "¿Cómo se llama este Menhir de Paso?").has_value());
    EXPECT_TRUE(FindText(batch, "Intro: aceptar  ·  Esc: dejar el que tiene").has_value());
}

// Aria stands at her menhir "Lago" with its travel menu open (her "Cumbre" is the other
// row): R names it, and the letters typed with it are the name's or nothing's.
struct RenamingRig : testing_support::PanelsRig {
    const Vector3i lago{0, 0, 2};

    RenamingRig()
    {
        FindOrAddMenhir(session->world.menhirs, lago.x, lago.y, lago.z, "Aria", "Lago");
        FindOrAddMenhir(session->world.menhirs, 30, 0, 30, "Aria", "Cumbre");
        session->player.playerBody.position = {0.5f, 0.0f, 2.5f};
        session->player.playerBody.onGround = 1;  // where the stall would open
        MenhirWorld menhirs = MenhirWorldOf(*session);
        OpenTravelMenu(menhirs, lago);
    }
    // The player's part of a frame after a pump that brought these events.
    void Frame(const std::vector<SDL_Event>& events)
    {
        testing_support::PumpWithEvents(window, events);
        RunDialogsAndPause(*session);
        RunPanelsAndPlayerActions(*session);
    }
    void Type(std::string_view text, std::size_t pumps)
    {
        for (const std::vector<SDL_Event>& events :
             testing_support::SplitIntoPumps(testing_support::TypingEvents(text), pumps))
            Frame(events);
    }
    std::string LagoName() const { return FindMenhirAt(session->world.menhirs, lago.x, lago.y, lago.z)->name; }
};

// "r" and "bosque" in one pump and in several, at fast and slow frames: the menu opens the
// naming, every letter typed after the R is the name's, the R's own is not, and neither the
// letters typed with the R (o the shop, u the guide, b the bestiary) nor those of the name, the
// Enter's pump included, act; the one notice is of the new name.
TEST(NamingEntry, LettersTypedWithTheKeyThatOpensTheNamingActOnNothing)
{
    for (const double frameSeconds : {0.016, 0.4}) {
        for (const std::size_t pumps : {std::size_t{1}, std::size_t{2}, std::size_t{14}}) {
            SCOPED_TRACE(testing::Message() << pumps << " pumps of " << frameSeconds << " s");
            RenamingRig rig;
            GameSession& session = *rig.session;
            session.timing.frameDt = frameSeconds;
            ASSERT_TRUE(session.menhirs.menu.open);
            rig.Type("rbosque", pumps);
            EXPECT_TRUE(session.menus.naming.open);
            for (int frame = 0; frame < 30; ++frame) rig.Frame({});
            rig.Type("bosque\r", pumps);
            EXPECT_FALSE(session.menus.naming.open);
            const std::string name = rig.LagoName();
            EXPECT_EQ(name, "Lagobosquebosque");
            EXPECT_FALSE(session.trade.stall.open);
            EXPECT_FALSE(session.hud.guideHidden);
            std::vector<std::string> told;
            for (const HudMessage& message : session.panels.hudMessages.entries) told.push_back(message.text);
            EXPECT_EQ(told, std::vector<std::string>{"El menhir se llama «" + name + "»"});
            EXPECT_FALSE(rig.window.keysBlocked) << "the keys are the world's again once it is named";
        }
    }
}

}  // namespace
