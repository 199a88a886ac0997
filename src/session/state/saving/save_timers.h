#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The session's save timers and the saves one frame triggers: the hand-over and
// guest-change saves, the autosave every 300 s of play, the save key, and the notice of a
// write that failed on the disk writer. The triggers say what is due; the saving room saves.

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

// A save one frame's triggers made due. A quiet one's success notice goes at once; a longer
// notice (a failure) stays.
struct DueSave {
    std::string_view reason;
    bool quiet = false;
};

// The saves due in one frame, in the order they run: the hand-over, the guest-change save,
// the autosave and the save key; and whether the save key met a --no-save run, whose notice
// then follows the saves.
struct DueSaves {
    std::array<DueSave, 4> saves{};
    std::size_t count = 0;
    bool noSaveNotice = false;

    std::span<const DueSave> Listed() const { return {saves.data(), count}; }
};

// Arms the hand-over save when it is off.
// Armed when the shared ground objects ask for the held items to be saved.
void ArmHandoverSave(SaveTimers& timers);
// Arms the guest-change save when it is off and its pause is over.
// Armed when a guest's changes reach the host.
void ArmGuestSave(SaveTimers& timers);

// The frame's triggers in order: the play clock, the guest pause, the hand-over save, the
// guest-change save, the autosave and the save key. The saving room then runs each due save,
// quietens the quiet ones, shows the --no-save notice, takes a failed background write and
// counts the status line's time down.
DueSaves TakeDueSaves(SaveTimers& timers, const SaveTriggerFrame& frame);

// After a quiet save: a success notice (at most 2.5 s) goes at once, a longer one stays.
void QuietenSaveNotice(float& statusTimer);

// The save key's notice in a run that does not save.
void ShowNoSaveNotice(std::string& statusText, float& statusTimer);

// A failure the disk writer stored: the status line says it for 8 s and the log gets
// "Guardado: <error>". The caller has the next save write the map and the World whole.
void ShowFailedWrite(std::string& statusText, float& statusTimer, std::string_view error);

// The status line's time runs down by the frame's real seconds.
void CountStatusDown(float& statusTimer, double frameSeconds);
