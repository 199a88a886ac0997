/*
 * Paints the full-screen layers over the game and, in the same pass, moves their state on: veil
 * and flash times run down, the death tip is drawn by lot and the menus get their positions. It
 * therefore has to run once per frame; a second call would make the veils fade twice as fast.
 * DrawEndOfFrameScene wraps the batch and screen size in a Canvas and passes it to one function
 * per layer, each of which decides for itself whether to draw. The colours of the fades and the
 * choice of the last screen are plain functions of their arguments.
 */
#include "session/view/panels/end_of_frame_screens.h"

#include <algorithm>

#include "core/random.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "platform/app_window.h"
#include "render/glyph_atlas.h"
#include "render/menu_list.h"
#include "render/ui_batch.h"
#include "rules/difficulty.h"
#include "session/state/input/panel_keys_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/panels/end_of_frame_state.h"
#include "session/state/progression/goal_watch_state.h"
#include "session/state/panels/session_menus.h"
#include "session/state/session_panels.h"
#include "session/state/use/session_use.h"
#include "saves/world_info.h"
#include "screens/codex_panel.h"
#include "session/view/hud/hud_pieces.h"
#include "session/view/hud/interface_palette.h"
#include "session/view/panels/pause_menu_entries.h"
#include "session/view/panels/session_dialog.h"
#include "session/view/panels/world_map_screen.h"

namespace {

constexpr float kDeathFadeSeconds = 0.8f;
constexpr float kDeathHintSeconds = 1.5f;
constexpr float kDeathTipChance = 0.2f;
constexpr float kDeathTitleScale = 4.0f;
constexpr float kPauseTitleScale = 4.0f;
constexpr float kDeathTitleShare = 0.36f;  // of the UI height
constexpr float kDeathNoteBelowTitle = 88.0f;
constexpr float kPauseLineAboveMenu = 50.0f;
constexpr float kNetworkLineAboveMenu = 28.0f;
constexpr float kSleepTitleScale = 3.0f;
constexpr float kSleepTextShare = 0.42f;  // of the UI height
constexpr float kSleepCountBelow = 46.0f;
constexpr float kWakeHintBelow = 68.0f;

constexpr std::uint32_t kTitleShadow = PackRgba(0, 0, 0, 170);

// The one frame's drawing surface: the batch, the atlas of the large font, the UI size.
// Texts are drawn in the player's language.
struct Canvas {
    UiBatch& batch;
    // Null when there is no large font; the large titles are then skipped and the small texts stay
    // where they are.
    const GlyphAtlas* atlas;
    float width;
    float height;

    void Fill(std::uint32_t color) const { batch.FillRect(0.0f, 0.0f, width, height, color); }
    void CentredText(float y, const char* spanish, std::uint32_t color) const
    {
        DrawCentredText(batch, width, y, TranslateText(spanish), color, 1.0f);
    }
    void CentredLargeText(float y, const char* spanish, float scale, std::uint32_t top, std::uint32_t bottom) const
    {
        if (atlas == nullptr)
            return;
        // Translated before measuring, since the centre depends on the length in the player's
        // language.
        const char* text = TranslateText(spanish);
        const float x = (width - batch.MeasureBitmapText(*atlas, text, scale)) / 2.0f;
        batch.DrawBitmapText(*atlas, x, y, text, scale, top, bottom, kTitleShadow);
    }
};

// An alpha byte from a share of 0 to 1, cut to a whole number: 0.5 gives 127, and anything above 1
// gives 255.
int AlphaOf(float share) { return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 255.0f); }
// An alpha byte from a value on the 0..255 scale.
int AlphaByte(float value) { return static_cast<int>(std::clamp(value, 0.0f, 255.0f)); }

