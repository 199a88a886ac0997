// The worlds screen of the front end: the worlds of the saves folder, the new-world form and the
// delete confirmation, which deletes the world's folder. The menu loop opens the world it returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/menu_list.h"
#include "render/screen_kit.h"
#include "saves/world_list.h"
#include "screens/join_screen.h"
#include "screens/new_world_form.h"

struct MenuInput;
struct UiBatch;
struct GlyphAtlas;

namespace screens {

struct WorldsLayout;

struct WorldsResult {
    std::uint8_t result = kScreenBack;  // kScreenBack, kScreenChosen or kScreenQuit
    std::string worldFolder;
};

inline constexpr std::uint8_t kWorldsViewList = 0;
inline constexpr std::uint8_t kWorldsViewForm = 1;
inline constexpr std::uint8_t kWorldsViewConfirm = 2;
inline constexpr std::uint8_t kWorldsColumn = 0;
inline constexpr std::uint8_t kActionsColumn = 1;

// The actions column and the delete confirmation.
inline constexpr std::int32_t kActionCreate = 0;
inline constexpr std::int32_t kActionDelete = 1;
inline constexpr std::int32_t kActionBack = 2;
inline constexpr std::int32_t kConfirmCancel = 0;
inline constexpr std::int32_t kConfirmDelete = 1;

inline constexpr float kUnopenableMessageSeconds = 6.0f;
inline constexpr float kDeleteMessageSeconds = 5.0f;
inline constexpr float kCreateMessageSeconds = 6.0f;

// Everything the worlds screen keeps between frames.
struct WorldsScreenState {
    std::string savesFolder;
    std::string title;
    std::uint8_t view = kWorldsViewList;
    std::vector<WorldListEntry> worlds;
    MenuList worldsList;
    MenuList actions;
    MenuList confirm;
    NewWorldForm form;
    std::uint8_t activeColumn = kWorldsColumn;
    std::string message;
    float messageSeconds = 0.0f;
    double runningSeconds = 0.0;
    float lastMouseX = -1.0f;
    float lastMouseY = -1.0f;
    bool finished = false;
    WorldsResult result;
};

// The window title of a view, without the common prefix.
std::string_view WorldsViewTitle(std::uint8_t view);

// The state on entry: the worlds listed, the first selected, the list view.
WorldsScreenState BeginWorldsScreen(const std::string& savesFolder, const std::string& title);
// Lists the worlds again and selects `index` (clamped); without worlds the actions column is active.
void RefreshWorldList(WorldsScreenState& state, std::int32_t index);

// One frame of input for the current view; `typed` reaches the form's focused field.
// False once the screen has ended (its result is in the state).
bool UpdateWorldsScreen(WorldsScreenState& state, const MenuInput& input, std::u16string_view typed,
                        const WorldsLayout& layout, float dtSeconds);
// True while the current view reads typed text (W, S and Space then type letters).
bool WorldsScreenTyping(const WorldsScreenState& state);

void DrawWorldsScreen(const WorldsScreenState& state, UiBatch& batch, const GlyphAtlas& atlas, float width,
                      float height);

// Choosing, creating or deleting a world of the saves folder, in its own frame loop.
WorldsResult RunWorldsScreen(const ScreenKit& kit, const std::string& savesFolder, const std::string& title);

}  // namespace screens
