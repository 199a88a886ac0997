/*
 * Drives the sculpting forge through a real session: a player looks at an anvil, opens the forge
 * with the use press, then spends bag materials on pieces that are stored as text on the weapon in
 * hotbar slot 0. The rig builds on the shared use session, whose frame opens the forge; after that
 * the rig's own frames feed it mouse and key input directly. Each frame first moves the camera
 * onto the forge's orbit, so a click in the window's centre lands where the view is turned. The
 * tests then read the same state the forge writes: its view, the weapon's sculpt string, the bag
 * counts, the messages and the drawn panel.
 */
#include "session/frame/forge/sculpt_forge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/view/forge/forge_drawing.h"
#include "session/frame/input/panel_keys.h"
#include "session/frame/panels/esc_chain.h"
#include "support/recorded_ui.h"
#include "session/use_fixture.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

constexpr std::int32_t kAnvilX = 13;  // three blocks east of the player
constexpr std::uint32_t kWidth = 1280;
constexpr std::uint32_t kHeight = 720;

// A solid cube of two cells a side, each cell using palette entry 1, so a pointer aimed at the
// middle meets a filled cell from whichever side the view is turned to.
VoxelModel Block2()
{
    VoxelModel model;
    model.Allocate(2, 2, 2, 256);
    for (auto& cell : model.voxels) cell = 1;
    model.palette[1] = PackRgba(200, 200, 200, 255);
    return model;
}

// A player at an anvil with a sculptable blade in hotbar slot 0, iron in the bag.
struct ForgeRig : UseSession {
    // The app holds a plain pointer to this member, so the rig must stay in place and outlive its
    // use by the session.
    ModelAssets models;
    std::uint16_t blade = 0;
    std::uint16_t plainBlade = 0;  // a weapon without a model
    std::uint16_t iron = 0;
    std::uint16_t steel = 0;

    ForgeRig()
    {
        app.models = &models;
        models.library.records.push_back({});
        models.library.records[0].name = "blade";
        models.library.records[0].model = Block2();
        blade = AddItem(Weapon("blade"));
        plainBlade = AddItem(Weapon("plain_blade"));
        iron = AddItem(Material("iron_velk"));
        steel = AddItem(Material("steel_velk"));
        // Sized only after the last item is added, because the table is indexed by item id; adding
        // an item later would leave it without an entry.
        models.heldModels.resize(items.Count());
        // Index 0 is the library record filled above. The plain blade gets no such link, which is
        // what makes the forge refuse it.
        models.heldModels[blade].model = 0;
        Hold(blade, 1);
        Bag(iron, 3);
        Put(kAnvilX, kGroundY + 1, 10, blocks::kAnvil);
        LookAtCell(kAnvilX, kGroundY + 1, 10, 0.9f);
        // Copied after the player has been aimed, so the view's eye and the camera agree when the
        // first frame measures the reach to the anvil.
        session.view.eye = session.player.camera.position;
    }

    static game::ItemDefinition Weapon(const std::string& id)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.category = game::ItemCategory::kWeapon;
        item.weaponKind = game::WeaponKind::kMelee;
        item.maxStack = 1;
        return item;
    }
    static game::ItemDefinition Material(const std::string& id)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.maxStack = 64;
        return item;
    }
    // Overwrites slot 20 rather than adding to it: a second call replaces the earlier item and
    // count.
    void Bag(std::uint16_t item, std::uint16_t count)
    {
        session.character.hero.inventory.slots[20].item = item;
        session.character.hero.inventory.slots[20].count = count;
    }
    // Refers to whatever lies in hotbar slot 0, even when a test has put something there that is
    // no weapon.
    game::ItemStack& Weapon() { return session.character.hero.inventory.slots[0]; }
    SessionForge& Forge() { return session.forge; }

    // One forge frame with the pointer in the middle of the window, the camera on the orbit.
    void Frame(ForgeFrameInput input)
    {
        // Must come before the forge runs, since a test may have turned the view since the last
        // frame and the click has to use the new angle.
        PlaceCameraAtForgeView(session.forge, session.player.camera);
        input.mouseX = kWidth / 2.0f;
        input.mouseY = kHeight / 2.0f;
        input.width = kWidth;
        input.height = kHeight;
        RunSculptForgeWithInput(session, input);
    }
    void Click() { Frame({.leftClick = true}); }
    // Takes two frames: one with the button held and the pointer moved by the travel, then an
    // empty one that acts as the release.
    void RightClick(float travel)
    {
        Frame({.rightHeld = true, .mouseDx = travel});
        Frame({});
    }
    void Open()
    {
        // Named in full because the rig's own Frame hides the base one, and only the base frame
        // carries the use press that opens the forge.
        UseSession::Frame(true);
        ASSERT_TRUE(Forge().forgeOpen);
    }
    // Leaves one piece on the blade and two of the three iron in the bag.
    void OpenWithOneIronPiece()
    {
        Open();
        Frame({.materialKey = 1});
        Click();
    }
};

