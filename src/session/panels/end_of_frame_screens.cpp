/*
 * Draws the full-screen layers that close a frame: sleep fade, hurt flash, death screen, dialog or
 * pause menu, and the screenshot notice on top. DrawSessionEndOfFrameScreens builds one Canvas and
 * passes it to each step; later steps cover earlier ones, so their order is the stacking order.
 * Drawing also changes state: the hurt flash runs down here, the death tip is rolled here, and
 * menus receive their position.
 */
#include "session/panels/end_of_frame_screens.h"

#include <algorithm>

#include "core/random.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "platform/app_window.h"
#include "render/glyph_atlas.h"
#include "render/menu_list.h"
#include "render/ui_batch.h"
#include "rules/difficulty.h"
#include "session/game_session.h"
#include "session/panels/pause_menu.h"
#include "session/panels/session_dialogs.h"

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
constexpr std::uint32_t kWhite = PackRgba(255, 255, 255, 255);

// The one frame's drawing surface: the batch, the atlas of the large font, the UI size.
// Texts are drawn in the player's language.
struct Canvas {
    UiBatch& batch;
    const GlyphAtlas* atlas;
    float width;
    float height;

    void Fill(std::uint32_t color) const { batch.FillRect(0.0f, 0.0f, width, height, color); }
    void CentredText(float y, const char* spanish, std::uint32_t color) const
    {
        // Translated before measuring, since the translation's width is what has to be centred.
        const char* text = TranslateText(spanish);
        batch.DrawTextShadowed((width - batch.MeasureText(text, 1.0f)) / 2.0f, y, text, color, 1.0f);
    }
    void CentredLargeText(float y, const char* spanish, float scale, std::uint32_t top, std::uint32_t bottom) const
    {
        // Without an atlas the large titles are left out, while the ordinary texts, which do not
        // use it, still appear.
        if (atlas == nullptr)
            return;
        const char* text = TranslateText(spanish);
        const float x = (width - batch.MeasureBitmapText(*atlas, text, scale)) / 2.0f;
        batch.DrawBitmapText(*atlas, x, y, text, scale, top, bottom, kTitleShadow);
    }
};

// Clamps before scaling, so an overshooting share cannot leave 0..255; the fraction is cut off, so
// 0.5 gives 127.
int AlphaOf(float share) { return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 255.0f); }

// The black of falling asleep (its fade is grown by the night's sleep), with the bed's lines.
void DrawSleepFade(const GameSession& session, const Canvas& canvas)
{
    const SessionUse& use = session.use;
    if (use.sleepFade <= 0.0f)
        return;
    canvas.Fill(SleepFadeFill(use.sleepFade));
    // The darkness may outlast or precede lying in bed; the title and hints belong to the bed
    // alone.
    if (!use.inBed)
        return;
    const float y = canvas.height * kSleepTextShare;
    canvas.CentredLargeText(y, kSleepTitle, kSleepTitleScale, PackRgba(230, 230, 255, AlphaOf(use.sleepFade)),
                            PackRgba(150, 160, 220, 255));
    // The count of sleepers is shown only in a network session and only once there is a text for
    // it.
    if (session.lanSession.Role() != kLanRoleNone && !use.sleepCountText.empty())
        canvas.CentredText(y + kSleepCountBelow, use.sleepCountText.c_str(), PackRgba(210, 214, 236, 255));
    canvas.CentredText(y + kWakeHintBelow, kWakeHint, PackRgba(160, 166, 190, 255));
}

void DrawHurtFlash(GameSession& session, const Canvas& canvas)
{
    float& flash = session.player.hurtFlash;
    // A flash of 0.5 gives an alpha of about 90, and 1.0 about 180. It is drawn before it is
    // lowered, so a new flash shows its full strength for one frame.
    if (flash > 0.0f)
        canvas.Fill(PackRgba(200, 20, 20, AlphaOf(flash * 180.0f / 255.0f)));
    flash -= static_cast<float>(session.timing.frameDt);  // also while paused
}

void DrawDeathScreen(GameSession& session, const Canvas& canvas)
{
    // The pause menu hides the whole death screen, and the tip's bookkeeping below waits with it.
    if (!session.player.playerDead || session.panels.pauseMenuOpen)
        return;
    DeathScreenState& death = session.menus.death;
    const float deathScreenTime = session.upkeep.deathScreenTime;
    const bool fallen = session.character.hero.fallen;
    // The red deepens over the first 0.8 seconds: at 0.4 the fade is 0.5, an alpha of about 95,
    // and from 0.8 on it stays at about 190.
    const float fade = std::min(1.0f, deathScreenTime / kDeathFadeSeconds);
    canvas.Fill(PackRgba(40, 4, 6, AlphaOf(fade * 190.0f / 255.0f)));
    const float titleY = canvas.height * kDeathTitleShare;
    canvas.CentredLargeText(titleY, fallen ? kFallenTitle : kDeathTitle, kDeathTitleScale,
                            PackRgba(255, 220, 210, 255), PackRgba(220, 70, 60, 255));
    const float noteY = titleY + kDeathNoteBelowTitle;
    canvas.CentredText(noteY, death.deathNote.empty() ? kDefaultDeathNote : death.deathNote.c_str(),
                       PackRgba(240, 220, 215, 255));
    // A time lower than the last one drawn means the clock restarted, so this is a new death: 6.0
    // followed by 0.02 rolls again. Rolling only then keeps the tip steady while the screen is up,
    // instead of flickering from frame to frame.
    if (deathScreenTime < death.lastDeathScreenTime) {
        const bool darkVelk = session.rules.challenge.challenge == game::kHardChallenge;
        // The short circuit means a random number is drawn only under the hard challenge;
        // elsewhere the tip is off and tipRandom does not advance.
        death.deathScreenTip = darkVelk && DrawSessionRandom(death.tipRandom) < kDeathTipChance;
    }
    // Must follow the comparison above, which needs the previous frame's value.
    death.lastDeathScreenTime = deathScreenTime;
    const float line = canvas.batch.LineAdvance(1.0f);
    if (death.deathScreenTip)
        canvas.CentredText(noteY + 4.0f * line, kDeathTip, PackRgba(190, 120, 255, 255));
    // The hint waits 1.5 seconds and sits two lines under the note, above the tip's place at four
    // lines, so its arrival moves nothing.
    if (deathScreenTime >= kDeathHintSeconds)
        canvas.CentredText(noteY + 2.0f * line, fallen ? kFallenHint : kRespawnHint, kWhite);
}

