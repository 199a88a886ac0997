// A dedicated server's own identity: 32 random bytes made at its first start that keeps names
// and kept in its players folder ever after. Each installation derives its key for this server
// from it, so the names kept here are proven by keys that no other server ever sees.
#pragma once

#include <string>

#include "net/lan_join_guard.h"

inline constexpr char kServerIdentityFileName[] = "identidad_servidor.bin";

// Reads the identity of `playersFolder`, or makes and writes it (owner-only) when there is
// none. A file there that is not exactly 32 bytes, or cannot be read, is never replaced: every
// name kept here is proven under it. False then, or when a new one cannot be drawn or written,
// with one log line naming the file and what is wrong; the server then keeps no names.
bool LoadOrMakeServerIdentity(const std::string& playersFolder, ServerIdentity& out);
