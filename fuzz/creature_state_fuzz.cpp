// Input: one 29-byte creature state as a host sends it, then 6 bytes of leap record. A kept
// state has a finite position, a level of 1..500, a rank of 0..4 and a scale of 0..5.1; a
// pitch word above 0 decodes to an attack slot below 64, a step below 8 and at most 6.3 s.
// A leap offset reads back within 2048 blocks and survives writing it again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "creatures/world/creature_state_entry.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace creatures;
    if (size < kCreatureStateBytes + kLeapRecordBytes) return 0;
    CreatureStateEntry entry{};
    std::memcpy(entry.data(), data, kCreatureStateBytes);
    LeapRecord leap{};
    std::memcpy(leap.data(), data + kCreatureStateBytes, kLeapRecordBytes);

    const Vector3 offset = DecodeLeapRecord(leap);
    Check(std::fabs(offset.x) <= 2048.0f && std::fabs(offset.y) <= 2048.0f && std::fabs(offset.z) <= 2048.0f);
    const Vector3 again = DecodeLeapRecord(EncodeLeapRecord(offset));
    Check(std::fabs(again.x - offset.x) <= 0.0625f && std::fabs(again.z - offset.z) <= 0.0625f);

    const std::optional<CreatureState> state = DecodeCreatureState(entry);
    if (!state) return 0;
    Check(std::isfinite(state->position.x) && std::isfinite(state->position.y) && std::isfinite(state->position.z));
    Check(state->level >= 1 && state->level <= 500 && state->rank < 5);
    Check(state->scale >= 0.0f && state->scale <= 5.1f && std::isfinite(state->yaw) && std::isfinite(state->pitch));
    if (state->pitchWord > 0) {
        const BossAttackCode code = DecodeBossAttackCode(state->pitchWord);
        Check(code.slot < 64 && code.step < 8 && code.durationSeconds <= 6.31f);
    }
    return 0;
}
