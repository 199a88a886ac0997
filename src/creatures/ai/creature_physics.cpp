#include <algorithm>
#include <cmath>

#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_reactions.h"
#include "creatures/world/creature_world.h"
#include "core/log.h"
#include "world/block_ids.h"
#include "world/column_cursor.h"
#include "world/body_movement.h"
#include "world/particle_system.h"
#include "world/physics_probe.h"
#include "world/world.h"

// Lava burns and the pushing apart of overlapping ground creatures and players.
namespace creatures {
namespace {

constexpr float kBurnInterval = 0.5f;
constexpr float kAfterburnSeconds = 3.0f;
constexpr float kMaxPlayerPush = 3.0f;
constexpr float kPlayerMass = 0.9f;
// More than a player's push reach beyond a body's radius (0.3), so that rounding never skips
// a body the push would reach.
constexpr double kPlayerReachMargin = 1.0;
constexpr BlockId kBurnColourBlock = 242;

bool MagmaAt(ColumnCursor& cursor, const Vector3& p, float rise)
{
    return BlockAt(cursor, FloorToInt(p.x), FloorToInt(p.y + rise), FloorToInt(p.z)) == blocks::kMagma;
}

bool IsStunned(const Creature& creature) { return creature.stats.stunTimer > 0.0f; }

// Radius and height of the push box: the body or the scaled species box, the larger.
void PushBox(const Creature& creature, const game::CreatureSpecies& species, float& radius, float& height,
             float& mass)
{
    radius = std::max(creature.body.width, species.width * creature.scale) * 0.5f;
    height = std::max(creature.body.height, species.height * creature.scale);
    mass = (2.0f * radius) * (2.0f * radius) * height * (species.boss.present ? 10.0f : 1.0f);
}

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

void CapHorizontal(Vector3& v, float cap)
{
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    if (length > cap) {
        v.x *= cap / length;
        v.z *= cap / length;
    }
}

}  // namespace

bool CreatureWorld::BurnInLava(Creature& creature, const game::CreatureSpecies& species, const World& world, float dt)
{
    ColumnCursor cursor{world.blocks};
    const bool inLava = MagmaAt(cursor, creature.position, 0.1f) || MagmaAt(cursor, creature.position, 0.5f);
    if (!inLava && creature.burnLeft <= 0.0f) {
        creature.burnTimer = 0.0f;
        return false;
    }
    if (IsFireNative(species)) {
        creature.burnLeft = 0.0f;
        return false;
    }
    if (inLava) {
        if (creature.burnLeft <= 0.0f && IsPhysicsProbeOn()) {
            LogPrintf("SONDA física: %s arde en la lava (%.0f de %.0f de vida) en (%.1f, %.1f, %.1f)",
                      species.id.c_str(), creature.stats.health, creature.stats.maxHealth, creature.position.x,
                      creature.position.y, creature.position.z);
        }
        creature.burnLeft = kAfterburnSeconds;
    } else {
        creature.burnLeft -= dt;
    }
    creature.burnTimer -= dt;
    if (creature.burnTimer > 0.0f) return false;
    creature.burnTimer = kBurnInterval;

    // Bosses and one-off encounter creatures would melt in seconds at the ordinary share.
    const bool big = species.boss.present || (creature.oneOff != 0 && creature.ordinary == 0);
    const float share = big ? (inLava ? 0.015f : 0.004f) : (inLava ? 0.08f : 0.02f);
    const game::DamageResult result = game::TakeDamage(
        creature.stats, {share * creature.stats.maxHealth, creature.stats.level, game::DamageKind::kFire, 1.0f},
        Rules());
    ++physics.burnTicks;

    if (particles != nullptr) {
        const Vector3 at{creature.position.x, creature.position.y + std::max(0.4f, 0.5f * creature.body.height),
                         creature.position.z};
        particles->EmitBurst(at, kBurnColourBlock, inLava ? 6 : 2, 0.5f);
    }
    if (!result.killed) return false;
    if (IsPhysicsProbeOn()) LogPrintf("SONDA física: %s muere quemada", species.id.c_str());
    const Vector3 point{creature.position.x, creature.position.y + 0.2f, creature.position.z};
    creatures::ReactToHit(*this, creature.id, point, result.dealt, true, true);
    return true;
}

void CreatureWorld::PushApart(const World& world, const Vector3& localPlayer, float dt)
{
    playerPush = {};
    ++physics.pushPasses;
    if (dt <= 0.0f) return;

    pushBodies.clear();
    for (const std::uint32_t index : aiRan) {
        if (index >= creatures.size()) continue;
        const Creature& creature = creatures[index];
        const game::CreatureSpecies* species = SpeciesOf(creature);
        if (species == nullptr || creature.awake == 0 || creature.removed != 0 || creature.freeMover != 0 ||
            creature.mountedShooter != 0 || creature.leapState == 2 ||
            species->movementType != game::MovementType::kGround) {
            continue;
        }
        PushBody body;
        body.index = index;
        body.position = creature.position;
        PushBox(creature, *species, body.radius, body.height, body.mass);
        body.pinned = IsStunned(creature) ? 1 : 0;
        pushBodies.push_back(body);
    }
    std::sort(pushBodies.begin(), pushBodies.end(),
              [](const PushBody& a, const PushBody& b) { return a.position.x < b.position.x; });
    float largest = 0.0f;
    bool finiteX = true;
    for (const PushBody& body : pushBodies) {
        largest = std::max(largest, body.radius);
        finiteX = finiteX && std::isfinite(body.position.x);
    }

    // Sort and sweep: b lies after a in x, so only the bodies within a's reach are compared.
    for (std::size_t i = 0; i < pushBodies.size(); ++i) {
        PushBody& a = pushBodies[i];
        for (std::size_t j = i + 1; j < pushBodies.size(); ++j) {
            PushBody& b = pushBodies[j];
            const float dx = b.position.x - a.position.x;
            if (dx >= a.radius + largest) break;
            const float t = a.radius + b.radius;
            const float dz = b.position.z - a.position.z;
            if (std::fabs(dx) >= t || std::fabs(dz) >= t) continue;
            if (a.position.y >= b.position.y + b.height - 0.1f || b.position.y >= a.position.y + a.height - 0.1f) {
                continue;  // one stands on the other
            }
            if (a.pinned != 0 && b.pinned != 0) continue;
            const float distance = std::sqrt(dx * dx + dz * dz);
            if (distance >= t) continue;
            float nx = 0.0f;
            float nz = 0.0f;
            if (distance <= 0.001f) {
                // Bodies on the same spot part along a direction fixed by their indices.
                const std::uint32_t key = (a.index * 7919u + b.index * 104729u) % 628u;
                const float angle = static_cast<float>(key) * 0.01f;
                nx = std::cos(angle);
                nz = std::sin(angle);
            } else {
                nx = dx / distance;
                nz = dz / distance;
            }
            const float p = std::min((t - distance) * 6.0f, 3.0f) * dt;
            float shareA = b.mass / (a.mass + b.mass);
            float shareB = a.mass / (a.mass + b.mass);
            if (a.pinned != 0) {
                shareA = 0.0f;
                shareB = 1.0f;
            } else if (b.pinned != 0) {
                shareA = 1.0f;
                shareB = 0.0f;
            }
            a.push.x -= nx * p * shareA;
            a.push.z -= nz * p * shareA;
            b.push.x += nx * p * shareB;
            b.push.z += nz * p * shareB;
            ++physics.pushPairs;
        }
    }

    // A player reaches only the bodies whose x lies within the widest reach of his: the
    // bodies are sorted by x, so the others are skipped by two searches. Where a player's or
    // a body's x is not a number, every body is tested, as before the searches.
    // The bounds are worked out in double so that no rounding narrows them, however far out.
    const double playerReach = static_cast<double>(largest) + kPlayerReachMargin;
    auto pushByPlayer = [&](const Vector3& player, bool local) {
        auto first = pushBodies.begin();
        auto last = pushBodies.end();
        if (finiteX && std::isfinite(player.x)) {
            const double x = static_cast<double>(player.x);
            first = std::lower_bound(pushBodies.begin(), pushBodies.end(), x - playerReach,
                                     [](const PushBody& body, double bound) { return body.position.x < bound; });
            last = std::upper_bound(first, pushBodies.end(), x + playerReach,
                                    [](double bound, const PushBody& body) { return bound < body.position.x; });
        }
        for (auto reached = first; reached != last; ++reached) {
            PushBody& body = *reached;
            float nx = 0.0f;
            float nz = 0.0f;
            const float k = OverlapPush(player, body.position, body.radius, body.height, nx, nz);
            if (k <= 0.0f) continue;
            if (body.pinned == 0) {
                const float moved = k * dt * kPlayerMass / (body.mass + kPlayerMass);
                body.push.x += nx * moved;
                body.push.z += nz * moved;
            }
            if (local) {
                const float back = k * 0.5f * body.mass / (body.mass + kPlayerMass);
                playerPush.x -= nx * back;
                playerPush.z -= nz * back;
                ++physics.playerContacts;
            }
        }
    };
    pushByPlayer(localPlayer, true);
    for (const Vector3& remote : remotePlayers) pushByPlayer(remote, false);
    CapHorizontal(playerPush, kMaxPlayerPush);

    for (const PushBody& body : pushBodies) {
        if (body.pinned != 0 || (body.push.x == 0.0f && body.push.z == 0.0f)) continue;
        Vector3 push = body.push;
        CapHorizontal(push, 4.0f * dt);
        Creature& creature = creatures[body.index];
        // The free-box test spares the box's rim (0.05 at the sides, 0.1 at the feet); a push
        // into that rim would leave a free body overlapping a block, which the next body step
        // resolves by putting it back on the middle of its cell, again and again. The body's
        // own collision test keeps a free body out of blocks.
        ColumnCursor cursor{world.blocks};  // the three places tested lie within a step of each other
        const bool free = !TestBodyCollision(creature.body, creature.position, world, cursor);
        const auto fits = [&](const Vector3& p) {
            return BoxIsFree(cursor, p, creature.body.width, creature.body.height) &&
                   !(free && TestBodyCollision(creature.body, p, world, cursor));
        };
        Vector3 at = creature.position;
        const Vector3 movedX{at.x + push.x, at.y, at.z};
        if (fits(movedX)) at = movedX;
        const Vector3 movedZ{at.x, at.y, at.z + push.z};
        if (fits(movedZ)) at = movedZ;
        creature.position = at;
        creature.body.position = at;
    }
}

void CreatureWorld::PushPlayerAsGuest(const Vector3& localPlayer)
{
    playerPush = {};
    ++physics.pushPasses;
    for (const Creature& creature : creatures) {
        const game::CreatureSpecies* species = SpeciesOf(creature);
        if (species == nullptr || creature.awake == 0 || creature.removed != 0 || creature.stats.IsDead() ||
            creature.freeMover != 0 || creature.body.onGround == 0 ||
            species->movementType != game::MovementType::kGround) {
            continue;
        }
        float radius = 0.0f;
        float height = 0.0f;
        float mass = 0.0f;
        PushBox(creature, *species, radius, height, mass);
        float nx = 0.0f;
        float nz = 0.0f;
        const float k = OverlapPush(localPlayer, creature.position, radius, height, nx, nz);
        if (k <= 0.0f) continue;
        const float back = k * 0.5f * mass / (mass + kPlayerMass);
        playerPush.x -= nx * back;
        playerPush.z -= nz * back;
        ++physics.playerContacts;
    }
    CapHorizontal(playerPush, kMaxPlayerPush);
}

void CreatureWorld::LogPhysicsProbe(float dt)
{
    if (!IsPhysicsProbeOn()) return;
    physics.probeElapsed += dt;
    if (physics.probeElapsed < 1.0f) return;
    const float seconds = physics.probeElapsed;
    const float passes = static_cast<float>(std::max(physics.pushPasses, 1u));
    const float pushed = HorizontalLength(playerPush);
    if (joinedClient != 0) {
        LogPrintf("SONDA física: (invitado) te tocan %.1f criaturas de media; ahora te empujan %.2f b/s",
                  static_cast<float>(physics.playerContacts) / passes, pushed);
    } else {
        LogPrintf("SONDA física: %.0f pares se apartan/s (%.1f por paso; %u cuerpos de %u despiertas), %.0f con "
                  "jugadores/s, te empujan %.2f b/s; saltos cortados %u, sin ver el destino %u; lava: la evitan %u "
                  "veces, %u quemaduras",
                  static_cast<float>(physics.pushPairs) / seconds, static_cast<float>(physics.pushPairs) / passes,
                  static_cast<unsigned>(pushBodies.size()), static_cast<unsigned>(std::max(aiCount, 0)),
                  static_cast<float>(physics.playerContacts) / seconds, pushed, physics.cutLeaps,
                  physics.blindLeaps, physics.magmaRefusals, physics.burnTicks);
    }
    physics = {};
}

}  // namespace creatures
