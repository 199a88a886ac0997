#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "render/menu_list.h"
#include "session/state/capture/capture_state.h"

// The pause menu's list, the session's two-choice dialog, the text entries, the death
// screen's state and the screenshots of one session, with the seams to the rooms that
// other parts of the session build (each empty until its room exists).

// Which question the open dialog asks.
enum class DialogPurpose : std::uint8_t {
    kLanConfirm,    // closing a hosted LAN game or leaving a joined one
    kDarkVelkLink,  // linking the character to a Dark Velk world
    kFine,          // paying a guards' fine
    kHealer,        // undoing evolution steps
    kChatRules,     // accepting the chat rules
};

struct SessionDialog {
    bool open = false;
    DialogPurpose purpose = DialogPurpose::kLanConfirm;
    std::string title;
    MenuList menu;
    std::uint64_t fineCityKey = 0;
    bool healerTwoOptions = false;
    std::uint64_t healerPriceLast = 0;  // copper
    std::uint64_t healerPriceAll = 0;   // copper
};

inline constexpr std::size_t kChatTextMaxBytes = 120;
inline constexpr std::size_t kNamingTextMaxBytes = 40;

struct ChatLine {
    bool open = false;
    std::string text;  // UTF-8
    bool rulesAccepted = false;
    std::string pendingText;  // the message that waits for the rules dialog
};

struct NamingEntry {
    bool open = false;
    bool menhir = false;  // else the pet
    std::string text;     // UTF-8
    // What was typed after the press that opened it, in that press's batch of events: the next
    // pump clears the window's text before the entry first reads it.
    std::u16string typedAfterOpening;
};

// What the death screen draws; its clock is the upkeep's `deathScreenTime`.
struct DeathScreenState {
    // Infinite before the first death, so every session's first death draws its tip.
    float lastDeathScreenTime = std::numeric_limits<float>::infinity();
    bool deathScreenTip = false;
    std::uint32_t tipRandom = 0;  // the draw of the tip, once per death
    std::string deathNote;  // set by the death handling; empty: the default note
};

struct SessionMenus {
    MenuList pauseMenu;
    SessionDialog dialog;
    ChatLine chat;
    NamingEntry naming;
    DeathScreenState death;
    SessionCapture capture;
};
