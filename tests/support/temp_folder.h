#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A fresh folder under the system temporary folder, removed with its contents on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // UTF-8 path of a name inside the folder.
    std::string File(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// Writes bytes to a file, creating parent folders; returns false on failure.
bool WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// The repository's source folder (from VELK_SOURCE_DIR, set by CTest).
std::filesystem::path SourceFolder();

}  // namespace testing_support
