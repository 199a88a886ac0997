/*
 * Gives tests a scratch directory, whole-file reads and writes, and the root under which source
 * data is found. TempFolder makes its directory on construction and deletes it on destruction,
 * taking filesystem errors as error codes rather than exceptions.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace testing_support {

TempFolder::TempFolder()
{
    std::random_device device;
    std::error_code error;
    auto base = std::filesystem::temp_directory_path(error);
    if (error)
        base = "/tmp";
    // create_directory returns false for a name that already exists, so only a newly made folder
    // is taken. After 100 failed names path_ stays empty, and the destructor then removes nothing.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("velk_test_" + std::to_string(device()));
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder()
{
    if (path_.empty())
        return;
    std::error_code error;
    // A test may leave read-only folders behind; make them writable so removal succeeds.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The rights are added before increment descends into the entry, so a folder the owner
        // could not read can still be walked.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string TempFolder::File(std::string_view name) const
{
    return (path_ / std::string(name)).string();
}

bool WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    // The error is not checked here: without its parent folder the file cannot open, and the
    // stream's state reports that.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path SourceFolder()
{
    // Without the variable the current folder stands in, so a run by hand has to start in the
    // source root.
    const char* folder = std::getenv("VELK_SOURCE_DIR");
    return folder ? std::filesystem::path(folder) : std::filesystem::current_path();
}

}  // namespace testing_support
