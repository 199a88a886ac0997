// The first link of the use chain: talking to the guide, the innkeeper and the stable
// master from their books, and the healer's offer to undo evolution. The same link keeps
// an open conversation alive, closes it when the player walks off or is hurt, and runs
// the guide probe that brings the player to a guide.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/vector_math.h"

struct GameSession;
struct SessionGuide;

// How near the villager's centre must be to the player's feet, and how far the ray looks.
inline constexpr float kTalkReachBlocks = 4.0f;
inline constexpr float kTalkRayBlocks = 14.0f;
// An open conversation ends beyond this distance, or within this time of a hit.
inline constexpr float kTalkLeaveBlocks = 6.0f;
inline constexpr float kTalkHurtSeconds = 0.2f;

// One frame of the link; true when it took the press of the use key (`pressOpen`: the
// press is still there to take). `usableAlong`: how far from the camera along the view ray
// lies the piece, chest or door the use key would use; a villager beyond it is left to it,
// press and hint.
bool TalkToVillagers(GameSession& session, bool pressOpen,
                     float usableAlong = std::numeric_limits<float>::infinity());

// True while a conversation holds the screen and the keys.
bool IsConversationOpen(const SessionGuide& guide);
// Ends the open conversation as a goodbye (Esc); false when none was open.
bool CloseGuideConversation(SessionGuide& guide);
// Draws the open conversation over the HUD.
void DrawGuideConversation(GameSession& session);

// The key name bound to an action of the key table, for a page's placeholder; empty for
// any other name.
std::string ResolveKeyPlaceholder(const GameSession& session, std::string_view name);
