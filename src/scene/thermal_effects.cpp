/*
 * Shows rising air as small blocks that spiral upwards over heat sources near the player.
 * UpdateThermalEffects keeps a map of 9-block cells around the player, rescans a few stale ones
 * per call, lets each cell with sources release motes at its own rate, and then moves the motes.
 * DrawThermalEffects turns the motes into one instance list per colour. InitThermalEffects has to
 * create the meshes first, as kinds without a mesh are not drawn.
 */
#include "scene/thermal_effects.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "scene/effect_cells.h"
#include "scene/voxel_mesher.h"

namespace {

constexpr int kCellSide = 9;
constexpr int kScanReach = 6;
// Larger than the scan reach, so stepping back and forth over a cell border does not discard cells
// that were just scanned.
constexpr int kDropReach = 8;
constexpr float kRescanSeconds = 2.0f;
constexpr int kScansPerUpdate = 2;
constexpr std::size_t kInstanceRoom = 1024;
// Indexed by a mote's kind: entry 0 is for ordinary motes, 1 to 3 are for sparks.
constexpr std::array<BlockId, kThermalMoteKinds> kMoteColours = {240, 242, 241, 243};

// Rounds down, not towards zero, so x = -0.5 falls in cell -1 and cell 0 is not twice as wide.
std::int32_t FloorDiv(float value, int side) { return static_cast<std::int32_t>(std::floor(value / static_cast<float>(side))); }

}  // namespace

void InitThermalEffects(ThermalEffects& effects, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (int k = 0; k < kThermalMoteKinds; ++k) {
        effects.meshes[k] = device->CreateMesh(MeshSingleBlock(kMoteColours[k]));
        effects.instances[k].reserve(kInstanceRoom);
    }
    effects.motes.reserve(kMaxThermalMotes);
}

void ReleaseThermalEffects(ThermalEffects& effects, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (GpuMesh& mesh : effects.meshes) {
        if (mesh.indexCount != 0 || mesh.vertexBuffer != 0) device->DestroyMesh(mesh);
        mesh = GpuMesh{};
    }
}

void UpdateThermalEffects(ThermalEffects& effects, float dt, game::BlockGetter getBlock, const Vector3& player,
                          const game::ThermalRules& rules)
{
    // Without sources or a way to read blocks, cells and motes vanish at once instead of fading.
    if (rules.sources.empty() || !getBlock) {
        effects.cells.clear();
        effects.motes.clear();
        effects.emitterCount = 0;
        return;
    }
    if (effects.scanOrder.empty()) BuildNearestFirstOffsets(kScanReach, effects.scanOrder);
    const std::int32_t pcx = FloorDiv(player.x, kCellSide);
    const std::int32_t pcz = FloorDiv(player.z, kCellSide);

    for (auto it = effects.cells.begin(); it != effects.cells.end();) {
        const auto [cx, cz] = CellOfEffectKey(it->first);
        // Widened to 64 bits so that the difference of two distant cells cannot overflow. Offsets
        // from -7 to 7 are kept.
        const std::int64_t offX = static_cast<std::int64_t>(cx) - pcx;
        const std::int64_t offZ = static_cast<std::int64_t>(cz) - pcz;
        if (offX >= kDropReach || offX <= -kDropReach || offZ >= kDropReach || offZ <= -kDropReach) {
            it = effects.cells.erase(it);
        } else {
            it->second.age += dt;
            ++it;
        }
    }

    float highest = 0.0f;
    for (const game::ThermalSource& source : rules.sources) highest = std::max(highest, source.height);
    const auto depth = static_cast<std::int32_t>(highest) + 8;
    int scans = 0;
    for (const auto& [dx, dz] : effects.scanOrder) {
        if (scans >= kScansPerUpdate) break;
        const std::int32_t cx = pcx + dx;
        const std::int32_t cz = pcz + dz;
        const std::uint64_t key = ThermalCellKey(cx, cz);
        auto found = effects.cells.find(key);
        // A fresh cell does not count as a scan, so the two scans per call go to the nearest cells
        // that are new or at least two seconds old.
        if (found != effects.cells.end() && found->second.age < kRescanSeconds) continue;
        ThermalCell& cell = effects.cells[key];
        // Searches from the middle of the cell: cell 2 spans 18 to 27, with its centre at 22.5.
        game::FindThermalSources(getBlock, static_cast<float>(kCellSide * cx) + 4.5f, player.y,
                                 static_cast<float>(kCellSide * cz) + 4.5f, depth, rules, effects.scratch);
        // Only the sources and the age are replaced. The accumulator survives a rescan, so the
        // flow of motes does not stutter.
        cell.emitters = effects.scratch;
        cell.age = 0.0f;
        ++scans;
    }

    effects.emitterCount = 0;
    for (auto& [key, cell] : effects.cells) {
        const int m = static_cast<int>(cell.emitters.size());
        if (m <= 0) continue;
        effects.emitterCount += m;
        // 9 motes a second for one source, up to 21 however many the cell holds.
        cell.accumulator += dt * static_cast<float>(std::min(m - 1, 12) + 9);
        while (cell.accumulator >= 1.0f) {
            cell.accumulator -= 1.0f;
            // Draws one source per mote, so the sources share the cell's rate. The limit covers a
            // draw of exactly 1.
            const int i = std::min(static_cast<int>(static_cast<float>(m) * NextEffectUnit(effects.random)), m - 1);
            SpawnThermalMote(effects, cell.emitters[i], rules.radius);
        }
    }

    for (std::size_t i = 0; i < effects.motes.size();) {
        ThermalMote& mote = effects.motes[i];
        const float k = std::min(mote.age / std::max(mote.height, 1.0f), 1.0f);
        mote.angle += dt * mote.angularSpeed;
        // A mote's age is the height it has risen, not seconds, and its lifetime is measured the
        // same way. The climb slows towards the top: with lift 2 it starts at 1.9 a second and
        // ends at 1.27 once the full height is reached.
        mote.age += dt * (1.0f + mote.lift * 0.45f * (1.0f - 0.7f * k));
        mote.spiralRadius += 0.04f * dt;
        if (mote.age >= mote.lifetime) {
            // The last mote takes this place and i is not advanced, so it is updated in the same
            // pass.
            mote = effects.motes.back();
            effects.motes.pop_back();
            continue;
        }
        ++i;
    }
}