// The black of falling asleep (its fade is grown by the night's sleep), with the bed's lines.
void DrawSleepFade(const EndOfFrameScene& scene, const Canvas& canvas)
{
    const SessionUse& use = scene.use;
    if (use.sleepFade <= 0.0f)
        return;
    canvas.Fill(SleepFadeFill(use.sleepFade));
    // The black can outlast the stay in bed, but the lines belong to the bed alone.
    if (!use.inBed)
        return;
    const float y = canvas.height * kSleepTextShare;
    // Only the top colour of the title follows the fade; the bottom one is at full alpha from the
    // start.
    canvas.CentredLargeText(y, kSleepTitle, kSleepTitleScale, PackRgba(230, 230, 255, AlphaOf(use.sleepFade)),
                            PackRgba(150, 160, 220, 255));
    if (scene.networked && !use.sleepCountText.empty())
        canvas.CentredText(y + kSleepCountBelow, use.sleepCountText.c_str(), PackRgba(210, 214, 236, 255));
    canvas.CentredText(y + kWakeHintBelow, kWakeHint, PackRgba(160, 166, 190, 255));
}

// A veil fades as its time runs out and stays while the pause menu is open.
void DrawVeil(float& seconds, std::uint32_t (*fill)(float), bool paused, float frameSeconds, const Canvas& canvas)
{
    // Drawn with the time left before this frame is taken off, so even a very short veil shows
    // once.
    if (seconds > 0.0f)
        canvas.Fill(fill(seconds));
    if (!paused)
        seconds = std::max(0.0f, seconds - frameSeconds);
}

void DrawVeils(const EndOfFrameScene& scene, const Canvas& canvas)
{
    // The scene is const, but its reference members still lead to the session's own state, so the
    // time taken off here lasts into the next frame.
    SessionScreenLayers& layers = scene.layers;
    const bool paused = scene.panels.pauseMenuOpen;
    DrawVeil(layers.greyVeil, GreyVeilFill, paused, scene.frameSeconds, canvas);
    if (scene.sandstorm > 0.0f)
        canvas.Fill(SandstormFill(scene.sandstorm));
    DrawVeil(layers.darkVeil, DarkVeilFill, paused, scene.frameSeconds, canvas);
}

void DrawHurtFlash(const EndOfFrameScene& scene, const Canvas& canvas)
{
    float& flash = scene.player.hurtFlash;
    // A flash of 1 gives alpha 180 and 0.5 gives 90; values above about 1.4 are held at 255.
    if (flash > 0.0f)
        canvas.Fill(PackRgba(200, 20, 20, AlphaByte(flash * 180.0f)));
    // Not held at 0: the value goes on below it, which is why the test above asks for more than 0.
    flash -= scene.frameSeconds;  // also while paused
}

void DrawDeathScreen(const EndOfFrameScene& scene, const Canvas& canvas)
{
    // The pause menu replaces the death screen and does not lie over it.
    if (!scene.player.playerDead || scene.panels.pauseMenuOpen)
        return;
    DeathScreenState& death = scene.menus.death;
    const float deathScreenTime = scene.deathScreenTime;
    const bool fallen = scene.fallen;
    // The red grows for 0.8 seconds: after 0.4 the fade is 0.5 and the alpha 95.
    const float fade = std::min(1.0f, deathScreenTime / kDeathFadeSeconds);
    canvas.Fill(PackRgba(40, 4, 6, AlphaByte(fade * 190.0f)));
    const float titleY = canvas.height * kDeathTitleShare;
    canvas.CentredLargeText(titleY, DeathScreenTitle(fallen), kDeathTitleScale,
                            PackRgba(255, 220, 210, 255), PackRgba(220, 70, 60, 255));
    const float noteY = titleY + kDeathNoteBelowTitle;
    canvas.CentredText(noteY, death.deathNote.empty() ? kDefaultDeathNote : death.deathNote.c_str(),
                       PackRgba(240, 220, 215, 255));
    // A time smaller than the last one seen means the clock has started again, so this is a new
    // death. After 6.2, a time of 0.02 draws the lot; the next frame's 0.04 is larger and keeps
    // the result, so the tip does not flicker.
    if (deathScreenTime < death.lastDeathScreenTime) {
        const bool darkVelk = scene.challenge == game::kHardChallenge;
        // The random number is drawn only on the hard challenge, where one death in five shows the
        // tip. On the others the result is false, which also clears a tip left from an earlier
        // death.
        death.deathScreenTip = darkVelk && DrawSessionRandom(death.tipRandom) < kDeathTipChance;
    }
    // Has to follow the comparison above, or a new death would go unnoticed.
    death.lastDeathScreenTime = deathScreenTime;
    const float line = canvas.batch.LineAdvance(1.0f);
    // The tip stands two lines below the hint, so its place is the same before the hint appears.
    if (death.deathScreenTip)
        canvas.CentredText(noteY + 4.0f * line, kDeathTip, PackRgba(190, 120, 255, 255));
    if (deathScreenTime >= kDeathHintSeconds)
        canvas.CentredText(noteY + 2.0f * line, fallen ? kFallenHint : kRespawnHint, palette::kWhite);
}

