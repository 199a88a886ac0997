/*
 * Draws the layers that lie over the finished game picture, from one entry,
 * DrawSessionEndOfFrameScreens, which builds a Canvas and hands it to one step after another.
 * Later steps cover earlier ones, so the order of the calls is the order of the layers, from the
 * black of sleep up to the screenshot toast. The veils and the hurt flash also count down while
 * they are drawn, so a second call in the same frame would make them fade twice as fast. The
 * colour, choice and text functions outside the namespace depend on their arguments alone.
 */
#include "session/frame/panels/end_of_frame_screens.h"

#include <algorithm>

#include "core/random.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "platform/app_window.h"
#include "render/glyph_atlas.h"
#include "render/menu_list.h"
#include "render/ui_batch.h"
#include "rules/difficulty.h"
#include "session/frame/game_session.h"
#include "session/view/hud/hud_pieces.h"
#include "session/view/hud/interface_palette.h"
#include "session/frame/panels/pause_menu.h"
#include "session/frame/panels/session_dialogs.h"
#include "session/frame/panels/world_map_screen.h"

namespace {

constexpr float kDeathFadeSeconds = 0.8f;
constexpr float kDeathHintSeconds = 1.5f;
// Rolled once when a new death is noticed, and under the hard challenge only: about one death in
// five shows the tip.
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
    // May be null: the large titles are then left out, while the plain texts are still drawn.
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
        // Translated before it is measured, because the centring needs the width of the words as
        // drawn, at the same scale.
        const char* text = TranslateText(spanish);
        const float x = (width - batch.MeasureBitmapText(*atlas, text, scale)) / 2.0f;
        batch.DrawBitmapText(*atlas, x, y, text, scale, top, bottom, kTitleShadow);
    }
};

// The share is clamped before scaling, so the result stays within 0..255; the cast drops the
// fraction, so 0.5 gives 127.
int AlphaOf(float share) { return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 255.0f); }
// An alpha byte from a value on the 0..255 scale.
int AlphaByte(float value) { return static_cast<int>(std::clamp(value, 0.0f, 255.0f)); }

// The black of falling asleep (its fade is grown by the night's sleep), with the bed's lines.
void DrawSleepFade(const GameSession& session, const Canvas& canvas)
{
    const SessionUse& use = session.use;
    if (use.sleepFade <= 0.0f)
        return;
    // The black depends on the fade alone; the texts also need the player in bed, so a fade left
    // over after getting up is drawn without them.
    canvas.Fill(SleepFadeFill(use.sleepFade));
    if (!use.inBed)
        return;
    const float y = canvas.height * kSleepTextShare;
    canvas.CentredLargeText(y, kSleepTitle, kSleepTitleScale, PackRgba(230, 230, 255, AlphaOf(use.sleepFade)),
                            PackRgba(150, 160, 220, 255));
    if (session.lanSession.Role() != kLanRoleNone && !use.sleepCountText.empty())
        canvas.CentredText(y + kSleepCountBelow, use.sleepCountText.c_str(), PackRgba(210, 214, 236, 255));
    canvas.CentredText(y + kWakeHintBelow, kWakeHint, PackRgba(160, 166, 190, 255));
}

// A veil fades as its time runs out and stays while the pause menu is open.
void DrawVeil(float& seconds, std::uint32_t (*fill)(float), bool paused, float frameSeconds, const Canvas& canvas)
{
    // Drawn before the countdown, so a veil set for less than one frame is still seen once.
    if (seconds > 0.0f)
        canvas.Fill(fill(seconds));
    // The floor at zero ends the veil exactly; the pause holds the time, so the veil has the same
    // strength when play goes on.
    if (!paused)
        seconds = std::max(0.0f, seconds - frameSeconds);
}

void DrawVeils(GameSession& session, const Canvas& canvas)
{
    SessionScreenLayers& layers = session.screenLayers;
    const bool paused = session.panels.pauseMenuOpen;
    const auto frameSeconds = static_cast<float>(session.timing.frameDt);
    DrawVeil(layers.greyVeil, GreyVeilFill, paused, frameSeconds, canvas);
    // The seam may be unset, which counts as no storm. The sand lies between the grey and the dark
    // veil, and has no timer here: it is asked again each frame for the player's position.
    const auto& sandstorm = layers.seams.sandstormIntensityAt;
    const float intensity = sandstorm ? sandstorm(session.player.playerBody.position) : 0.0f;
    if (intensity > 0.0f)
        canvas.Fill(SandstormFill(intensity));
    DrawVeil(layers.darkVeil, DarkVeilFill, paused, frameSeconds, canvas);
}

void DrawHurtFlash(GameSession& session, const Canvas& canvas)
{
    float& flash = session.player.hurtFlash;
    // A flash of 0.5 gives alpha 90; from about 1.42 upwards the alpha stays at 255.
    if (flash > 0.0f)
        canvas.Fill(PackRgba(200, 20, 20, AlphaByte(flash * 180.0f)));
    flash -= static_cast<float>(session.timing.frameDt);  // also while paused
}

