// What the Mods screen does on entry, every frame before input, and when the player picks an
// entry or presses Esc: the pack operations, the mod editor, the folder opener, the restart
// and the pack check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mods/screen/mods_screen_state.h"
#include "render/screen_kit.h"

namespace screens {

inline constexpr std::int32_t kModsCheckDelayFrames = 2;  // the waiting notice is drawn first
inline constexpr char kModsWindowTitle[] = "Mods";

// The state on entry, once the screen has added the new archives of mis_mods (it draws how far
// it has gone meanwhile): mis_mods created, the import's texts as the notice, the packs listed,
// the list view built.
ModsScreenState BeginModsScreen(const std::string& dataFolder, const std::vector<std::string>& loadProblems,
                                const std::vector<std::string>& importMessages);
// The part of a frame before input: the notice's time runs down and a requested check runs
// once its frames have passed.
void AdvanceModsScreen(ModsScreenState& state, float dtSeconds);
// Reacts to the chosen entry's action (-1 for none) and to Esc. False when the window was
// closed inside the mod editor; the screen then ends at once.
bool ApplyModsAction(ModsScreenState& state, const ScreenKit& kit, std::int32_t action, bool back);

}  // namespace screens
