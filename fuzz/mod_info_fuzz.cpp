// Reads arbitrary bytes as a pack's mod.json. Any folder with a "mods" folder is a pack, so it
// must always read; its name and author are one short line of UTF-8 the Mods screen can show,
// and its id names one folder of a-z, 0-9 and '_'.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mods/mod_info.h"
#include "mods/shown_text.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

bool IsOneShortLine(const std::string& text)
{
    if (text.size() > mods::kShownNameMaxBytes || !mods::IsValidUtf8(text)) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

bool IsIdText(const std::string& id)
{
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return id.size() <= 28;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Scratch().Reset();
    Scratch().Write("pack/mods/items/a.json", "{}");
    Scratch().Write("pack/mod.json", bytes);
    mods::ModInfo mod;
    Check(mods::ReadModInfo(Scratch().File("pack"), mod));
    Check(!mod.name.empty() && IsOneShortLine(mod.name) && IsOneShortLine(mod.author));
    Check(mod.id == "pack" && mod.files.size() == 1 && mod.files[0] == "items/a.json");
    // The same bytes as a folder or display name still give an id that names one folder.
    const std::string id = mods::MakeModId(std::string(bytes));
    Check(IsIdText(id) && (id.empty() || id.back() != '_'));
    return 0;
}