void SpawnThermalMote(ThermalEffects& effects, const game::FoundThermalSource& emitter, float radius)
{
    if (effects.motes.size() >= kMaxThermalMotes || emitter.height <= 0.0f) return;
    std::uint32_t& r = effects.random;
    ThermalMote mote;
    mote.x = static_cast<float>(emitter.x) + NextEffectUnit(r);
    mote.z = static_cast<float>(emitter.z) + NextEffectUnit(r);
    mote.y = static_cast<float>(emitter.y);
    // A random head start keeps motes from one source from rising in step.
    mote.age = 0.4f * NextEffectUnit(r);
    mote.angle = kTwoPi * NextEffectUnit(r);
    mote.angularSpeed = 0.7f + 0.9f * NextEffectUnit(r);
    const float a = NextEffectUnit(r);
    const float b = NextEffectUnit(r);
    // The product of two draws favours small values, so motes gather near the axis. With radius 3
    // the limit is 0.9, and two draws of 0.5 give 0.225 + 0.1 = 0.325.
    mote.spiralRadius = a * b * std::min(0.3f * radius, 1.4f) + 0.1f;
    mote.height = emitter.height;
    mote.lift = emitter.lift;
    if (NextEffectUnit(r) < 0.3f) {
        mote.spark = true;
        // Sparks die after 15 to 35 percent of the source's height, ordinary motes after 70 to 100
        // percent.
        mote.lifetime = (0.15f + 0.2f * NextEffectUnit(r)) * emitter.height;
        mote.size = 0.08f + 0.05f * NextEffectUnit(r);
        mote.kind = static_cast<std::uint8_t>(static_cast<int>(3.0f * NextEffectUnit(r)) % 3 + 1);
    } else {
        mote.lifetime = (0.7f + 0.3f * NextEffectUnit(r)) * emitter.height;
        mote.size = 0.13f + 0.11f * NextEffectUnit(r);
        mote.kind = 0;
    }
    effects.motes.push_back(mote);
}

void DrawThermalEffects(ThermalEffects& effects, IRenderDevice* device, const Vector3& camera)
{
    if (device == nullptr || effects.motes.empty()) return;
    for (auto& list : effects.instances) list.clear();
    for (const ThermalMote& mote : effects.motes) {
        const float fadeIn = std::min(1.0f, mote.age / 0.6f + 0.3f);
        // Fades over the last quarter of the lifetime, or the last 0.5 if that is longer: with a
        // lifetime of 8 it starts at 6.
        const float fadeOut =
            std::max(0.0f, std::min(1.0f, (mote.lifetime - mote.age) / std::max(0.25f * mote.lifetime, 0.5f)));
        const Vector3 p{mote.x + std::cos(mote.angle) * mote.spiralRadius, mote.y + mote.age,
                        mote.z + std::sin(mote.angle) * mote.spiralRadius};
        const Vector3 d = p - camera;
        const float distanceSq = d.x * d.x + d.y * d.y + d.z * d.z;
        const float nearFactor = NearCameraScale(distanceSq);
        const float e = fadeIn * mote.size * fadeOut * nearFactor;
        if (e < 0.01f) continue;
        // The size is stored negated, and a spark's is shifted by 64 more: 0.1 becomes -0.1 or
        // -64.1. The two kinds stay apart as long as sizes are below 64.
        const float w = mote.spark ? -(e + 64.0f) : -e;
        // The instance position is the block's corner, so half the size is taken off to centre it
        // on the mote.
        effects.instances[mote.kind % kThermalMoteKinds].push_back({p.x - e / 2.0f, p.y - e / 2.0f, p.z - e / 2.0f, w});
    }
    for (int k = 0; k < kThermalMoteKinds; ++k) {
        const auto& list = effects.instances[k];
        if (list.empty() || effects.meshes[k].indexCount == 0) continue;
        device->DrawInstanced(effects.meshes[k], list.data(), static_cast<std::uint32_t>(list.size()), 0.0f);
    }
}
