#pragma once

#include <cstdint>
#include <string>

// The dedicated server's configuration file servidor.json in the data root.
// This is the least form start-up needs: the world and the port are read and
// written; the other keys, the first-run questions and the input threads come
// with later work.

inline constexpr std::uint16_t kDefaultGamePort = 27015;

struct ServerConfig {
    std::string world;  // the world's folder name under saves (UTF-8)
    std::uint16_t port = kDefaultGamePort;
};

// Reads and checks servidor.json at `path` into `config`. False with the reason
// in `error` when the file is missing, unreadable or invalid; the world must be
// a plain folder name, so that it never leads outside the saves folder.
bool ValidateServerConfig(const std::string& path, ServerConfig& config, std::string& error);
// The first-run questions on the console (the worlds of `savesFolder` to choose
// from); false when the operator cancelled. Least form: there are no questions
// yet, so it says what the file needs and counts as cancelled.
bool RunServerSetup(const std::string& savesFolder, ServerConfig& config);
// Writes servidor.json at `path`; false with the reason in `error`.
bool SaveServerConfig(const std::string& path, const ServerConfig& config, std::string& error);
// Starts the console reader and the poller of the orders file at `ordersPath`.
// Least form: the orders are not read yet.
void StartServerInputThreads(const std::string& ordersPath);
