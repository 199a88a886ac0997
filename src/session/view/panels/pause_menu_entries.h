#pragma once

#include <vector>

#include "render/menu_list.h"

// The pause menu's list: its entries and what each one says and allows for the session's
// facts, and where the list lies on the screen. Reads only the facts it is given.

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

// A Dark Velk world without creative and without the test cheats keeps creative off.
bool DarkVelkBlocksCreative(const PauseMenuFacts& facts);
// The creative-mode entry: "on" is the operator's right when joined, else the world's flag.
MenuEntry CreativeModeEntry(const PauseMenuFacts& facts);
std::vector<MenuEntry> PauseMenuEntries(const PauseMenuFacts& facts);

// Where the list's top lies: under `headroom` units of title, centred in the rest.
float MenuTopFor(const MenuList& list, float uiHeight, float headroom);
inline constexpr float kPauseHeadroom = 124.0f;
