// May this character play the opened world? A character linked to Dark Velk plays only in
// Dark Velk worlds; an unlinked one entering a Dark Velk world is asked to link first.
#pragma once

#include "session/state/network/guest_commands_state.h"

// What the check reads of the session this frame.
struct LinkCheckFacts {
    bool joined = false;     // a joined client waits a second connected before asking
    bool connected = false;
    bool ending = false;     // the session already goes back to the menu
    bool linked = false;     // the character is linked to Dark Velk
    bool darkVelkWorld = false;
    bool questionOpen = false;  // the link question is still on screen
};

enum class LinkCheckStep : std::uint8_t {
    kNothing,
    kRefuse,  // linked, and this world is not Dark Velk: back to the menu, unsaved
    kAsk,     // open the link question
};

// The invulnerability the player keeps while the question is open.
inline constexpr float kLinkQuestionGraceSeconds = 0.5f;

// One frame of the check. The state moves to settled, refused or asking; once the question
// is answered it settles (linked) or is refused (the answer already ended the session).
LinkCheckStep StepDarkVelkLinkCheck(DarkVelkLinkCheck& check, const LinkCheckFacts& facts, double frameSeconds);
