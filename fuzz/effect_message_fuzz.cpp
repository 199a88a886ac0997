// Input: a run of type-46 effect messages as other players send them, 53 bytes each. What
// the reader keeps is within its bounds (kind 0..3, a spell id, finite values, power 0..1),
// and replaying every kept effect on the remote spell system, then stepping it over stone
// ground with creatures about, never crashes, never breaks a block and stays within the
// system's caps: a crafted message costs no more than a real one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "content/spell_names.h"
#include "scene/spell_fixture.h"
#include "scene/spells/remote_spells.h"
#include "session/play/combat/effect_message.h"

namespace {

constexpr int kMaxMessages = 8;
constexpr int kStepsAfter = 30;

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckWithinCaps(const SpellEffectSystem& system)
{
    Check(system.particles.size() <= kSpellParticleCap);
    Check(system.whirlParticles.size() <= kWhirlParticleCap);
    Check(system.projectiles.size() <= kSpellProjectileCap);
    Check(system.flashes.size() <= kEffectFlashCap);
    Check(system.groundMarks.size() <= kGroundMarkCap);
    Check(system.arcs.size() <= kLightningArcCap);
    Check(system.zones.size() <= kSpellZoneCap);
    Check(system.graveHands.size() <= kGraveHandCap);
    Check(system.pendingHits.size() <= kSpellHitReserve);
    Check(system.blasts.empty());
}

// The ground is built once: the remote system never changes a block, which every run checks.
World& Ground()
{
    static World* const world = [] {
        auto* built = new World();
        spell_testing::AddStoneGround(*built);
        return built;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    World& world = Ground();
    spell_testing::BallCreatures creatures;
    for (int i = 0; i < 12; ++i) creatures.Add({static_cast<float>(i % 4) * 2.0f - 4.0f, 61.5f, static_cast<float>(i / 4)});
    SpellEffectSystem remote;
    spell_testing::Prepare(remote, true);

    std::span<const std::uint8_t> input(data, size);
    for (int count = 0; count < kMaxMessages && !input.empty(); ++count) {
        const std::span<const std::uint8_t> bytes = input.first(std::min(input.size(), kEffectMessageBytes));
        input = input.subspan(bytes.size());
        const std::optional<EffectMessage> message = DecodeEffectMessage(bytes);
        if (!message) continue;
        Check(bytes.size() == kEffectMessageBytes);
        Check(static_cast<std::uint8_t>(message->kind) <= kLastEffectKind && message->spell <= game::kLastSpell);
        Check(Finite(message->first) && Finite(message->second) && Finite(message->third));
        Check(message->power >= 0.0f && message->power <= 1.0f && std::isfinite(message->parameter));
        const RemoteSpellEffect effect{static_cast<std::uint8_t>(message->kind), message->spell, message->first,
                                       message->second, message->third, message->power, message->parameter};
        ReplayRemoteEffect(remote, effect, &world, &creatures);
        CheckWithinCaps(remote);
        spell_testing::Steps(remote, 2, &world, &creatures);
    }
    for (int step = 0; step < kStepsAfter; ++step) {
        spell_testing::Steps(remote, 1, &world, &creatures);
        CheckWithinCaps(remote);
    }
    for (std::int32_t x = -8; x <= 8; ++x) Check(world.GetBlock(x, 59, 0) == blocks::kStone);
    return 0;
}