// The list centred at W / 2 from its top, as its update lays it out.
void PlaceAndDrawMenu(MenuList& menu, const Canvas& canvas, float top)
{
    // The position is stored in the menu itself, not just used for this drawing, so it remains
    // there after the frame.
    menu.left = canvas.width / 2.0f - menu.width / 2.0f;
    menu.top = top;
    DrawMenuList(menu, canvas.batch, true);
}

void DrawDialog(GameSession& session, const Canvas& canvas)
{
    SessionDialog& dialog = session.menus.dialog;
    canvas.Fill(PackRgba(6, 8, 12, 160));
    // The same headroom goes into the menu's top and into the title's offset from it, so the title
    // lands in the space set aside above the list. Changing one without the other would misplace
    // the title.
    const float top = MenuTopFor(dialog.menu, canvas.height, kDialogHeadroom);
    canvas.CentredText(top - kDialogHeadroom, dialog.title.c_str(), kWhite);
    PlaceAndDrawMenu(dialog.menu, canvas, top);
}

void DrawPauseScreen(GameSession& session, const Canvas& canvas)
{
    MenuList& menu = session.menus.pauseMenu;
    canvas.Fill(PackRgba(6, 8, 12, 150));
    const float top = MenuTopFor(menu, canvas.height, kPauseHeadroom);
    canvas.CentredLargeText(top - kPauseHeadroom, "PAUSA", kPauseTitleScale, kWhite, PackRgba(190, 214, 236, 255));
    const std::string challenge(game::ChallengeDisplayName(session.rules.challenge.challenge));
    const std::string line = PauseWorldLine(session.world.info, challenge);
    canvas.CentredText(top - kPauseLineAboveMenu, line.c_str(), PackRgba(220, 230, 238, 255));
    if (session.lanSession.Role() != kLanRoleNone)
        canvas.CentredText(top - kNetworkLineAboveMenu, kNetworkPauseText, PackRgba(240, 200, 40, 255));
    PlaceAndDrawMenu(menu, canvas, top);
}

void DrawDialogOrPause(GameSession& session, const Canvas& canvas)
{
    const SessionPanels& panels = session.panels;
    // An open dialog replaces the pause menu rather than lying over it. The pause menu also stays
    // undrawn while the options are open or when the pause came from losing focus, although
    // pauseMenuOpen is set.
    if (session.menus.dialog.open)
        DrawDialog(session, canvas);
    else if (panels.pauseMenuOpen && !panels.optionsOpen && !panels.pausedByFocusLoss)
        DrawPauseScreen(session, canvas);
}

}  // namespace

// Black whose alpha grows with the fade up to kSleepFadeAlpha; fades outside 0..1 are clamped.
std::uint32_t SleepFadeFill(float sleepFade)
{
    return PackRgba(0, 0, 0, static_cast<int>(std::clamp(sleepFade, 0.0f, 1.0f) * kSleepFadeAlpha));
}

std::string PauseWorldLine(const WorldInfo& info, const std::string& challengeName)
{
    const std::string seed = std::to_string(info.seed);
    std::string line = info.name + " · semilla ";
    // The typed text is shown only when it says more than the number: text "abc" with seed 42
    // gives «abc» (42), while text "42" or no text gives plain 42.
    if (!info.seedText.empty() && info.seedText != seed)
        line += "«" + info.seedText + "» (" + seed + ")";
    else
        line += seed;
    return line + " · " + challengeName;
}

void DrawSessionEndOfFrameScreens(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    // With no batch or window nothing is drawn, and the state kept by the drawing stands still
    // too: the hurt flash does not run down and no tip is rolled.
    if (batch == nullptr || session.window == nullptr)
        return;
    const Canvas canvas{*batch, session.app.atlas, platform::UiWidthOf(*session.window),
                        platform::UiHeightOf(*session.window)};
    DrawSleepFade(session, canvas);
    DrawHurtFlash(session, canvas);
    DrawDeathScreen(session, canvas);
    DrawDialogOrPause(session, canvas);
    DrawScreenshotToast(session.menus.capture.toast, *batch, canvas.width);
}