// The list centred at W / 2 from its top, as its update lays it out.
void PlaceAndDrawMenu(MenuList& menu, const Canvas& canvas, float top)
{
    // The position is stored in the menu itself, so it remains there after the drawing.
    menu.left = canvas.width / 2.0f - menu.width / 2.0f;
    menu.top = top;
    DrawMenuList(menu, canvas.batch, true);
}

void DrawDialog(const EndOfFrameScene& scene, const Canvas& canvas)
{
    SessionDialog& dialog = scene.menus.dialog;
    canvas.Fill(PackRgba(6, 8, 12, 160));
    // The title is drawn this same headroom above the menu, so both uses must keep the same
    // constant.
    const float top = MenuTopFor(dialog.menu, canvas.height, kDialogHeadroom);
    canvas.CentredText(top - kDialogHeadroom, dialog.title.c_str(), palette::kWhite);
    PlaceAndDrawMenu(dialog.menu, canvas, top);
}

void DrawPauseScreen(const EndOfFrameScene& scene, const Canvas& canvas)
{
    MenuList& menu = scene.menus.pauseMenu;
    canvas.Fill(PackRgba(6, 8, 12, 150));
    // The title and both lines hang from the menu's top at fixed distances, so they move with it
    // when its height changes.
    const float top = MenuTopFor(menu, canvas.height, kPauseHeadroom);
    canvas.CentredLargeText(top - kPauseHeadroom, "PAUSA", kPauseTitleScale, palette::kWhite, PackRgba(190, 214, 236, 255));
    const std::string challenge(game::ChallengeDisplayName(scene.challenge));
    const std::string line = PauseWorldLine(scene.worldInfo, challenge);
    canvas.CentredText(top - kPauseLineAboveMenu, line.c_str(), PackRgba(220, 230, 238, 255));
    if (scene.networked)
        canvas.CentredText(top - kNetworkLineAboveMenu, kNetworkPauseText, palette::kGold);
    PlaceAndDrawMenu(menu, canvas, top);
}

// The codex's pages centred over its veil, laid out for this frame's screen.
void DrawCodexPages(const EndOfFrameScene& scene, const Canvas& canvas)
{
    SessionGoalWatch& codex = scene.goalWatch;
    // The layout comes first, so that the pages are drawn with places that fit the current screen
    // size.
    screens::LayoutCodex(codex.codexPanel, canvas.width, canvas.height);
    screens::DrawCodex(codex.codexPanel, canvas.batch, scene.mouseX, scene.mouseY, codex.codexCategories,
                      codex.achievementsView, scene.wornTitle);
}

void DrawCodexScreen(const EndOfFrameScene& scene, const Canvas& canvas)
{
    canvas.Fill(PackRgba(5, 8, 12, 170));
    DrawCodexPages(scene, canvas);
}

void DrawOptionsScreen(const EndOfFrameScene& scene, const Canvas& canvas)
{
    canvas.Fill(PackRgba(6, 8, 12, 170));
    // The options are drawn by a function the session supplies; while none is set, only the dark
    // fill appears.
    const auto& runOptions = scene.layers.seams.runOptionsPanel;
    if (runOptions)
        runOptions(canvas.batch, canvas.width, canvas.height);
}

