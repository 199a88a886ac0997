// The wire form of the horde unit records.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/vector_math.h"
#include "creatures/hordes/horde_sync.h"

namespace creatures {

namespace {

// Appends little-endian values to a record, from its first byte on.
struct Writer {
    // Writes straight into the caller's array, which must outlive the writer. The calls for one
    // record must add up to its 26 bytes.
    HordeSnapshotBytes& out;
    std::size_t at = 0;

    void U8(std::uint8_t v) { out[at++] = v; }
    void U16(std::uint16_t v)
    {
        // Low byte first: 0x1234 is written as 0x34, 0x12. Shifting instead of copying memory
        // gives the same bytes whatever the machine's own byte order.
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void F32(float v)
    {
        std::uint32_t bits = 0;
        // Copies the exact bits, so every value, infinities and NaN included, passes unchanged.
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
};

// Reads them back in the same order.
struct Reader {
    std::span<const std::uint8_t, kHordeSnapshotBytes> in;
    std::size_t at = 0;

    std::uint8_t U8() { return in[at++]; }
    std::uint16_t U16()
    {
        // Read in its own statement because C++ does not fix which operand of `|` runs first, and
        // two U8 calls in one expression could swap the bytes.
        const std::uint16_t low = U8();
        return static_cast<std::uint16_t>(low | (U8() << 8));
    }
    std::uint32_t U32()
    {
        const std::uint32_t low = U16();
        // The cast comes before the shift: a 16-bit value of 0x8000 or more would otherwise be
        // shifted into the sign bit of an int.
        return low | (static_cast<std::uint32_t>(U16()) << 16);
    }
    float F32()
    {
        const std::uint32_t bits = U32();
        float v = 0.0f;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
};

}  // namespace

HordeSnapshotBytes EncodeHordeSnapshot(const HordeUnitSnapshot& record)
{
    HordeSnapshotBytes bytes{};
    Writer w{bytes};
    // The cast keeps the bits of a negative id: -2 travels as FE FF FF FF and is cast back when
    // decoded.
    w.U32(static_cast<std::uint32_t>(record.id));
    w.U16(record.species);
    w.U16(record.level);
    w.U8(record.variant);
    w.U8(record.flags);
    w.U8(record.health);
    w.U8(record.yaw);
    w.U8(record.scale);
    w.U8(record.rank);
    w.F32(record.position.x);
    w.F32(record.position.y);
    w.F32(record.position.z);
    return bytes;
}

HordeUnitSnapshot DecodeHordeSnapshot(std::span<const std::uint8_t, kHordeSnapshotBytes> bytes)
{
    Reader r{bytes};
    HordeUnitSnapshot record;
    // The reads must follow the order of EncodeHordeSnapshot exactly, as nothing in the bytes
    // marks a field. Values come out as sent; ApplySnapshot and MakeUnitFrom do the range checks.
    record.id = static_cast<std::int32_t>(r.U32());
    record.species = r.U16();
    record.level = r.U16();
    record.variant = r.U8();
    record.flags = r.U8();
    record.health = r.U8();
    record.yaw = r.U8();
    record.scale = r.U8();
    record.rank = r.U8();
    record.position.x = r.F32();
    record.position.y = r.F32();
    record.position.z = r.F32();
    return record;
}

std::vector<std::uint8_t> EncodeHordeSnapshots(std::span<const HordeUnitSnapshot> records)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kHordeSnapshotBytes);
    for (const HordeUnitSnapshot& record : records) {
        const HordeSnapshotBytes one = EncodeHordeSnapshot(record);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

std::vector<HordeUnitSnapshot> DecodeHordeSnapshots(std::span<const std::uint8_t> bytes)
{
    std::vector<HordeUnitSnapshot> records;
    records.reserve(bytes.size() / kHordeSnapshotBytes);
    // 60 bytes give records at 0 and 26, and the last 8 are dropped. The sum on the left avoids
    // subtracting from an unsigned size, which would wrap for input shorter than one record.
    for (std::size_t at = 0; at + kHordeSnapshotBytes <= bytes.size(); at += kHordeSnapshotBytes)
        records.push_back(DecodeHordeSnapshot(bytes.subspan(at).first<kHordeSnapshotBytes>()));
    return records;
}

std::uint8_t HordeHealthByte(float health, float maximum)
{
    // Written as a negation so that a NaN maximum also ends here, as full health.
    if (!(maximum > 0.0f)) return 255;
    const float share = 255.0f * health / maximum;
    if (!(share >= 1.0f)) return 1;  // almost dead (or not a number) still reads as alive
    // Truncates, so 50 of 200 gives 63.75 and is sent as 63. Health above the maximum is sent as
    // 255.
    return static_cast<std::uint8_t>(std::min(share, 255.0f));
}

std::uint8_t HordeYawByte(float yaw)
{
    const float turns = yaw / kTwoPi;
    // Taking off the floor brings any yaw, negative or beyond a full turn, into one turn: -π/2 is
    // -0.25 turns, which becomes 0.75 and is sent as 192.
    const float fraction = turns - std::floor(turns);
    // A tiny negative yaw can round to a fraction of 1, and the resulting 256 would not fit in a
    // byte.
    return static_cast<std::uint8_t>(std::min(255.0f, fraction * 256.0f));
}

std::uint8_t HordeScaleByte(float scale)
{
    // Sizes from 5.1 up all become 255, and the lower bound of 1 keeps a unit from arriving with
    // no size.
    return static_cast<std::uint8_t>(std::clamp(std::trunc(scale * 50.0f), 1.0f, 255.0f));
}

}  // namespace creatures
