#pragma once

#include <functional>
#include <string>
#include <string_view>

// The session's save timers and the saves one frame triggers: the hand-over and
// guest-change saves, the autosave every 300 s of play, the save key, and the notice of a
// write that failed on the disk writer.

inline constexpr double kAutosaveIntervalSeconds = 300.0;
inline constexpr float kHandoverSaveDelaySeconds = 2.0f;
inline constexpr float kGuestSaveDelaySeconds = 5.0f;
inline constexpr float kGuestSaveCooldownSeconds = 60.0f;
inline constexpr float kNoSaveNoticeSeconds = 3.0f;

inline constexpr char kAutosaveReason[] = "Guardado automático";
inline constexpr char kHandoverSaveReason[] = "Guardado tras pasar objetos";
inline constexpr char kGuestSaveReason[] = "Guardado tras los cambios de un invitado";
inline constexpr char kSaveKeyReason[] = "Partida guardada";
inline constexpr char kNoSaveKeyNotice[] = "Esta sesión no guarda (arrancada con --no-save)";
inline constexpr char kShutdownSaveReason[] = "Guardado al apagar el sistema";
inline constexpr char kShutdownSaveLine[] = "El sistema se apaga: se guarda la partida";

// How long the status line shows a save, and a failed one, which starts with the prefix.
inline constexpr float kSavedNoticeSeconds = 2.5f;
inline constexpr float kFailedNoticeSeconds = 8.0f;
inline constexpr std::string_view kSaveFailedPrefix = "No se pudo guardar: ";

struct SaveTimers {
    double autosaveClock = 0.0;       // play seconds since the last autosave
    float handoverSaveTimer = -1.0f;  // negative: off
    float guestSaveTimer = -1.0f;     // negative: off
    float guestSaveCooldown = 0.0f;
};

// One frame's inputs: the real frame time (at most 0.25 s) and the play time (0 while a
// solo game's pause menu is open).
struct SaveTriggerFrame {
    double frameSeconds = 0.0;
    double playSeconds = 0.0;
    bool noSave = false;
    bool saveKeyPressed = false;
};

// What the triggers act through.
struct SaveTriggerActions {
    std::function<void(std::string_view reason)> saveQueued;
    // The first failure stored by the disk writer, once; false when there is none.
    std::function<bool(std::string& error)> takeWriteError;
    // The map and the World are written whole at the next save.
    std::function<void()> markForRewrite;
};

// Arms the hand-over save when it is off.
// Armed when the shared ground objects ask for the held items to be saved.
void ArmHandoverSave(SaveTimers& timers);
// Arms the guest-change save when it is off and its pause is over.
// Armed when a guest's changes reach the host.
void ArmGuestSave(SaveTimers& timers);

// Takes the disk writer's first failure, if any: the status line says it for 8 s, the log
// gets "Guardado: <error>" and the next save writes the map and the World whole. True
// when there was one.
bool TakeFailedWrite(std::string& statusText, float& statusTimer, const SaveTriggerActions& actions);

// The frame's steps in order: the play clock, the guest pause, the hand-over save, the
// guest-change save, the autosave, the save key, a failed background write, and the
// status line's time.
void RunSaveTriggerSteps(SaveTimers& timers, std::string& statusText, float& statusTimer,
                         const SaveTriggerFrame& frame, const SaveTriggerActions& actions);
