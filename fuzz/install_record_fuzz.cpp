// Reads arbitrary bytes as the install record of an active pack. Taking the pack out later
// deletes and restores what the record lists, so every path it keeps stays inside the data
// folder; and what the game writes of it reads back as the same lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "mods/install_record.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

constexpr char kModId[] = "pack";

bool EveryPathStaysInside(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (!IsSafeRelativeName(path)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Scratch().Reset();
    const mods::ModPaths paths = mods::ModsFolders(Scratch().File("mods"));
    Scratch().Write("mods_instalados/pack.txt", bytes);
    mods::InstallRecord record;
    Check(mods::ReadInstallRecord(paths, kModId, record));
    Check(record.id == kModId);
    Check(EveryPathStaysInside(record.added) && EveryPathStaysInside(record.replaced) &&
          EveryPathStaysInside(record.createdFolders));

    Check(mods::WriteInstallRecord(paths, record));
    mods::InstallRecord again;
    Check(mods::ReadInstallRecord(paths, kModId, again));
    Check(again.added == record.added && again.replaced == record.replaced &&
          again.createdFolders == record.createdFolders && again.folder == record.folder &&
          again.date == record.date);
    Check(mods::ListInstallRecords(paths).size() == 1);
    return 0;
}