TEST(SculptForge, OpensAtAnAnvilWithTheWeaponsCapacity)
{
    struct Case {
        std::uint8_t rarity;
        const char* race;
        std::int32_t budget;
    };
    // At rarity 0 a dwarf gets 6 pieces more than a human. Rarity 3 adds 24 to the human's 8; at
    // that rate rarity 9 would reach 80, so the 48 in the last row shows that the growth stops
    // earlier.
    for (const Case c : {Case{0, "human", 8}, Case{0, "dwarf", 14}, Case{3, "human", 32}, Case{9, "human", 48}}) {
        // The messages are compared with Spanish literals, so this scope has to last until the
        // final check.
        const NoTranslationScope untranslated;
        ForgeRig rig;
        rig.Weapon().rarity = c.rarity;
        rig.session.character.hero.race = c.race;
        const float yaw = rig.session.player.camera.yaw;
        rig.UseSession::Frame(true);
        ASSERT_TRUE(rig.Forge().forgeOpen) << c.race;
        EXPECT_TRUE(rig.session.hand.input.useTaken) << "the press does not also place a block";
        const SculptView& view = rig.Forge().forge;
        EXPECT_TRUE(view.active);
        EXPECT_EQ(view.budget, c.budget) << int(c.rarity) << " " << c.race;
        EXPECT_FLOAT_EQ(view.target.x, kAnvilX + 0.5f);
        // The view centres 1.6 above the anvil block's base, which is 0.6 above its top.
        EXPECT_FLOAT_EQ(view.target.y, kGroundY + 1 + 1.6f);
        EXPECT_FLOAT_EQ(view.baseYaw, yaw) << "the weapon faces the way the player looked";
        EXPECT_FLOAT_EQ(rig.Forge().forgeSavedYaw, yaw);
        EXPECT_EQ(rig.Forge().forgeSlot, 0u);
        ASSERT_FALSE(rig.Texts().empty());
        // A find limited to position 0 that returns 0 means the text starts with these words; the
        // rest of the hint is left free.
        EXPECT_EQ(rig.Texts().back().rfind("Forja: 1-8 material", 0), 0u);
    }
}

TEST(SculptForge, StaysClosedOutOfReachOrForAWeaponItCannotShow)
{
    const NoTranslationScope untranslated;
    {
        ForgeRig rig;
        // The near anvil has to go first, or it would stand in the line of sight to the far one
        // and open the forge.
        rig.Put(kAnvilX, kGroundY + 1, 10, blocks::kAir);
        rig.Put(17, kGroundY + 1, 10, blocks::kAnvil);  // 6.5 blocks from the eye
        rig.LookAtCell(17, kGroundY + 1, 10, 0.9f);
        rig.UseSession::Frame(true);
        EXPECT_FALSE(rig.Forge().forgeOpen) << "too far";
    }
    {
        ForgeRig rig;
        rig.Hold(rig.plainBlade, 1);
        rig.UseSession::Frame(true);
        EXPECT_FALSE(rig.Forge().forgeOpen);
        EXPECT_TRUE(rig.Said("Esta arma no se puede esculpir"));
    }
    {
        ForgeRig rig;
        rig.Weapon().sculpt = "F0000001";  // a cut far from the blade: not one the forge makes
        rig.UseSession::Frame(true);
        EXPECT_FALSE(rig.Forge().forgeOpen);
        EXPECT_TRUE(rig.Said("La escultura de esta arma no se puede editar: se queda como está"));
        EXPECT_EQ(rig.Weapon().sculpt, "F0000001");
    }
    {
        ForgeRig rig;
        // The player still faces the anvil within reach, so only the held item can keep the forge
        // closed.
        rig.Hold(rig.iron, 1);
        rig.UseSession::Frame(true);
        EXPECT_FALSE(rig.Forge().forgeOpen) << "no weapon in hand";
    }
}

