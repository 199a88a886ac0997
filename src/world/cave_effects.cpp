/*
 * Runs the moving parts of a cave: broken stalactites that fall as one column, thrown flares that
 * bounce until they become blocks, and the sparks of burning flares. All state lives in
 * CaveEffects, and world changes are also written to an edit list for the caller. Breaking and
 * throwing add entries, the update functions advance them and turn them into impacts or blocks,
 * and the draw functions read what is left. Model ids have to be loaded before drawing, because an
 * entry without a usable model is skipped.
 */
#include "world/cave_effects.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "world/world.h"

namespace {

// In the order of the block ids, because drawing picks the model by id minus kStalactiteStone.
// Reordering one without the other shows wrong models.
constexpr std::array<std::string_view, 6> kStalactiteModelNames = {
    "blocks/stalactite_stone", "blocks/stalactite_stone_tip", "blocks/stalactite_lime",
    "blocks/stalactite_lime_tip", "blocks/icicle", "blocks/icicle_tip"};

// Negative, so a wall hit reverses the speed on that axis and keeps 40 percent of it.
constexpr float kFlareBounce = -0.4f;
constexpr float kFlareGroundBounce = -0.35f;
// Applied once per step that touches the ground, not scaled by dt.
constexpr float kFlareGroundFriction = 0.7f;
constexpr float kFlareSettleSpeed = 1.2f;
constexpr float kSparkGravityBlocksPerSecond2 = 6.0f;
// With the half height below, one scan reads 41 x 41 x 21 = 35301 cells, which is why it runs on a
// timer and not on every step.
constexpr std::int32_t kFlareScanHalfWidth = 20;
constexpr std::int32_t kFlareScanHalfHeight = 10;

// Rounds down also below zero: -0.5 belongs to cell -1, while a plain cast would give 0.
std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }

bool StopsFlare(const World& world, float x, float y, float z)
{
    return !IsPassableBlock(world.GetBlock(FloorToInt(x), FloorToInt(y), FloorToInt(z)));
}

void AddSpark(CaveEffects& effects, const Vector3& at, float riseBase)
{
    FlareSpark spark;
    spark.position = at;
    spark.velocity.x = (effects.random.Unit() - 0.5f) * 2.0f;
    spark.velocity.y = effects.random.Unit() * 1.5f + riseBase;
    spark.velocity.z = (effects.random.Unit() - 0.5f) * 2.0f;
    spark.life = effects.random.Unit() * 0.4f + 0.35f;
    effects.sparks.push_back(spark);
}

// Keeps the periodic scan from giving a flare that already burns a second timer.
bool IsLitFlare(const CaveEffects& effects, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return std::any_of(effects.litFlares.begin(), effects.litFlares.end(),
                       [&](const LitFlare& f) { return f.x == x && f.y == y && f.z == z; });
}

// A null list means the caller does not collect edits; the world itself is changed either way.
void AppendEdit(std::vector<BlockChange>* edits, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    if (edits != nullptr) edits->push_back({x, y, z, id});
}

// Turns a flare that came to rest into a flare block, in its cell or the one above.
void SettleFlare(CaveEffects& effects, const CaveFlare& flare, World& world,
                 std::vector<BlockChange>* edits)
{
    std::int32_t x = FloorToInt(flare.position.x);
    std::int32_t y = FloorToInt(flare.position.y);
    std::int32_t z = FloorToInt(flare.position.z);
    // The second test reads the cell above if y was raised. When neither cell can take a flare,
    // the thrown one simply disappears, as the caller has already removed it from the list.
    if (!CanTakeFlare(world.GetBlock(x, y, z))) ++y;
    if (!CanTakeFlare(world.GetBlock(x, y, z))) return;
    world.SetBlock(x, y, z, blocks::kFlare, BlockEditCause::kWorldBreak);
    AppendEdit(edits, x, y, z, blocks::kFlare);
    // Registered at once with the thrown burn time; otherwise the next scan would find the block
    // and give it the time for found flares.
    effects.litFlares.push_back({x, y, z, kThrownFlareBurnSeconds});
}