// Draws one of the three screens or nothing; the order of precedence is in ChooseLastScreen.
void DrawDialogOrPause(const EndOfFrameScene& scene, const Canvas& canvas)
{
    switch (ChooseLastScreen(scene.menus.dialog.open, scene.panels)) {
    case LastScreen::kDialog: DrawDialog(scene, canvas); break;
    case LastScreen::kOptions: DrawOptionsScreen(scene, canvas); break;
    case LastScreen::kPause: DrawPauseScreen(scene, canvas); break;
    case LastScreen::kNone: break;
    }
}

}  // namespace

// The alpha stops at 235, so the game stays faintly visible even at a full fade; 0.5 gives 117.
std::uint32_t SleepFadeFill(float sleepFade)
{
    return PackRgba(0, 0, 0, static_cast<int>(std::clamp(sleepFade, 0.0f, 1.0f) * kSleepFadeAlpha));
}

std::uint32_t GreyVeilFill(float seconds)
{
    return PackRgba(128, 126, 122, AlphaByte(std::min(1.0f, 2.0f * seconds) * 150.0f));
}

// Follows the intensity directly, up to alpha 170 at 1; an intensity of 0.5 gives 85.
std::uint32_t SandstormFill(float intensity)
{
    return PackRgba(196, 160, 96, AlphaByte(std::min(1.0f, intensity) * 170.0f));
}

// Fades over the last half second like the grey veil, but from an almost opaque 242: 0.1 seconds
// left give 48.
std::uint32_t DarkVeilFill(float seconds)
{
    return PackRgba(6, 5, 14, AlphaByte(std::min(1.0f, 2.0f * seconds) * 242.0f));
}

// The order of the tests is the precedence. A dialog shows even without a pause; the options count
// only while the pause menu is open, and they stay visible after a loss of focus, which hides just
// the pause screen.
LastScreen ChooseLastScreen(bool dialogOpen, const SessionPanels& panels)
{
    if (dialogOpen)
        return LastScreen::kDialog;
    if (!panels.pauseMenuOpen)
        return LastScreen::kNone;
    if (panels.optionsOpen)
        return LastScreen::kOptions;
    return panels.pausedByFocusLoss ? LastScreen::kNone : LastScreen::kPause;
}

const char* DeathScreenTitle(bool fallen) { return fallen ? kFallenTitle : kDeathTitle; }

std::string PauseWorldLine(const WorldInfo& info, const std::string& challengeName)
{
    const std::string seed = std::to_string(info.seed);
    std::string line = info.name + " · semilla ";
    // Compared as text, so a seed text of "042" for the seed 42 counts as different and gives
    // «042» (42), while "42" or an empty text gives just 42.
    if (!info.seedText.empty() && info.seedText != seed)
        line += "«" + info.seedText + "» (" + seed + ")";
    else
        line += seed;
    return line + " · " + challengeName;
}

void DrawEndOfFrameScene(EndOfFrameScene& scene)
{
    const Canvas canvas{scene.batch, scene.atlas, scene.width, scene.height};
    DrawSleepFade(scene, canvas);
    DrawVeils(scene, canvas);
    DrawHurtFlash(scene, canvas);
    DrawDeathScreen(scene, canvas);
    // The codex and the map are tested separately from the last screen, so a dialog or the pause
    // screen can lie over either of them.
    if (scene.panelKeys.codexOpen)
        DrawCodexScreen(scene, canvas);
    if (scene.panelKeys.worldMapOpen) {
        const WorldMapScene map{scene.panelKeys,
                                scene.map,
                                scene.layers.worldMapTerrain,
                                scene.markers,
                                scene.player.playerBody.position,
                                scene.player.camera.yaw,
                                scene.mouseX,
                                scene.mouseY};
        DrawWorldMapScreen(scene.batch, scene.width, scene.height, map);
    }
    DrawDialogOrPause(scene, canvas);
    // Drawn last and without a condition here, so the notice also shows over an open menu.
    DrawScreenshotToast(scene.menus.capture.toast, scene.batch, canvas.width);
}
