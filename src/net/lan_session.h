#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

// The network session of one game. Least form: role 0 (no network), nothing is
// sent, every queue stays empty; hosting and joining fill it in later.

inline constexpr std::uint8_t kLanRoleNone = 0;
inline constexpr std::uint8_t kLanRoleHost = 1;
inline constexpr std::uint8_t kLanRoleClient = 2;
inline constexpr std::uint8_t kLanClientConnected = 3;

class LanSession {
public:
    std::uint8_t Role() const { return role_; }
    std::uint8_t ClientState() const { return clientState_; }
    // The short text of the window title's "RED:" field.
    const std::string& StatusText() const { return statusText_; }
    std::uint32_t RemotePlayerCount() const { return 0; }
    bool HasUnackedReliable() const { return false; }
    void Pump(double /*seconds*/, const Vector3& /*playerPosition*/) {}
    void Close() { role_ = kLanRoleNone; }

private:
    std::uint8_t role_ = kLanRoleNone;
    std::uint8_t clientState_ = 0;
    std::string statusText_ = "sin red";
};