// Moves one flying flare; true when it has settled.
bool StepFlare(CaveEffects& effects, CaveFlare& flare, float dt, const World& world)
{
    flare.velocity.y -= kFlareGravityBlocksPerSecond2 * dt;
    flare.age += dt;
    flare.spin += kFlareSpinRadiansPerSecond * dt;
    const Vector3 pos = flare.position;
    Vector3 next = pos + flare.velocity * dt;
    // The axes are tested one at a time, so a wall stops only the movement into it and the flare
    // keeps sliding along it. The z test below uses the x already corrected here.
    if (StopsFlare(world, next.x, pos.y, pos.z)) {
        flare.velocity.x *= kFlareBounce;
        next.x = pos.x;
    }
    if (StopsFlare(world, next.x, pos.y, next.z)) {
        flare.velocity.z *= kFlareBounce;
        next.z = pos.z;
    }
    bool grounded = false;
    // Probes slightly below the flare, so one at rest on a floor still counts as grounded. For a
    // floor whose top is at 10, next.y = 10.02 probes 9.97, floors to 9 and is set to 10.05.
    if (StopsFlare(world, next.x, next.y - 0.05f, next.z)) {
        next.y = std::floor(next.y - 0.05f) + 1.05f;
        // Only a falling flare is turned round; one already rising near the floor keeps its speed.
        if (flare.velocity.y < 0.0f) flare.velocity.y *= kFlareGroundBounce;
        flare.velocity.x *= kFlareGroundFriction;
        flare.velocity.z *= kFlareGroundFriction;
        grounded = true;
    }
    flare.position = next;
    if (effects.random.Unit() < 0.6f && effects.sparks.size() < kMaxFlareSparks) AddSpark(effects, next, 0.5f);
    const float across = std::sqrt(flare.velocity.x * flare.velocity.x + flare.velocity.z * flare.velocity.z);
    // Uses the speeds after bounce and friction: a landing at -3 leaves 1.05 upward, which with
    // 0.1 sideways is 1.15, below 1.2, so it settles. The age limit also ends a flight in mid-air,
    // where the flare block is then placed.
    return (grounded && across + std::fabs(flare.velocity.y) < kFlareSettleSpeed) || flare.age > kFlareMaxFlightSeconds;
}

// Folds no id, no finder, no model and an empty mesh into one null, so the draw code needs a
// single test.
const EffectModel* FindModel(const EffectModelFinder& findModel, std::uint16_t id)
{
    if (id == kNoModel || !findModel) return nullptr;
    const EffectModel* model = findModel(id);
    return model != nullptr && model->mesh.indexCount != 0 ? model : nullptr;
}

// Centres the model's voxels on x and z (lifted by yVoxels) and scales voxels to blocks.
Matrix4 ModelToBlocks(const EffectModel& model, float yVoxels)
{
    // The offsets are in voxels and so must come before the scale: a model 16 voxels wide is
    // shifted by -8 and ends up spanning -0.5 to 0.5 block.
    return MultiplyMatrix4(TranslationMatrix4({-static_cast<float>(model.sizeX) / 2.0f, yVoxels,
                                               -static_cast<float>(model.sizeZ) / 2.0f}),
                           ScaleMatrix4(1.0f / 16.0f));
}

}  // namespace

// Relies on the six stalactite and icicle ids being consecutive; an id inserted between them would
// be taken for one.
bool IsStalactiteBlock(BlockId id) { return id >= blocks::kStalactiteStone && id <= blocks::kIcicleTip; }

// Water and its plants are ruled out although they may be passable, and so is a cell that already
// holds a flare.
bool CanTakeFlare(BlockId id)
{
    return IsPassableBlock(id) && id != blocks::kWater && id != blocks::kKelp && id != blocks::kSeaGrass &&
           id != blocks::kFlare;
}

void LoadCaveEffectModels(CaveEffects& effects, const ModelLookup& getOrLoad, std::vector<std::string>& problems)
{
    if (!getOrLoad) return;
    effects.flareModel = getOrLoad("blocks/flare", problems);
    for (std::size_t i = 0; i < kStalactiteModelNames.size(); ++i)
        effects.stalactiteModels[i] = getOrLoad(kStalactiteModelNames[i], problems);
}

