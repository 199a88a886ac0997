/*
 * Walks the loaded columns around the spawn in a fixed order and folds surface, generator output
 * and edits into separate 64-bit hashes. Each step builds on the previous value, so equal hashes
 * need the same columns, contents and order. The logger measures first, then writes the result as
 * two lines, while the generator hash lives on in the caller's `storedGenerated` between calls.
 */
#include "session/frame/opening/terrain_fingerprint.h"

#include <cmath>
#include <string>

#include "core/log.h"
#include "world/world.h"

namespace {

// Going through 32 bits first stops sign extension: -1 becomes 0x00000000FFFFFFFF.
std::uint64_t Pattern(std::int32_t value) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)); }

}  // namespace

TerrainFingerprint MeasureTerrainFingerprint(World& world, std::uint64_t& storedGenerated)
{
    TerrainFingerprint print;
    const Vector3 centre = world.GetSpawnPoint();
    // Floor before the shift keeps negative positions in their own column: -0.5 floors to -1 and
    // lands in column -1, where a plain cast would give 0.
    const std::int32_t centreCx = static_cast<std::int32_t>(std::floor(centre.x)) >> 5;
    const std::int32_t centreCz = static_cast<std::int32_t>(std::floor(centre.z)) >> 5;
    const bool generatedKnown = storedGenerated != 0;
    std::uint64_t generated = kTerrainHashStart;
    for (std::int32_t cz = centreCz - kFingerprintRadiusColumns; cz <= centreCz + kFingerprintRadiusColumns; ++cz) {
        for (std::int32_t cx = centreCx - kFingerprintRadiusColumns; cx <= centreCx + kFingerprintRadiusColumns;
             ++cx) {
            // Skipped columns change the hash, which is why the column count is logged beside it.
            if (!world.HasColumn(cx * 32, cz * 32))
                continue;
            ++print.columns;
            for (std::int32_t lz = 0; lz < 32; ++lz) {
                for (std::int32_t lx = 0; lx < 32; ++lx) {
                    const std::int32_t x = cx * 32 + lx;
                    const std::int32_t z = cz * 32 + lz;
                    const std::int32_t surface = world.GetSurfaceY(x, z);
                    const BlockId below = world.GetBlock(x, surface - 1, z);
                    // Multiplying after each xor makes position count: swapping two neighbouring
                    // heights changes the result. Unsigned overflow simply wraps.
                    print.surface = ((print.surface ^ Pattern(surface)) * kTerrainHashPrime ^ below) *
                                    kTerrainHashPrime;
                }
            }
            // Has to come before the edit lookup, whose `continue` ends the pass for a column
            // without edits.
            if (!generatedKnown)
                generated = world.GeneratedColumnFingerprint(cx, cz, generated);
            const EditLists& saved = world.SavedEdits();
            const auto edits = saved.find(ColumnKey(cx, cz));
            if (edits == saved.end())
                continue;
            // Entries are hashed in stored order, so the same edits in another order give another
            // value.
            for (const std::uint32_t entry : edits->second) {
                print.edits = (print.edits ^ entry) * kTerrainHashPrime;
                ++print.editCount;
            }
        }
    }
    // Later calls report this first value, even if other columns are loaded by then.
    if (!generatedKnown)
        storedGenerated = generated;
    print.generated = storedGenerated;
    return print;
}

void LogTerrainFingerprint(World& world, std::string_view label, std::uint64_t& storedGenerated)
{
    const TerrainFingerprint print = MeasureTerrainFingerprint(world, storedGenerated);
    if (label.empty()) {
        const Vector3 spawn = world.GetSpawnPoint();
        LogPrintf("Huella del terreno: %016llx (%u columnas, origen %.1f %.1f)",
                  static_cast<unsigned long long>(print.surface), print.columns, spawn.x, spawn.z);
    } else {
        // A string_view need not end in a null, which %s requires, hence the copy.
        const std::string text(label);
        LogPrintf("Huella del terreno al entrar %s: %016llx (%u columnas)", text.c_str(),
                  static_cast<unsigned long long>(print.surface), print.columns);
    }
    LogPrintf("Huella del terreno generado: %016llx; cambios en la zona: %u (%016llx)",
              static_cast<unsigned long long>(print.generated), print.editCount,
              static_cast<unsigned long long>(print.edits));
}
