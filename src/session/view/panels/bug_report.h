#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

// The bug-report package: a folder "informe_<date>_<time>" in the reports folder with the
// log, the character file, the world's main files and a short report text. Its screenshot
// is added by the capture step (captura.bmp).

struct BugReportFacts {
    std::string reportsFolder;     // the folder of the log
    std::string charactersFolder;  // empty when the hero has no file
    std::string playerName;
    std::string worldFolder;  // empty when the world is not known
    std::int32_t level = 1;
    std::uint32_t seed = 0;
    Vector3 position;
};

inline constexpr char kReportTextName[] = "informe.txt";
inline constexpr char kReportCharacterName[] = "personaje.json";

// The text of informe.txt.
std::string BugReportText(const BugReportFacts& facts);

// Creates the folder and copies what exists into it (a failed copy is skipped; the
// character file is found by its sanitised name, so no name reaches outside its folder).
// Returns the folder, or empty when it could not be created (nothing is then written).
std::string FileBugReport(const BugReportFacts& facts);