// Takes down the whole vertical run through the given cell, whichever block of it was hit. Returns
// false and changes nothing when that cell holds no stalactite.
bool BreakStalactiteColumn(CaveEffects& effects, World& world, std::int32_t x, std::int32_t y,
                           std::int32_t z, std::vector<BlockChange>& edits)
{
    if (!IsStalactiteBlock(world.GetBlock(x, y, z))) return false;
    std::int32_t top = y;
    while (top + 1 <= kHighestBlockY && IsStalactiteBlock(world.GetBlock(x, top + 1, z))) ++top;
    // The search stops one above kLowestBlockY, so the lowest layer is never removed.
    std::int32_t bottom = y;
    while (bottom - 1 >= kLowestBlockY + 1 && IsStalactiteBlock(world.GetBlock(x, bottom - 1, z))) --bottom;

    FallingStalactite column;
    column.x = static_cast<float>(x) + 0.5f;
    // The height of a column is the underside of its lowest block; landing and drawing both count
    // from there.
    column.y = static_cast<float>(bottom);
    column.z = static_cast<float>(z) + 0.5f;
    column.startY = column.y;
    // Stored from top to bottom, so the last entry is the lowest block: a run from 10 to 12 is
    // kept as 12, 11, 10. The impact and the drawing depend on this order. Each id is read before
    // its cell is cleared.
    for (std::int32_t cy = top; cy >= bottom; --cy) {
        column.blocks.push_back(world.GetBlock(x, cy, z));
        world.SetBlock(x, cy, z, blocks::kAir, BlockEditCause::kWorldBreak);
        edits.push_back({x, cy, z, blocks::kAir});
    }
    effects.columns.push_back(std::move(column));
    return true;
}

void ThrowFlare(CaveEffects& effects, const Vector3& position, const Vector3& velocity)
{
    // New flares are appended, so the first is the oldest and gives way when the limit is reached.
    if (effects.flares.size() >= kMaxThrownFlares) effects.flares.erase(effects.flares.begin());
    effects.flares.push_back({position, velocity, 0.0f, effects.random.Unit() * 6.0f});
}

void UpdateFallingStalactites(CaveEffects& effects, float dt, const World& world)
{
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    dt = std::min(dt, kMaxCaveEffectStepSeconds);
    for (FallingStalactite& column : effects.columns) {
        column.fallSpeed += kStalactiteFallAccelerationBlocksPerSecond2 * dt;
        const float newY = column.y - column.fallSpeed * dt;
        const std::int32_t cx = FloorToInt(column.x);
        const std::int32_t cz = FloorToInt(column.z);
        // The scan covers every cell passed in this step and one more below, so a fast column
        // cannot skip a thin floor. Falling from 10 to 9.5 it reads cells 9 and 8.
        const std::int32_t lowest = std::max(FloorToInt(newY) - 1, static_cast<std::int32_t>(kStalactiteFloorY));
        bool found = false;
        float ground = 0.0f;
        for (std::int32_t cy = FloorToInt(column.y) - 1; cy >= lowest; --cy) {
            if (!IsPassableBlock(world.GetBlock(cx, cy, cz))) {
                found = true;
                ground = static_cast<float>(cy + 1);
                break;
            }
        }
        float landing = 0.0f;
        bool lands = false;
        // In that example a floor in cell 9 has its top at 10 and stops the column there; one in
        // cell 8 has its top at 9, not yet reached, so the column falls on.
        if (found && newY <= ground) {
            landing = ground;
            lands = true;
        } else {
            // Still in the air: it moves on (also past a floor it has not reached yet).
            column.y = newY;
            // A column that meets no floor lands at this height anyway, so it cannot fall for
            // ever.
            if (column.y < kStalactiteFloorY) {
                landing = kStalactiteFloorY;
                lands = true;
            }
        }
        if (!lands) continue;
        const float n = static_cast<float>(column.blocks.size());
        StalactiteImpact impact;
        impact.x = column.x;
        impact.y = landing;
        impact.z = column.z;
        impact.radius = 1.0f + 0.15f * n;
        // Grows with both drop height and length: three blocks falling 10 give (18 + 60) * 1.2 =
        // 93.6, with a radius of 1.45. The drop is kept from going negative.
        impact.damage = (18.0f + 6.0f * std::max(column.startY - landing, 0.0f)) * (0.6f + 0.2f * n);
        impact.block = column.blocks.empty() ? blocks::kStone : column.blocks.back();
        effects.impacts.push_back(impact);
        column.y = landing;
        // An empty list marks the column as landed for the erase after the loop, which must not
        // happen while iterating. The impact has to read the blocks before this.
        column.blocks.clear();
    }
    std::erase_if(effects.columns, [](const FallingStalactite& c) { return c.blocks.empty(); });
}

