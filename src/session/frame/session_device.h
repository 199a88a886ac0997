// The session's render device as the rooms take it: null when the session has none (the
// dedicated server, a test without a window), so each room tests one pointer.
#pragma once

class IRenderDevice;
struct GameSession;

IRenderDevice* Device(const GameSession& session);