TEST(SculptForge, APieceCostsOneMaterialAndIsWrittenIntoTheWeaponAtOnce)
{
    const NoTranslationScope untranslated;
    ForgeRig rig;
    rig.OpenWithOneIronPiece();
    ASSERT_EQ(rig.Forge().forge.cuts.size(), 1u);
    EXPECT_EQ(rig.Forge().forge.cuts[0].material, 1);
    EXPECT_EQ(rig.session.character.hero.inventory.CountPlain(rig.iron), 2u);
    // Checked with the forge still open: the weapon already carries the piece, without waiting for
    // the close.
    EXPECT_EQ(rig.Weapon().sculpt, EncodeSculptCuts(rig.Forge().forge.cuts));

    // Steel is chosen but not carried.
    rig.Frame({.materialKey = 3});
    rig.Click();
    EXPECT_EQ(rig.Forge().forge.cuts.size(), 1u);
    EXPECT_EQ(rig.Texts().back(), "No llevas Acero");
}

TEST(SculptForge, TheNinthPieceOfACommonWeaponIsRefused)
{
    const NoTranslationScope untranslated;
    ForgeRig rig;
    // Twenty iron covers all nine clicks, so the last refusal can only come from the capacity. The
    // eight accepted pieces leave 20 - 8 = 12, which also shows that the refused one costs
    // nothing.
    rig.Bag(rig.iron, 20);
    rig.Open();
    rig.Frame({.materialKey = 1});
    for (int i = 0; i < 9; ++i) {
        rig.Forge().forge.Orbit(0.7f, 0.0f, 0.0f);  // each turn points at a fresh face
        rig.Click();
    }
    EXPECT_EQ(rig.Forge().forge.cuts.size(), 8u);
    EXPECT_EQ(rig.session.character.hero.inventory.CountPlain(rig.iron), 12u);
    EXPECT_TRUE(rig.Said("Esta arma no admite más cubitos (8; más con más rareza)"));
}

TEST(SculptForge, AShortRightClickTakesThePieceOffAndALongDragOnlyTurns)
{
    const NoTranslationScope untranslated;
    ForgeRig rig;
    rig.OpenWithOneIronPiece();
    ASSERT_EQ(rig.Forge().forge.cuts.size(), 1u);

    const float yaw = rig.Forge().forge.yawOffset;
    rig.RightClick(6.0f);
    EXPECT_EQ(rig.Forge().forge.cuts.size(), 1u) << "a drag of 6 pixels turns the view";
    // The view turns 0.01 per pixel, so 6 pixels give 0.06.
    EXPECT_NEAR(rig.Forge().forge.yawOffset, yaw + 0.06f, 1e-5f);

    // The drag moved the piece away from the centred pointer; restoring the yaw puts the pointer
    // back on it for the next click.
    rig.Forge().forge.yawOffset = yaw;
    rig.RightClick(0.0f);
    EXPECT_TRUE(rig.Forge().forge.cuts.empty());
    EXPECT_EQ(rig.Forge().forgeRemoved, 1u);
    EXPECT_EQ(rig.session.character.hero.inventory.CountPlain(rig.iron), 3u) << "the iron comes back";
    EXPECT_EQ(rig.Weapon().sculpt, "");
}

TEST(SculptForge, ClosingKeepsOrWritesTheSculptAndGivesTheCameraBack)
{
    const NoTranslationScope untranslated;
    struct Case {
        const char* name;
        std::vector<SculptCut> before;  // on the weapon when the forge opens
        bool removeAll;                 // take them off through the view, not the right button
        std::string after;
        std::string message;
    };
    const std::vector<SculptCut> two = {{-1, 0, 0, 1}, {-1, 1, 0, 1}};
    const Case cases[] = {
        {"unchanged", two, false, EncodeSculptCuts(two), "Arma esculpida: 2 cubitos"},
        {"never sculpted", {}, false, "", "El arma queda como estaba"},
        {"shown empty, none taken off", two, true, EncodeSculptCuts(two), "El arma queda como estaba"},
    };
    for (const Case& c : cases) {
        ForgeRig rig;
        rig.Weapon().sculpt = EncodeSculptCuts(c.before);
        const float yaw = rig.session.player.camera.yaw;
        const float pitch = rig.session.player.camera.pitch;
        rig.Open();
        rig.Frame({});
        // Without this check the camera comparisons after closing would also pass if the forge had
        // never moved it.
        EXPECT_GT(std::fabs(rig.session.player.camera.pitch - pitch), 0.01f) << "the forge holds the camera";
        if (c.removeAll) rig.Forge().forge.cuts.clear();
        rig.Frame({.closePressed = true});
        EXPECT_FALSE(rig.Forge().forgeOpen) << c.name;
        EXPECT_FALSE(rig.Forge().forge.active) << c.name;
        EXPECT_EQ(rig.Weapon().sculpt, c.after) << c.name;
        EXPECT_EQ(rig.Texts().back(), c.message) << c.name;
        EXPECT_FLOAT_EQ(rig.session.player.camera.yaw, yaw) << c.name;
        EXPECT_FLOAT_EQ(rig.session.player.camera.pitch, pitch) << c.name;
        EXPECT_FALSE(CloseSculptForge(rig.session)) << "closed once";
    }
}

