// The names a dedicated server keeps: one name file per player name in its players folder,
// holding as 32 hex digits the 16-byte host value that the installation which first used
// the name presented. A returning player proves he holds that value without sending it
// (the join's challenge asks for a proof made with it); only a new name sends the value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/lan_join_guard.h"

inline constexpr char kNameFileExtension[] = ".clave";
inline constexpr std::size_t kNameValueBytes = 16;
inline constexpr std::size_t kNameFileDigits = 2 * kNameValueBytes;
inline constexpr std::uint64_t kNameFileReadCapBytes = 256;

using NameValue = std::array<std::uint8_t, kNameValueBytes>;

// The name file of `name` in `playersFolder`.
std::string NameFilePath(const std::string& playersFolder, const std::string& name);
// Looks the name up without changing anything; a known name's value is given in `value`. A
// name whose file cannot be read or holds anything but the 32 hex digits of a value is
// refused.
ReservedNameStanding LookUpServerName(const std::string& playersFolder, const std::string& name, NameValue& value);

// True when `value` may use the name: the name's kept value is the same, or the name is new
// and `value` is now written to its file (owner-only, logging "Servidor: «%s» estrena su
// nombre en este servidor"). A refused name, or a new one whose file cannot be written
// ("Servidor: no se pudo reservar el nombre «%s» (%s)"), is refused. A name file is written
// once and never overwritten.
bool ReserveServerName(const std::string& playersFolder, const std::string& name, const NameValue& value);
