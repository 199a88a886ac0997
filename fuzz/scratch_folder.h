#pragma once

// What the fuzz targets that read files share: the input's first byte picking the kind of
// file, a folder of this process, emptied before each input, to put the file's bytes where
// the game's readers look for them, and the check that ends the run when a promise of the
// code under test is broken.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzing {

inline void Check(bool condition)
{
    if (!condition) std::abort();
}

// The row of `kinds` the first byte of a non-empty input picks.
template <class Kind, std::size_t N>
const Kind& PickedKind(const Kind (&kinds)[N], const std::uint8_t* data)
{
    return kinds[data[0] % N];
}

// The bytes after the first, the file's own.
inline std::string_view FileBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data + 1), size - 1};
}

// Under /dev/shm when the system has it, so the many small writes never reach a disk;
// removed when the program ends normally.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code error;
        const std::filesystem::path shared = "/dev/shm";
        const std::filesystem::path parent =
            std::filesystem::is_directory(shared, error) ? shared : std::filesystem::temp_directory_path();
        base_ = parent / ("velk-fuzz-" + std::to_string(std::random_device{}()));
        Reset();
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(base_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empties the folder; gives its UTF-8 path.
    std::string Reset()
    {
        std::error_code error;
        std::filesystem::remove_all(base_, error);
        std::filesystem::create_directories(base_, error);
        return Path();
    }
    std::string Path() const { return base_.string(); }
    std::string File(std::string_view relative) const { return (base_ / relative).string(); }

    // Writes the bytes as the file at `relative`, making its folders.
    void Write(std::string_view relative, std::string_view bytes) const
    {
        const std::filesystem::path file = base_ / relative;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Check(out.good());
    }
    // The whole file; empty when there is none.
    std::string Read(std::string_view relative) const
    {
        std::ifstream in(base_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes `relative` a link to the folder `target`.
    void Link(std::string_view relative, const std::string& target) const
    {
        const std::filesystem::path link = base_ / relative;
        std::error_code error;
        std::filesystem::create_directories(link.parent_path(), error);
        std::filesystem::create_directory_symlink(target, link, error);
        Check(!error);
    }
    bool Exists(std::string_view relative) const
    {
        std::error_code error;
        return std::filesystem::exists(base_ / relative, error);
    }

private:
    std::filesystem::path base_;
};

// The program's one scratch folder.
inline ScratchFolder& Scratch()
{
    static ScratchFolder folder;
    return folder;
}

// Checks the file an input gives, in an emptied scratch folder, with the check its first
// byte picks.
using FileCheck = void (*)(std::string_view bytes);
template <std::size_t N>
void CheckPickedFile(const FileCheck (&checks)[N], const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return;
    const FileCheck check = PickedKind(checks, data);
    Scratch().Reset();
    check(FileBytes(data, size));
}

}  // namespace fuzzing