TEST(SculptForge, AWeaponLeavingItsSlotClosesTheForgeAndBothWeaponsStayAsTheyAre)
{
    const NoTranslationScope untranslated;
    ForgeRig rig;
    rig.OpenWithOneIronPiece();
    const std::string sculpted = rig.Weapon().sculpt;
    ASSERT_FALSE(sculpted.empty());
    game::ItemStack moved = rig.Weapon();
    // Resetting the stack first clears the old sculpt, so any text found on the new weapon could
    // only have been written by the forge.
    rig.Weapon() = game::ItemStack{};
    rig.Weapon().item = rig.plainBlade;
    rig.Weapon().count = 1;
    // The swap itself does nothing to the forge; its next frame notices that the slot holds
    // another weapon and closes.
    rig.Frame({});
    EXPECT_FALSE(rig.Forge().forgeOpen);
    EXPECT_TRUE(rig.Weapon().sculpt.empty()) << "the new weapon gets nothing";
    EXPECT_EQ(moved.sculpt, sculpted);
}

TEST(SculptForge, EscapeAndDeathCloseIt)
{
    const NoTranslationScope untranslated;
    {
        ForgeRig rig;
        rig.Open();
        EXPECT_TRUE(ForgeOpen(rig.session));
        EXPECT_TRUE(CloseSculptForge(rig.session));
        EXPECT_FALSE(rig.Forge().forgeOpen);
    }
    {
        ForgeRig rig;
        rig.Open();
        rig.session.player.playerDead = true;
        // Death, too, takes effect on the next forge frame, whereas the close call above works at
        // once.
        rig.Frame({});
        EXPECT_FALSE(rig.Forge().forgeOpen);
    }
}

// The material list counts what the bag holds of each material; one not carried is greyed
// with "x0", and the chosen one keeps its highlight even then.
TEST(SculptForge, TheMaterialListCountsTheBagAndThePiecesAgainstTheCapacity)
{
    const NoTranslationScope untranslated;
    ForgeRig rig;
    rig.OpenWithOneIronPiece();
    // Reads the rig by reference and fills a fresh batch, so each call shows the state of that
    // moment and earlier batches stay comparable.
    const auto drawn = [&rig] {
        UiBatch batch;
        batch.atlasReady = true;
        DrawSculptForgePanel(rig.Forge(), rig.session.character.hero.inventory, &rig.items, batch);
        return batch;
    };
    const std::uint32_t highlight = PackRgba(255, 214, 120, 60);
    const UiBatch iron = drawn();
    const auto chosen = testing_support::FindText(iron, "1  Hierro  x2");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->colour, PackRgba(255, 240, 200, 255));
    EXPECT_EQ(testing_support::CountRects(iron, 12.0f, 87.0f, 234.0f, 20.0f, highlight), 1);
    const auto missing = testing_support::FindText(iron, "3  Acero  x0");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->colour, PackRgba(120, 120, 128, 255));
    const auto unknown = testing_support::FindText(iron, "5  Espíritu de Fuego  x0");
    ASSERT_TRUE(unknown.has_value()) << "a material without an item counts 0";
    EXPECT_TRUE(testing_support::FindText(iron, "Forja de escultura").has_value());
    EXPECT_TRUE(testing_support::FindText(iron, "Cubitos: 1 / 8").has_value());

    rig.Frame({.materialKey = 3});
    const UiBatch steel = drawn();
    // Rows are 22 pixels apart: the first sits at y 87, so the third is at 87 + 2 * 22 = 131.
    EXPECT_EQ(testing_support::CountRects(steel, 12.0f, 131.0f, 234.0f, 20.0f, highlight), 1);
    // Text colour and highlight are independent: steel is chosen but stays grey because none is
    // carried, while iron, carried but no longer chosen, drops to the ordinary light colour.
    EXPECT_EQ(testing_support::FindText(steel, "3  Acero  x0")->colour, PackRgba(120, 120, 128, 255));
    EXPECT_EQ(testing_support::FindText(steel, "1  Hierro  x2")->colour, PackRgba(220, 220, 228, 255));

    rig.Forge().forgeOpen = false;
    EXPECT_TRUE(drawn().vertices.empty());
}

}  // namespace
