// paint_content_models <data folder>          writes every painted model's .vox file
// paint_content_models --check <data folder>  exit 1 when a committed file differs or is missing
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "content_models.h"
#include "models/model_library.h"
#include "models/vox_file.h"

namespace {

bool ReadWhole(const std::string& path, std::string& bytes)
{
    // Binary mode keeps the bytes untranslated, which the exact comparison in the check relies on.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteWhole(const std::string& path, const std::string& bytes)
{
    std::error_code error;
    // The error_code overload reports a file-system error without throwing; a folder that could
    // not be made then shows up as a stream that fails to open.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when two arguments were given.
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "uso: paint_content_models [--check] <carpeta de datos>\n");
        return 2;
    }
    // The folder is the last argument in both forms: argv[1] when writing, argv[2] after --check.
    const std::string modelsFolder = std::string(argv[argc - 1]) + "/models";
    int failures = 0;
    for (const ContentModel& row : ContentModelTable()) {
        VoxelModel model;
        std::string bytes;
        // Encoding runs only once painting has succeeded; either failure counts once and the loop
        // goes on to the next model.
        if (!PaintContentModel(row.name, model) || !WriteVoxFile(model, bytes)) {
            std::fprintf(stderr, "%.*s: no se pudo pintar\n", static_cast<int>(row.name.size()), row.name.data());
            ++failures;
            continue;
        }
        const std::string path = ModelFilePath(modelsFolder, row.name);
        if (check) {
            std::string committed;
            // A missing file and a single differing byte fail alike, so a change in WriteVoxFile's
            // output also makes committed files stale.
            if (!ReadWhole(path, committed) || committed != bytes) {
                std::fprintf(stderr, "%s: no es lo que pinta el programa; vuelve a generarlo\n", path.c_str());
                ++failures;
            }
        } else if (!WriteWhole(path, bytes)) {
            std::fprintf(stderr, "%s: no se pudo escribir\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