void UpdateFlares(CaveEffects& effects, float dt, World& world, const Vector3& player,
                  std::vector<BlockChange>* edits)
{
    if (!(dt > 0.0f)) return;
    dt = std::min(dt, kMaxCaveEffectStepSeconds);

    for (std::size_t i = 0; i < effects.flares.size();) {
        if (StepFlare(effects, effects.flares[i], dt, world)) {
            // Copied first, because erasing moves the later flares into this slot. For the same
            // reason the index advances only when nothing was erased.
            const CaveFlare settled = effects.flares[i];
            effects.flares.erase(effects.flares.begin() + static_cast<std::ptrdiff_t>(i));
            SettleFlare(effects, settled, world, edits);
        } else {
            ++i;
        }
    }

    // Flare blocks from elsewhere (loaded, placed by others) burn out too.
    effects.flareScanTimer -= dt;
    // The scan is centred on the player, so flare blocks farther away get no timer until the
    // player comes near.
    if (effects.flareScanTimer <= 0.0f) {
        effects.flareScanTimer = kFlareScanSeconds;
        const std::int32_t px = FloorToInt(player.x);
        const std::int32_t py = FloorToInt(player.y);
        const std::int32_t pz = FloorToInt(player.z);
        for (std::int32_t x = px - kFlareScanHalfWidth; x <= px + kFlareScanHalfWidth; ++x)
            for (std::int32_t z = pz - kFlareScanHalfWidth; z <= pz + kFlareScanHalfWidth; ++z)
                for (std::int32_t y = py - kFlareScanHalfHeight; y <= py + kFlareScanHalfHeight; ++y)
                    if (world.GetBlock(x, y, z) == blocks::kFlare && !IsLitFlare(effects, x, y, z))
                        effects.litFlares.push_back({x, y, z, kFoundFlareBurnSeconds});
    }

    for (LitFlare& lit : effects.litFlares) {
        lit.timeLeft -= dt;
        const Vector3 flame{static_cast<float>(lit.x) + 0.85f, static_cast<float>(lit.y) + 0.12f,
                            static_cast<float>(lit.z) + 0.5f};
        // Height is ignored: a flare far above or below the player still throws sparks.
        const float dx = flame.x - player.x;
        const float dz = flame.z - player.z;
        if (dx * dx + dz * dz < kFlareSparkDistanceSquared && effects.random.Unit() < 0.5f &&
            effects.sparks.size() < kMaxFlareSparks)
            AddSpark(effects, flame, 1.0f);
        // The cell is checked again because the flare may have been removed or replaced meanwhile;
        // then the entry just expires and the other block stays.
        if (lit.timeLeft <= 0.0f && world.GetBlock(lit.x, lit.y, lit.z) == blocks::kFlare) {
            world.SetBlock(lit.x, lit.y, lit.z, blocks::kAir, BlockEditCause::kWorldBreak);
            AppendEdit(edits, lit.x, lit.y, lit.z, blocks::kAir);
        }
    }
    // Has to follow the loop, which clears the block of an expired entry before that entry is
    // dropped here.
    std::erase_if(effects.litFlares, [](const LitFlare& f) { return f.timeLeft <= 0.0f; });

    for (FlareSpark& spark : effects.sparks) {
        spark.life -= dt;
        spark.velocity.y -= kSparkGravityBlocksPerSecond2 * dt;
        spark.position = spark.position + spark.velocity * dt;
    }
    std::erase_if(effects.sparks, [](const FlareSpark& s) { return s.life <= 0.0f; });
}

void CreateBlockDebrisMeshes(CaveEffects& effects, IRenderDevice* device, const SingleBlockMesher& mesher)
{
    if (device == nullptr || !mesher) return;
    effects.sparkMesh = device->CreateMesh(mesher(blocks::kLimestoneBricksSlab));
    effects.sparkInstances.reserve(kSparkInstancesReserved);
}

