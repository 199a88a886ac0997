// The options list: section headers, the option rows and the key-binding rows, shown by the
// front-end options screen and by the in-game options panel on the one `Settings` record.
// Every change is saved at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "screens/panel_look.h"

struct GlyphAtlas;
struct Settings;
struct UiBatch;
namespace platform {
struct AppWindow;
}

namespace screens {

using OptionId = std::uint8_t;
inline constexpr OptionId kOptionHeader = 0;
inline constexpr OptionId kOptionKeyBinding = 42;
inline constexpr std::uint8_t kNoKeyAction = 47;

// Option ids whose rows behave specially.
inline constexpr OptionId kOptionViewDistance = 1;
inline constexpr OptionId kOptionSensitivity = 2;
inline constexpr OptionId kOptionFov = 3;
inline constexpr OptionId kOptionGuiScale = 4;
inline constexpr OptionId kOptionCaptureMouse = 5;
inline constexpr OptionId kOptionWheel = 6;
inline constexpr OptionId kOptionLanguage = 7;
inline constexpr OptionId kOptionBackend = 8;
inline constexpr OptionId kOptionDevMode = 9;
inline constexpr OptionId kOptionPresence = 10;
inline constexpr OptionId kOptionMasterVolume = 11;
inline constexpr OptionId kOptionEnvironmentVolume = 15;
inline constexpr OptionId kOptionQuality = 16;
inline constexpr OptionId kOptionMaxFps = 17;
inline constexpr OptionId kOptionBlockNames = 39;
inline constexpr OptionId kOptionColorFilter = 40;
inline constexpr OptionId kOptionColorStrength = 41;

inline constexpr std::int32_t kSelectDefaultsButton = -2;
inline constexpr std::int32_t kSelectBackButton = -3;
inline constexpr std::size_t kOptionRowCount = 98;
inline constexpr std::size_t kOptionMessageMaxBytes = 95;  // a save error is cut to this

inline constexpr std::uint32_t kOptionsGreen = kAccentGreen;
inline constexpr std::uint32_t kOptionsRed = PackRgba(255, 120, 100, 255);
inline constexpr std::uint32_t kOptionsGrey = kTextGrey;
inline constexpr std::uint32_t kOptionsYellow = PackRgba(240, 200, 40, 255);
inline constexpr std::uint32_t kKeyNoneGrey = PackRgba(110, 116, 124, 255);

struct OptionRow {
    OptionId kind = kOptionHeader;
    std::uint8_t action = kNoKeyAction;  // the key action of a key row
    const char* label = "";
};

// What a change reaches beyond the settings record. Each call may be empty.
struct OptionsEffects {
    // The five volumes go to the audio engine as they change.
    std::function<void(const Settings& settings)> applyVolumes;
    // The data folder the translation tables are reloaded from when the language changes.
    std::string dataFolder;
    // Whether the graphics card counts as integrated (the two top presets then warn).
    bool integratedGpu = false;
};

struct OptionsPanel {
    Settings* settings = nullptr;
    std::vector<OptionRow> rows;
    std::int32_t selection = 1;
    std::int32_t scroll = 0;
    bool capturing = false;
    float lastMouseX = -1.0f;
    float lastMouseY = -1.0f;
    float largestScale = 1.0f;
    float automaticScale = 1.0f;
    std::string statusText;
    std::uint32_t statusColor = kOptionsGreen;
    OptionsEffects effects;
};

// Fills a new panel on the settings: the 98 rows, the first option selected, at the top.
void BuildOptionsRows(OptionsPanel& panel, Settings& settings);
// A step of -1 or +1 on an option row; saves and says so when something changed.
void ChangeOptionValue(OptionsPanel& panel, const OptionRow& row, int step);
// The text of the row's value box.
std::string OptionValueText(const OptionsPanel& panel, const OptionRow& row);
// The line shown under the list while the row is selected and no status is set.
const char* OptionHelpLine(const OptionRow& row);
// The flag index of the ten on/off graphics effects in the graphics block; -1 for any other.
int GraphicsToggleIndex(OptionId kind);
// True for the rows that a click or Enter flips by one step.
bool IsToggleOption(OptionId kind);
// Saves the settings and puts the outcome on the status line.
void SaveOptions(OptionsPanel& panel, std::string_view message);
// Whether a graphics card description counts as an integrated card.
bool IsIntegratedCard(bool found, std::uint64_t dedicatedMb, std::uint32_t vendorId);

// The text framed by « and ».
std::string InGuillemets(std::string_view text);
// Starting a capture: input forgotten, capturing set, status cleared.
void StartKeyCapture(OptionsPanel& panel, platform::AppWindow& window);
// One frame of a key capture.
void RunKeyCapture(OptionsPanel& panel, platform::AppWindow& window);
// Gives key k to the selected key row's action, swapping with the action that held it.
void AssignKey(OptionsPanel& panel, std::uint8_t action, std::uint8_t key);
// Delete on a key row: the action is left without a key.
void ClearKeyBinding(OptionsPanel& panel, std::uint8_t action);
// "Teclas por defecto": every binding back to its default, nothing else touched.
void ResetKeysToDefaults(OptionsPanel& panel);
// The capture prompt of the status line while the panel waits for a key.
std::string KeyCapturePrompt(const OptionsPanel& panel);

// Where the panel's pieces go for a window of W x H interface units.
struct OptionsLayout {
    float panelX = 0.0f, panelY = 0.0f, panelWidth = 0.0f, panelHeight = 0.0f;
    float listX = 0.0f, listY = 0.0f, listWidth = 0.0f, listHeight = 0.0f;
    float defaultsX = 0.0f, defaultsY = 0.0f, defaultsWidth = 0.0f, defaultsHeight = 0.0f;
    float backX = 0.0f, backY = 0.0f, backWidth = 0.0f, backHeight = 0.0f;
    float titleY = 0.0f;
    float statusY = 0.0f;
    std::int32_t visibleRows = 1;
};

inline constexpr float kOptionRowPitch = 30.0f;
inline constexpr float kOptionRowHeight = 28.0f;

OptionsLayout ComputeOptionsLayout(float width, float height);
// The next item of the focus order (rows that are not headers, then the two buttons).
std::int32_t MoveOptionsSelection(const OptionsPanel& panel, std::int32_t current, int step);
// One frame of input; true when the panel is to close.
bool UpdateOptionsPanel(OptionsPanel& panel, platform::AppWindow& window, float width, float height);
// One frame of drawing into the batch; `bigFont` draws the title (none: no title).
void DrawOptionsPanel(const OptionsPanel& panel, UiBatch& batch, const GlyphAtlas* bigFont, float width,
                      float height);
// One of the panel's two buttons.
void DrawPanelButton(UiBatch& batch, float lineHeight, float x, float y, float w, float h, std::string_view text,
                     bool selected);

}  // namespace screens
