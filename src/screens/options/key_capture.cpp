/*
 * Lets the player rebind the action of the selected options row. StartKeyCapture raises
 * `panel.capturing`, and each RunKeyCapture call then looks at the input once: it keeps waiting,
 * cancels, or hands the key to AssignKey and ends the capture. AssignKey swaps keys when another
 * action already holds the one pressed, so an assignment does not leave two actions on it. In the
 * key table 0 stands for no key.
 */
#include "screens/options/options_panel.h"

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"

namespace screens {

namespace {

// Action numbers index the settings' key table, so these two must follow any change in the order
// of the actions.
constexpr std::uint8_t kAttackAction = 7;
constexpr std::uint8_t kUseItemAction = 8;

bool TakesLeftButton(std::uint8_t action) { return action == kAttackAction || action == kUseItemAction; }

// The action of the selected row while it is a key row; kNoKeyAction otherwise.
std::uint8_t SelectedAction(const OptionsPanel& panel)
{
    if (panel.selection < 0 || static_cast<std::size_t>(panel.selection) >= panel.rows.size())
        return kNoKeyAction;
    const OptionRow& row = panel.rows[static_cast<std::size_t>(panel.selection)];
    return row.kind == kOptionKeyBinding && row.action < kKeyActionCount ? row.action : kNoKeyAction;
}

std::string LabelOf(std::uint8_t action) { return InGuillemets(KeyActionAt(action).shownName); }

void EndCapture(OptionsPanel& panel, platform::AppWindow& window)
{
    panel.capturing = false;
    window.ResetInput();
}

// The first bindable key pressed this frame whose press counts; 0 when none.
std::uint8_t TakePressedKey(platform::AppWindow& window)
{
    // Starts at 1 because 0 means no key. If several keys go down in one frame, the lowest code
    // whose press can be taken wins; Enter is passed over and cannot be captured.
    for (int code = 1; code < platform::kKeyCount; ++code) {
        const auto key = static_cast<std::uint8_t>(code);
        if (key == platform::kVkEnter || !IsBindableKey(key) || !window.keyPressed[key])
            continue;
        if (window.TakeKeyPress(key))
            return key;
    }
    return 0;
}

}  // namespace

std::string InGuillemets(std::string_view text)
{
    std::string framed = "«";
    framed += text;
    framed += "»";
    return framed;
}

void StartKeyCapture(OptionsPanel& panel, platform::AppWindow& window)
{
    // Input from before the capture is cleared first, so the press that opened it is not read as
    // the new key.
    window.ResetInput();
    panel.capturing = true;
    panel.statusText.clear();
}

std::string KeyCapturePrompt(const OptionsPanel& panel)
{
    const std::uint8_t action = SelectedAction(panel);
    const std::string label = action < kKeyActionCount ? LabelOf(action) : std::string();
    return "Pulsa la tecla o el botón del ratón para " + label + " (Esc cancela)";
}

void AssignKey(OptionsPanel& panel, std::uint8_t action, std::uint8_t key)
{
    if (action >= kKeyActionCount || panel.settings == nullptr)
        return;
    auto& keys = panel.settings->keys;
    const std::uint8_t current = keys[action];
    std::size_t holder = kKeyActionCount;
    for (std::size_t j = 0; j < kKeyActionCount; ++j)
        if (j != action && keys[j] == key) {
            holder = j;
            break;
        }
    if (holder == kKeyActionCount) {
        keys[action] = key;
        SaveOptions(panel, LabelOf(action) + ": " + KeyDisplayName(key));
        return;
    }
    const auto other = static_cast<std::uint8_t>(holder);
    // A swap may not hand the left button to an action that cannot take it.
    if (current == platform::kVkLeftButton && !TakesLeftButton(other)) {
        panel.statusText = KeyDisplayName(key) + " ya es " + LabelOf(other) + ". Cambia esa primero o elige otra";
        panel.statusColor = kOptionsRed;
        return;
    }
    // An action that had no key passes its 0 on, which leaves the other action unbound.
    keys[other] = current;
    keys[action] = key;
    SaveOptions(panel, LabelOf(action) + ": " + KeyDisplayName(key) + " · " + LabelOf(other) + ": " +
                           KeyDisplayName(current));
}

void RunKeyCapture(OptionsPanel& panel, platform::AppWindow& window)
{
    const std::uint8_t action = SelectedAction(panel);
    if (action == kNoKeyAction) {
        EndCapture(panel, window);
        return;
    }
    bool cancel = window.TakeKeyPress(platform::kVkEscape);
    // The click is taken even when Escape was pressed too. For an action that cannot hold the left
    // button, it cancels just as Escape does.
    const bool clicked = window.TakeLeftClick();
    if (clicked && !TakesLeftButton(action))
        cancel = true;
    if (cancel) {
        panel.statusText = "Sin cambios";
        panel.statusColor = kOptionsGrey;
        EndCapture(panel, window);
        return;
    }
    const std::uint8_t key = clicked ? platform::kVkLeftButton : TakePressedKey(window);
    // Nothing usable was pressed, so the capture stays open for the next call.
    if (key == 0)
        return;
    AssignKey(panel, action, key);
    // Ends the capture even if AssignKey refused the key; its red message survives, because
    // EndCapture leaves the status text alone.
    EndCapture(panel, window);
}

void ClearKeyBinding(OptionsPanel& panel, std::uint8_t action)
{
    if (action >= kKeyActionCount || panel.settings == nullptr)
        return;
    // Several actions may hold 0 at once; RunKeyCapture never passes 0 to AssignKey, so they do
    // not count as sharing a key.
    panel.settings->keys[action] = 0;
    SaveOptions(panel, LabelOf(action) + " queda sin tecla");
}

void ResetKeysToDefaults(OptionsPanel& panel)
{
    if (panel.settings == nullptr)
        return;
    ResetKeyBindings(*panel.settings);
    SaveOptions(panel, "Teclas por defecto");
}

}  // namespace screens
