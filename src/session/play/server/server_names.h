// The names a dedicated server keeps: one name file per player name in its players folder,
// holding as 64 hex digits the public verifier of the key the installation which first used the
// name derived for this server. A returning player signs the join's challenge with that key;
// nothing secret is ever sent. A file of older servers holds 32 hex digits, the value that
// installation derived then: its owner proves it once more (never sending it) and the verifier
// takes its place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/lan_join_guard.h"

inline constexpr char kNameFileExtension[] = ".clave";
inline constexpr std::size_t kNameFileOldDigits = 2 * kOldNameValueBytes;
inline constexpr std::size_t kNameFileVerifierDigits = 2 * platform::kSigningPublicKeyBytes;
inline constexpr std::uint64_t kNameFileReadCapBytes = 256;

// The name file of `name` in `playersFolder`.
std::string NameFilePath(const std::string& playersFolder, const std::string& name);
// Looks the name up without changing anything; a known name's record is given in `owner`. A
// name whose file cannot be read or holds anything but the hex digits of a verifier or of an
// old value is refused.
ReservedNameStanding LookUpServerName(const std::string& playersFolder, const std::string& name,
                                      NameOwnerRecord& owner);

// True when `verifier` holds the name from now on: the name's file holds it already; or the
// name is new and its file is written (owner-only, logging "Servidor: «%s» estrena su nombre en
// este servidor"); or the file holds `provenOldValue`, the old value the join just proved, and
// is replaced atomically (logging "Servidor: el nombre «%s» guarda ya la clave pública de su dueño
// en lugar de su valor de antes").
// A refused name, or a file that cannot be written ("Servidor: no se pudo reservar el nombre
// «%s» (%s)"), is refused. No other file is ever written over.
bool ReserveServerName(const std::string& playersFolder, const std::string& name, const NameVerifier& verifier,
                       const OldNameValue* provenOldValue);
