// What the program says when it finds no data folder "mods" beside itself or
// in its parent folder.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kNoDataFolderProblem =
    "No se encontró la carpeta 'mods' junto al ejecutable ni en la carpeta padre";

// True when the program runs from a copy an archive tool unpacked into a
// temporary folder, which is what opening it inside the zip does.
bool OpenedFromInsideZip(std::string_view programPath);
// The explanation for the player, with the advice for a run from inside the zip.
std::string MissingDataFolderText(bool fromZip);
// Logs the miss, then shows the explanation: on the server's console, else in a
// warning box (or on standard error without a display).
void ReportMissingDataFolder(bool server);
