/*
 * Gathers a bug report into a folder named after the local time. The folder is created first, then
 * the log, the character file and the world files are copied one by one, and the report text is
 * written last. Each copy stands alone, so an unreadable file costs only itself, and each passes
 * whole through memory, up to the cap.
 */
#include "session/view/panels/bug_report.h"

#include <cstdio>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/game_version.h"
#include "core/log.h"
#include "platform/file_system.h"
#include "saves/character_files.h"

namespace {

constexpr std::uint64_t kCopyCapBytes = 256ull * 1024 * 1024;
constexpr char kLogName[] = "registro.txt";
constexpr const char* kWorldFiles[] = {"world.json", "players.json", "furniture.json"};

std::string ReportFolderName()
{
    // Every field is zero-padded to a fixed width, so the names sort by time: 9:05:07 ends in
    // "_090507".
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    char name[64];
    std::snprintf(name, sizeof name, "informe_%04u%02u%02u_%02u%02u%02u", static_cast<unsigned>(now.year),
                  static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), static_cast<unsigned>(now.hour),
                  static_cast<unsigned>(now.minute), static_cast<unsigned>(now.second));
    return name;
}

bool WriteInto(const std::string& folder, const char* name, const std::string& bytes)
{
    std::string error;
    return WriteFileAtomic(JoinPath(folder, name), bytes.data(), bytes.size(), error);
}

void CopyInto(const std::string& source, const std::string& folder, const char* name)
{
    std::string bytes;
    if (platform::ReadRegularFile(source, kCopyCapBytes, bytes))
        WriteInto(folder, name, bytes);
}

}  // namespace

std::string BugReportText(const BugReportFacts& facts)
{
    // A very long player name cuts the text at 1023 bytes plus the ending zero instead of
    // overrunning the buffer.
    char text[1024];
    std::snprintf(text, sizeof text,
                  "Velk Orvane %s\r\nPersonaje: %s, nivel %d\r\nSemilla: %u\r\nPosición: %.1f %.1f %.1f\r\n"
                  "Cuenta qué pasó y manda esta carpeta entera.\r\n",
                  std::string(kGameVersionText).c_str(), facts.playerName.c_str(), facts.level, facts.seed,
                  static_cast<double>(facts.position.x), static_cast<double>(facts.position.y),
                  static_cast<double>(facts.position.z));
    return text;
}

std::string FileBugReport(const BugReportFacts& facts)
{
    const std::string folder = JoinPath(facts.reportsFolder, ReportFolderName());
    // Logged before the log is copied, so that the copy can hold this line too.
    LogPrintf("Informe de un fallo pedido desde la pausa: %s", folder.c_str());
    if (!CreateFolders(folder))
        return std::string();
    CopyInto(JoinPath(facts.reportsFolder, kLogName), folder, kLogName);
    if (!facts.charactersFolder.empty())
        CopyInto(CharacterFilePath(facts.charactersFolder, facts.playerName), folder, kReportCharacterName);
    if (!facts.worldFolder.empty()) {
        for (const char* name : kWorldFiles)
            CopyInto(JoinPath(facts.worldFolder, name), folder, name);
    }
    WriteInto(folder, kReportTextName, BugReportText(facts));
    return folder;
}
