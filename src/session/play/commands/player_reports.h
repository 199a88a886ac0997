// The two report files a /reportar writes: one line per report in the world's folder for
// whoever runs the world, and one in the player's reports folder to hand on.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kWorldReportsFile[] = "reportes.txt";
inline constexpr char kPlayerReportsFile[] = "reportes_para_discord.txt";
inline constexpr char kGameVersionText[] = "Alfa 0.2.5.2";
inline constexpr char kReportNotSavedReply[] = "Cuéntalo también en el Discord del juego para que nos llegue";

// The time of a report is LocalDateTimeText (saves/save_files.h).
// "<time> | reporta: <sender> | a: <target> | motivo: <reason>" and a line feed. Every
// field comes without control bytes, so a report can neither break the file's lines nor
// send escapes to a terminal.
std::string WorldReportLine(std::string_view time, std::string_view sender, std::string_view target,
                            std::string_view reason);
// "<time> | reporta: <own name> | jugador y motivo: <as typed> | partida: <world> |
// versión: Alfa 0.2.5.2", CR LF; the fields without control bytes.
std::string PlayerReportLine(std::string_view time, std::string_view ownName, std::string_view playerAndReason,
                             std::string_view worldName);
// Appends the line to the file in the folder; false for an empty folder or a failed append.
bool AppendReportLine(const std::string& folder, std::string_view file, std::string_view line);
// Where the player's report went, in the player's language, with forward slashes.
std::string ReportSavedNotice();
