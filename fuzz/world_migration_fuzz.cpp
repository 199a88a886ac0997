// Reads arbitrary bytes as the world.json of a world the migration of old worlds is offered
// for. The generator version is rewritten only when it is the one old value, with every other
// byte kept; a world migrated reads back as the new version, and whatever happens the world's
// own bytes are kept, in world.json or in the backup made before it was touched.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "saves/world_info.h"
#include "saves/world_migration.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string original(reinterpret_cast<const char*>(data), size);
    std::string text = original;
    if (RewriteGeneratorVersion(text)) {
        Check(text.size() == original.size() + 1);
        std::string again = text;
        Check(!RewriteGeneratorVersion(again) && again == text);
    } else {
        Check(text == original);
    }

    Scratch().Reset();
    Scratch().Write("mundo/world.json", original);
    WorldInfo info;
    std::string error;
    const int result = MigrateWorld024(Scratch().File("mundo"), info, {}, error);
    Check(result == kMigrationDone || result == kMigrationFailed);
    const std::string now = Scratch().Read("mundo/world.json");
    if (result == kMigrationDone) {
        Check(info.generatorVersion == 124 && now == text);
    } else {
        Check(!error.empty() && (now == original || now == text));
        Check(now == original || Scratch().Read("mundo/regions_respaldo_0.2.4/world_0.2.4.json") == original);
    }
    return 0;
}
