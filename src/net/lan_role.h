// What a game is on the network and how far a client has come towards its host.
#pragma once

#include <cstdint>

// The numbers are the ones the session has always kept and its tests read.
enum class LanRole : std::uint8_t { kNone = 0, kHost = 1, kClient = 2 };
// Idle: never started, refused, kicked or closed.
enum class LanClientState : std::uint8_t { kIdle = 0, kSearching = 1, kJoining = 2, kConnected = 3 };
