// The short list of results shown in the middle of the screen: every piece with
// something to tell the local player pushes a translated text here; the session
// ages and draws the list once per frame, by the real frame time.
#pragma once

#include <string>
#include <vector>

struct UiBatch;

inline constexpr std::size_t kHudMessageLimit = 3;
inline constexpr float kHudMessageSeconds = 3.5f;
inline constexpr float kHudMessageFadeSeconds = 0.8f;

struct HudMessage {
    std::string text;  // UTF-8, translated as it is drawn unless `asShown`
    float remainingSeconds = kHudMessageSeconds;
    // Built in the player's language around words a player typed (a menhir's name): drawn
    // as it stands, so the words are not taken for interface texts.
    bool asShown = false;
};

// Oldest first, at most kHudMessageLimit entries.
struct HudMessageList {
    std::vector<HudMessage> entries;
};

// Appends the text with the full time; the oldest entry goes when there are then
// more than three, so the three newest stay in push order.
void PushHudMessage(HudMessageList& list, std::string text);
// The same for a text that may be empty, which shows nothing.
void PushHudMessageIfAny(HudMessageList& list, std::string text);
// The same for a text already translated, drawn as it stands.
void PushShownHudMessage(HudMessageList& list, std::string text);

// Takes the frame time off every entry and drops those whose time is used up.
void AgeHudMessages(HudMessageList& list, float frameSeconds);

// The opacity of an entry with this much time left: fades over its last 0.8 s.
float HudMessageOpacity(float remainingSeconds);

// Where the messages are drawn on a screen of this height (UI units).
struct HudMessageLayout {
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    bool levelBannerShowing = false;  // the "NIVEL %d" banner moves the list down
};

// Draws every entry centred, each on its backing panel, in list order.
void DrawHudMessages(const HudMessageList& list, const HudMessageLayout& layout, UiBatch& batch);
