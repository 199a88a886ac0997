/*
 * Builds the text of a player report and appends it to a file in a given folder. The two line
 * builders clean every field they are handed and add the line ending themselves; the append step
 * writes the bytes as they come, so it depends on being given a finished line.
 */
#include "session/play/commands/player_reports.h"

#include "core/file_write.h"
#include "core/translation.h"
#include "session/state/commands/command_words.h"

std::string WorldReportLine(std::string_view time, std::string_view sender, std::string_view target,
                            std::string_view reason)
{
    // The line feed is added after the cleaning, since it is a control byte itself.
    return RemoveControlBytes(time) + " | reporta: " + RemoveControlBytes(sender) + " | a: " +
           RemoveControlBytes(target) + " | motivo: " + RemoveControlBytes(reason) + "\n";
}

std::string PlayerReportLine(std::string_view time, std::string_view ownName, std::string_view playerAndReason,
                             std::string_view worldName)
{
    return RemoveControlBytes(time) + " | reporta: " + RemoveControlBytes(ownName) +
           " | jugador y motivo: " + RemoveControlBytes(playerAndReason) + " | partida: " +
           RemoveControlBytes(worldName) + " | versión: " + kGameVersionText + "\r\n";
}

bool AppendReportLine(const std::string& folder, std::string_view file, std::string_view line)
{
    // Without this check the path would become "/" plus the file name, at the root of the file
    // system.
    if (folder.empty())
        return false;
    const std::string path = folder + "/" + std::string(file);
    std::string message;
    return AppendToFileOrQueue(path, line.data(), line.size(), message);
}

std::string ReportSavedNotice()
{
    return TranslateString(
        "Tu reporte está en informes/reportes_para_discord.txt: mándalo por el Discord del juego para que nos llegue");
}
