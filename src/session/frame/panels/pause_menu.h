#pragma once

#include <vector>

#include "render/menu_list.h"

struct GameSession;

// The pause menu that Esc opens over the game: continue, save, options, creative mode,
// the stall, a bug report, back to the main menu, quit.

enum PauseEntry : int {
    kPauseContinue = 0,
    kPauseSave = 1,
    kPauseOptions = 2,
    kPauseCreative = 3,
    kPauseStall = 4,
    kPauseBugReport = 5,
    kPauseLeaveToMenu = 6,
    kPauseQuit = 7,
};

inline constexpr char kDarkVelkNoCreativeText[] = "Dark Velk no permite el modo creativo";
inline constexpr char kCreativeNeedsCheatsText[] = "El modo creativo pide los trucos del mundo: /trucos si";
inline constexpr char kOptionsNotReachableText[] = "Las opciones no se abren desde la partida todavía";
inline constexpr char kBugReportSaveReason[] = "Informe de un fallo";
inline constexpr char kPauseSaveReason[] = "Partida guardada";

// What the entries depend on.
struct PauseMenuFacts {
    bool noSave = false;
    bool joined = false;            // playing in another's game
    bool worldCreative = false;     // the world's creative flag
    bool operatorCreative = false;  // the creative right the host granted this operator
    bool darkVelkWorld = false;
    bool testCheatsAllowed = false;
};

// The creative-mode entry: "on" is the operator's right when joined, else the world's flag.
MenuEntry CreativeModeEntry(const PauseMenuFacts& facts);
std::vector<MenuEntry> PauseMenuEntries(const PauseMenuFacts& facts);
PauseMenuFacts PauseMenuFactsOf(GameSession& session);

// Built once when the session starts; only the creative entry changes afterwards.
void BuildPauseMenu(GameSession& session);
// Esc with nothing else open: the menu opens on its first entry and the input is reset.
void OpenPauseMenu(GameSession& session);
// While the menu is open and the options are not: the list reads the mouse and keys
// (Esc chooses "Continuar") and the chosen entry acts.
void RunPauseMenu(GameSession& session);
// One entry's action, as a choice in the list makes it.
void ChoosePauseEntry(GameSession& session, int entry);

// Where the list's top lies: under `headroom` units of title, centred in the rest.
float MenuTopFor(const MenuList& list, float uiHeight, float headroom);
inline constexpr float kPauseHeadroom = 124.0f;
