#pragma once

// The death screen's answer to the player's keys, frame by frame: its own time and nothing
// else of the session.

inline constexpr float kDeathScreenAnswerSeconds = 1.5f;

// What the player may do on the death screen this frame.
struct DeathScreenKeys {
    bool escape = false;
    bool confirm = false;  // Enter or a click
};

enum class DeathScreenAnswer {
    kNone,
    kOpenPauseMenu,
    kRespawn,
    kLeave,  // the world's death is permanent
};

// One frame of the death screen: while the player is dead and the pause menu is closed
// its time grows; Esc opens the pause menu, and after 1.5 s Enter or a click answers. The
// time starts again from 0 once the player lives.
DeathScreenAnswer StepDeathScreen(float& deathScreenTime, bool dead, bool pauseMenuOpen, bool permanentDeath,
                                  const DeathScreenKeys& keys, float frameSeconds);
