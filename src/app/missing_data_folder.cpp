/*
 * Explains to the player that the data folder is missing. The program's own path decides between
 * two texts, one for a program opened from inside a zip and one for an incomplete copy. A line
 * goes to the log in both cases, and the text goes to the console on a server or to a message box
 * otherwise.
 */
#include "app/missing_data_folder.h"

#include "core/log.h"
#include "core/text_case.h"
#include "net/server_console.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace {

constexpr std::size_t kProgramPathMaxBytes = 4096;

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool OpenedFromInsideZip(std::string_view programPath)
{
    // Lowered once so that the searches ignore ASCII case.
    const std::string lower = LowerAscii(std::string(programPath));
    const bool inTemporaryFolder = Contains(lower, "/temp") || Contains(lower, "/tmp/");
    // Both signs are needed: "/tmp/game.zip/run" passes, while "/home/game.zip/run" and
    // "/tmp/game/run" do not. The part "/temp1_" satisfies both tests by itself.
    return inTemporaryFolder && (Contains(lower, ".zip") || Contains(lower, "/temp1_"));
}

std::string MissingDataFolderText(bool fromZip)
{
    std::string text = "No encuentro la carpeta «mods» junto a VelkOrvane: sin ella el juego no tiene sus datos.\n\n";
    if (fromZip) {
        text += "Parece que lo abriste desde dentro del zip. Cierra esto, descomprime el zip entero en una carpeta "
                "y abre VelkOrvane desde ella, con la carpeta «mods» al lado.";
    } else {
        text += "Descomprime el zip entero, de modo que la carpeta «mods» quede junto a VelkOrvane, y ábrelo desde "
                "esa carpeta. Si lo copiaste, copia la carpeta completa.";
    }
    return text;
}

void ReportMissingDataFolder(bool server)
{
    std::string programPath = platform::ProgramPath();
    // Bounds the path before it is tested and logged; anything past 4096 bytes is cut off.
    if (programPath.size() > kProgramPathMaxBytes)
        programPath.resize(kProgramPathMaxBytes);
    const bool fromZip = OpenedFromInsideZip(programPath);
    LogPrintf("Falta mods: no está junto a %s%s", programPath.c_str(),
              fromZip ? " (abierto desde dentro del zip)" : "");
    const std::string text = MissingDataFolderText(fromZip);
    if (server) {
        // The console has to be open before the text is written to it.
        OpenServerConsole();
        ConsoleWrite(text + "\n");
    } else {
        platform::ShowMessageBox("Velk Orvane", text, platform::MessageIcon::kWarning);
    }
}
