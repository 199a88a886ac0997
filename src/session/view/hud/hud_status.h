// The HUD's reports on the world and the session: the minimap frame and the column of
// status boxes at the top right, the centred change notices, the box of load problems,
// the pick-up list, the first-steps panel, the bottom-right notices and the level banner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
struct ItemRegistry;
struct RarityRules;
}  // namespace game
struct HudPickup;
struct ItemIconTable;
struct SessionHud;
struct SkyEvents;
struct UiBatch;

// A status box: the text 12 in and 5 down; the next box of a column starts line + 14 lower.
struct StatusBox {
    std::string text;
    std::uint32_t fill = 0;
    std::uint32_t textColour = 0;
};
inline constexpr float kStatusRightMargin = 12.0f;
void DrawStatusBoxRight(UiBatch& batch, float screenWidth, float y, const StatusBox& box);

// The minimap frame at the top right; returns the top of the status column (180 when it was
// drawn, else 0). The tiles, markers and arrow belong to the map overlay, drawn by `contents`
// into the 168-unit square at (x, y) before the outline.
using MinimapContents = void (*)(const void* owner, UiBatch& batch, float x, float y, float size);
float DrawMinimapFrame(UiBatch& batch, float screenWidth, bool shown, bool english, const std::string& mapKey,
                       MinimapContents contents = nullptr, const void* owner = nullptr);

// The notice timers run down by the frame time.
void AgeHudNotices(SessionHud& hud, float frameSeconds);

struct StatusColumnView {
    std::string networkText;
    bool networked = false;
    std::int32_t dangerLevel = 0;
    std::uint32_t dangerColour = 0;
    bool hasSeason = false;
    std::uint8_t season = 0;     // 0 spring to 3 winter
    std::uint32_t dayIndex = 0;  // shown from 1
    bool cold = false;
    bool sandstorm = false;
    bool crimsonMoon = false;
    std::string structureText;  // "<name> · <room> · Nv N" already built; empty for none
    float foodSeconds = 0.0f;
    std::string foodName;  // empty: "Comida"
    StatusBox skyEvent;    // empty text: none
};
// The column from y = top + 12; returns the y where the next box would start.
float DrawStatusColumn(UiBatch& batch, float screenWidth, float top, const StatusColumnView& view);

// The sky event worth a box this hour: the one the sky shows (at night or by day), the
// eclipse only above 0.05 coverage. Empty text for none.
StatusBox SkyEventBox(bool night, const SkyEvents& sky);

struct ChangeNoticeView {
    std::string viewText;     // "Distancia: ..." built by the caller
    std::string weatherText;  // "Clima: ..."
    std::string raceText;     // "Raza: ..."; empty when the race is unknown
    std::string raceModifiers;
};
// The race's modifier line: its five factors and traits, or "Sin modificadores".
std::string RaceModifierLine(const float (&factors)[5], const std::vector<std::string>& traits);
void DrawChangeNotices(UiBatch& batch, float screenWidth, float screenHeight, const SessionHud& hud,
                       const ChangeNoticeView& view);

// The load problems: a header with the count and the fold key, then up to five lines unless folded.
struct ProblemsBox {
    std::string header;
    std::vector<std::string> lines;
};
ProblemsBox BuildProblemsBox(const std::vector<std::string>& problems, bool folded, const std::string& foldKey);
void DrawProblemsBox(UiBatch& batch, float screenWidth, const ProblemsBox& box);

struct PickupLook {
    const game::ItemRegistry* items = nullptr;
    const game::RarityRules* rarity = nullptr;
    const ItemIconTable* icons = nullptr;
};
void DrawPickupList(UiBatch& batch, float screenHeight, const std::vector<HudPickup>& pickups, const PickupLook& look);
// Takes the frame time off every entry and drops the spent ones.
void AgePickupList(std::vector<HudPickup>& pickups, float frameSeconds);

// One goal of the first-steps panel.
struct GuideGoalLine {
    std::string title;
    std::string description;
    std::uint64_t progress = 0;
    std::uint64_t count = 1;
};
struct GuidePanelView {
    std::vector<GuideGoalLine> goals;
    std::uint32_t done = 0;
    std::uint32_t total = 0;
    std::string guideKey;
};
void DrawGuidePanel(UiBatch& batch, float screenWidth, const SessionHud& hud, const GuidePanelView& view);

// The capture notice and the status notice, right-aligned above the bottom edge.
void DrawBottomRightNotices(UiBatch& batch, float screenWidth, float screenHeight, const std::string& capture,
                            float captureSeconds, const std::string& status, float statusSeconds);

struct GlyphAtlas;
// "NIVEL N" in the large pixel font while the banner's timer runs (aged here); true while it shows.
bool DrawLevelUpBanner(UiBatch& batch, const GlyphAtlas* atlas, SessionHud& hud, std::int32_t level,
                       float screenWidth, float screenHeight, float frameSeconds);