void DrawDeathScreen(GameSession& session, const Canvas& canvas)
{
    // The pause menu takes the place of the death screen. This return also leaves
    // lastDeathScreenTime untouched, so a death that begins behind the menu can still be noticed
    // later.
    if (!session.player.playerDead || session.panels.pauseMenuOpen)
        return;
    DeathScreenState& death = session.menus.death;
    const float deathScreenTime = session.upkeep.deathScreenTime;
    const bool fallen = session.character.hero.fallen;
    // The red grows for 0.8 seconds and then holds: at 0.4 seconds the fade is 0.5 and the alpha
    // 95.
    const float fade = std::min(1.0f, deathScreenTime / kDeathFadeSeconds);
    canvas.Fill(PackRgba(40, 4, 6, AlphaByte(fade * 190.0f)));
    const float titleY = canvas.height * kDeathTitleShare;
    canvas.CentredLargeText(titleY, DeathScreenTitle(fallen), kDeathTitleScale,
                            PackRgba(255, 220, 210, 255), PackRgba(220, 70, 60, 255));
    const float noteY = titleY + kDeathNoteBelowTitle;
    canvas.CentredText(noteY, death.deathNote.empty() ? kDefaultDeathNote : death.deathNote.c_str(),
                       PackRgba(240, 220, 215, 255));
    // The time grows during one death, so a value below the last one drawn means a new death has
    // begun. Only then is the tip rolled; a roll in each frame would make it flicker.
    if (deathScreenTime < death.lastDeathScreenTime) {
        const bool darkVelk = session.rules.challenge.challenge == game::kHardChallenge;
        // The challenge is tested first, so other challenges take no number from tipRandom and
        // clear a tip left from before.
        death.deathScreenTip = darkVelk && DrawSessionRandom(death.tipRandom) < kDeathTipChance;
    }
    // Must follow the comparison above, which needs the time of the previous drawing.
    death.lastDeathScreenTime = deathScreenTime;
    const float line = canvas.batch.LineAdvance(1.0f);
    if (death.deathScreenTip)
        canvas.CentredText(noteY + 4.0f * line, kDeathTip, PackRgba(190, 120, 255, 255));
    // The hint waits 1.5 seconds and stands two lines below the note, the tip four, so both fit at
    // once.
    if (deathScreenTime >= kDeathHintSeconds)
        canvas.CentredText(noteY + 2.0f * line, fallen ? kFallenHint : kRespawnHint, palette::kWhite);
}

// The list centred at W / 2 from its top, as its update lays it out.
void PlaceAndDrawMenu(MenuList& menu, const Canvas& canvas, float top)
{
    // Writes the position into the list itself. It has to agree with the centre and top given to
    // UpdateMenuList when the input is read, or the mouse would meet other rows than those drawn.
    menu.left = canvas.width / 2.0f - menu.width / 2.0f;
    menu.top = top;
    DrawMenuList(menu, canvas.batch, true);
}

void DrawDialog(GameSession& session, const Canvas& canvas)
{
    SessionDialog& dialog = session.menus.dialog;
    canvas.Fill(PackRgba(6, 8, 12, 160));
    // The same headroom as in RunSessionDialog, so the drawn rows are the ones that answer; the
    // title takes the space kept free above them.
    const float top = MenuTopFor(dialog.menu, canvas.height, kDialogHeadroom);
    canvas.CentredText(top - kDialogHeadroom, dialog.title.c_str(), palette::kWhite);
    PlaceAndDrawMenu(dialog.menu, canvas, top);
}

void DrawPauseScreen(GameSession& session, const Canvas& canvas)
{
    MenuList& menu = session.menus.pauseMenu;
    canvas.Fill(PackRgba(6, 8, 12, 150));
    // RunPauseMenu works out its top from the same height and headroom; change both together. The
    // title and the two lines are measured upwards from it.
    const float top = MenuTopFor(menu, canvas.height, kPauseHeadroom);
    canvas.CentredLargeText(top - kPauseHeadroom, "PAUSA", kPauseTitleScale, palette::kWhite, PackRgba(190, 214, 236, 255));
    const std::string challenge(game::ChallengeDisplayName(session.rules.challenge.challenge));
    const std::string line = PauseWorldLine(session.world.info, challenge);
    canvas.CentredText(top - kPauseLineAboveMenu, line.c_str(), PackRgba(220, 230, 238, 255));
    if (session.lanSession.Role() != kLanRoleNone)
        canvas.CentredText(top - kNetworkLineAboveMenu, kNetworkPauseText, palette::kGold);
    PlaceAndDrawMenu(menu, canvas, top);
}