void DrawFallingStalactites(const CaveEffects& effects, IRenderDevice* device, const EffectModelFinder& findModel,
                            World& world, bool shadowPass)
{
    if (device == nullptr || effects.columns.empty()) return;
    for (const FallingStalactite& column : effects.columns) {
        const Vector3 at{column.x, column.y, column.z};
        // The shadow pass leaves the model light alone, both here and at the reset after the loop.
        if (!shadowPass)
            device->SetModelLight(static_cast<float>(world.BlockLightAt(at)) / 15.0f,
                                  static_cast<float>(world.SkyLightAt(at)) / 15.0f);
        const std::size_t n = column.blocks.size();
        for (std::size_t i = 0; i < n; ++i) {
            const BlockId id = column.blocks[i];
            // Also guards the array index below, which is valid only for stalactite ids.
            if (!IsStalactiteBlock(id)) continue;
            const EffectModel* model = FindModel(findModel, effects.stalactiteModels[id - blocks::kStalactiteStone]);
            if (model == nullptr) continue;
            // The list runs from the top down, so the first of three blocks is drawn 2 above the
            // column's height and the last exactly at it.
            const float y = column.y + static_cast<float>(n - 1 - i);
            device->DrawModel(model->mesh,
                              MultiplyMatrix4(ModelToBlocks(*model, 0.0f), TranslationMatrix4({column.x, y, column.z})),
                              model->paletteSlot);
        }
    }
    // Puts back the light that later models expect, no block light and full sky light; DrawFlares
    // does the same.
    if (!shadowPass) device->SetModelLight(0.0f, 1.0f);
}

void DrawFlares(CaveEffects& effects, IRenderDevice* device, const EffectModelFinder& findModel, const World& world,
                const Vector3& camera, const SingleBlockMesher& mesher)
{
    if (device == nullptr) return;
    const EffectModel* flare = FindModel(findModel, effects.flareModel);
    if (flare != nullptr && !effects.flares.empty()) {
        for (const CaveFlare& f : effects.flares) {
            device->SetModelLight(1.0f, static_cast<float>(world.SkyLightAt(f.position)) / 15.0f);
            // Both turns come after centring and before the move to the flare's position, so it
            // tumbles about its own middle. The different rates keep the two axes out of step.
            Matrix4 transform = MultiplyMatrix4(ModelToBlocks(*flare, -1.5f), MakeRotationX(f.spin));
            transform = MultiplyMatrix4(transform, RotationYMatrix4(0.7f * f.spin));
            transform = MultiplyMatrix4(transform, TranslationMatrix4(f.position));
            device->DrawModel(flare->mesh, transform, flare->paletteSlot);
        }
        device->SetModelLight(0.0f, 1.0f);
    }
    if (effects.sparks.empty()) return;
    // Creates the spark mesh on first use. If that yields nothing, the index count stays 0, the
    // check before the draw call returns, and the next call with sparks tries again.
    if (effects.sparkMesh.indexCount == 0) CreateBlockDebrisMeshes(effects, device, mesher);
    effects.sparkInstances.clear();
    for (const FlareSpark& spark : effects.sparks) {
        const Vector3 d = spark.position - camera;
        if (d.x * d.x + d.y * d.y + d.z * d.z > kSparkDrawDistanceSquared) continue;
        // Sparks shrink in their last half second: 0.11 blocks with 0.5 s or more left, 0.08 at
        // 0.25 s, and towards 0.05 at the end.
        const float size = std::min(2.0f * spark.life, 1.0f) * 0.06f + 0.05f;
        // A negative fourth value below -64 marks the instance as emissive.
        effects.sparkInstances.push_back({spark.position.x - size / 2.0f, spark.position.y - size / 2.0f,
                                          spark.position.z - size / 2.0f, -(size + 64.0f)});
    }
    if (effects.sparkInstances.empty() || effects.sparkMesh.indexCount == 0) return;
    device->DrawInstanced(effects.sparkMesh, effects.sparkInstances.data(),
                          static_cast<std::uint32_t>(effects.sparkInstances.size()), 0.0f);
}
