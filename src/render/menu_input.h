// One frame's keyboard and mouse for the front-end widgets, read from the window once per
// pump; the screens read the snapshot and never the window.
#pragma once

namespace platform {
struct AppWindow;
}

// One frame's keyboard and mouse for the front-end widgets. Each flag is a
// press since the last message pump; the mouse is in UI units.
struct MenuInput {
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    bool click = false;
    bool up = false;
    bool down = false;
    bool confirm = false;
    bool back = false;
    bool left = false;
    bool right = false;
    bool tab = false;
    bool del = false;  // the Delete key
    float wheel = 0.0f;  // notches, positive away from the user
};

// Takes the snapshot, consuming the presses, the click and the wheel it reads.
// While typing (a text field has the focus) W, S and Space do not navigate.
// Blocked input is consumed and reads as nothing.
MenuInput ReadMenuInput(platform::AppWindow& window, bool typing);