void DrawCodexScreen(GameSession& session, const Canvas& canvas)
{
    canvas.Fill(PackRgba(5, 8, 12, 170));
    // The dark background is drawn even when no codex drawing is installed.
    const auto& drawCodex = session.screenLayers.seams.drawCodex;
    if (drawCodex && session.window != nullptr)
        drawCodex(canvas.batch, canvas.width, canvas.height, platform::UiMouseX(*session.window),
                  platform::UiMouseY(*session.window));
}

void DrawOptionsScreen(GameSession& session, const Canvas& canvas)
{
    canvas.Fill(PackRgba(6, 8, 12, 170));
    // Runs the panel as well as drawing it: the function installed by InstallOptionsPanel clears
    // optionsOpen when the panel reports that it is done.
    const auto& runOptions = session.screenLayers.seams.runOptionsPanel;
    if (runOptions)
        runOptions(canvas.batch, canvas.width, canvas.height);
}

void DrawDialogOrPause(GameSession& session, const Canvas& canvas)
{
    switch (ChooseLastScreen(session.menus.dialog.open, session.panels)) {
    case LastScreen::kDialog: DrawDialog(session, canvas); break;
    case LastScreen::kOptions: DrawOptionsScreen(session, canvas); break;
    case LastScreen::kPause: DrawPauseScreen(session, canvas); break;
    case LastScreen::kNone: break;
    }
}

}  // namespace

std::uint32_t SleepFadeFill(float sleepFade)
{
    // The fade scales kSleepFadeAlpha, which is therefore the strongest black, reached at a fade
    // of 1.
    return PackRgba(0, 0, 0, static_cast<int>(std::clamp(sleepFade, 0.0f, 1.0f) * kSleepFadeAlpha));
}

// Full strength while half a second or more is left, then a straight fade: 0.25 seconds gives half
// of 150, alpha 75.
std::uint32_t GreyVeilFill(float seconds)
{
    return PackRgba(128, 126, 122, AlphaByte(std::min(1.0f, 2.0f * seconds) * 150.0f));
}

std::uint32_t SandstormFill(float intensity)
{
    // Intensities above 1 count as 1, so the sand stops at alpha 170; 0.5 gives 85.
    return PackRgba(196, 160, 96, AlphaByte(std::min(1.0f, intensity) * 170.0f));
}

// The same half-second fade as the grey veil but nearly opaque: alpha 242 at full strength, 121
// with 0.25 seconds left.
std::uint32_t DarkVeilFill(float seconds)
{
    return PackRgba(6, 5, 14, AlphaByte(std::min(1.0f, 2.0f * seconds) * 242.0f));
}

// The order of the tests is the priority: a dialog hides the menu and the options, and the options
// count only while the pause menu is open.
LastScreen ChooseLastScreen(bool dialogOpen, const SessionPanels& panels)
{
    if (dialogOpen)
        return LastScreen::kDialog;
    if (!panels.pauseMenuOpen)
        return LastScreen::kNone;
    if (panels.optionsOpen)
        return LastScreen::kOptions;
    // A pause caused by losing the focus stops the game without showing the menu.
    return panels.pausedByFocusLoss ? LastScreen::kNone : LastScreen::kPause;
}

const char* DeathScreenTitle(bool fallen) { return fallen ? kFallenTitle : kDeathTitle; }

std::string PauseWorldLine(const WorldInfo& info, const std::string& challengeName)
{
    const std::string seed = std::to_string(info.seed);
    std::string line = info.name + " · semilla ";
    // The typed seed is shown only when it says more than the number. With seed 42, the text "42"
    // or no text gives "semilla 42", while "velk" gives "semilla «velk» (42)".
    if (!info.seedText.empty() && info.seedText != seed)
        line += "«" + info.seedText + "» (" + seed + ")";
    else
        line += seed;
    return line + " · " + challengeName;
}

void DrawSessionEndOfFrameScreens(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    // Without a batch or a window nothing is drawn, and the veils and the hurt flash do not count
    // down either.
    if (batch == nullptr || session.window == nullptr)
        return;
    const Canvas canvas{*batch, session.app.atlas, platform::UiWidthOf(*session.window),
                        platform::UiHeightOf(*session.window)};
    DrawSleepFade(session, canvas);
    DrawVeils(session, canvas);
    DrawHurtFlash(session, canvas);
    DrawDeathScreen(session, canvas);
    if (session.panelKeys.codexOpen)
        DrawCodexScreen(session, canvas);
    if (session.panelKeys.worldMapOpen)
        DrawWorldMapScreen(session, *batch, canvas.width, canvas.height);
    // Comes after the codex and the map, so a dialog or the pause menu lies over them; only the
    // toast is drawn later.
    DrawDialogOrPause(session, canvas);
    DrawScreenshotToast(session.menus.capture.toast, *batch, canvas.width);
}
