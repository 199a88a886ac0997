#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The progress screen of a world's backup before its migration: at most one frame every
// 0.1 s, none in the first 0.15 s, and Esc on a drawn frame cancels the copy.

inline constexpr char kBackupProgressTitle[] = "Copia de seguridad del mundo";

// Draws one loading-screen frame with the progress (0..1), the title and the detail;
// false when the player pressed Esc.
using BackupFrameDrawer = std::function<bool(float progress, const std::string& title, const std::string& detail)>;

struct BackupProgress {
    std::uint32_t totalRegions = 0;
    std::int64_t startNanoseconds = 0;  // steady clock, set just before the migration
    std::int64_t lastDrawnNanoseconds = 0;
    std::uint32_t screensDrawn = 0;
    BackupFrameDrawer draw;
    std::function<std::int64_t()> now;  // steady nanoseconds; the platform's clock when empty
};

// The migration's callback: true to go on, false to cancel.
bool ShowBackupProgress(BackupProgress& progress, std::uint32_t done, std::uint32_t total);

// "{done} de {total} regiones".
std::string BackupProgressDetail(std::uint32_t done, std::uint32_t total);
