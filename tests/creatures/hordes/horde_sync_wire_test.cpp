/*
 * Pins the byte layout of a horde snapshot and the one-byte forms of health, yaw and scale. A
 * hand-filled record is encoded, compared with literal bytes and decoded again, so an encoder and
 * decoder that changed together would still fail. The list test cuts the tail off an encoded list,
 * and the last test feeds the byte conversions their edge values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "creatures/hordes/horde_sync.h"

namespace creatures {
namespace {

TEST(HordeSyncWire, ARecordIsTwentySixLittleEndianBytesInFieldOrder)
{
    HordeUnitSnapshot record;
    record.id = static_cast<std::int32_t>(0x80030005u);
    record.species = 0x1234;
    record.level = 300;
    record.variant = 2;
    record.flags = kHordeSnapMoving | kHordeSnapParried;
    record.health = 128;
    record.yaw = 64;
    record.scale = 56;
    record.rank = 4;
    record.position = {1.0f, -2.5f, 1024.25f};

    const HordeSnapshotBytes bytes = EncodeHordeSnapshot(record);

    // Written out by hand: 300 is 0x012C, so its bytes are 0x2C, 0x01, and 9 is the two flags
    // combined. Three 4-byte floats follow these 14 bytes, which makes 26.
    const std::uint8_t head[14] = {0x05, 0x00, 0x03, 0x80, 0x34, 0x12, 0x2C, 0x01, 2, 9, 128, 64, 56, 4};
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(bytes[i], head[i]) << i;
    // 1.0f is 0x3F800000.
    EXPECT_EQ(bytes[14], 0x00);
    EXPECT_EQ(bytes[17], 0x3F);

    const HordeUnitSnapshot back = DecodeHordeSnapshot(bytes);
    EXPECT_EQ(back.id, record.id);
    EXPECT_EQ(back.level, 300);
    EXPECT_EQ(back.flags, record.flags);
    EXPECT_FLOAT_EQ(back.position.y, -2.5f);
    EXPECT_FLOAT_EQ(back.position.z, 1024.25f);
}

TEST(HordeSyncWire, AListReadsBackWholeRecordsOnly)
{
    std::vector<HordeUnitSnapshot> records(3);
    for (std::size_t i = 0; i < records.size(); ++i) records[i].id = -static_cast<std::int32_t>(i + 1);
    std::vector<std::uint8_t> bytes = EncodeHordeSnapshots(records);
    ASSERT_EQ(bytes.size(), 3 * kHordeSnapshotBytes);
    bytes.resize(bytes.size() - 1);  // a cut-off last record

    const std::vector<HordeUnitSnapshot> back = DecodeHordeSnapshots(bytes);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].id, -2);
}

TEST(HordeSyncWire, ByteFormsOfHealthFacingAndSize)
{
    struct Health {
        float health, maximum;
        std::uint8_t byte;
    };
    // Half health is 127.5 and reads 127, so the fraction is dropped.
    const Health health[] = {
        {30.0f, 30.0f, 255}, {15.0f, 30.0f, 127}, {0.01f, 30.0f, 1},  // almost dead still reads 1, never 0
        {0.0f, 30.0f, 1},    {5.0f, 0.0f, 255},   {std::numeric_limits<float>::quiet_NaN(), 30.0f, 1},
        {60.0f, 30.0f, 255},
    };
    for (const Health& h : health) EXPECT_EQ(HordeHealthByte(h.health, h.maximum), h.byte) << h.health;

    const float pi = 3.14159265f;
    struct Yaw {
        float yaw;
        std::uint8_t byte;
    };
    // Angles wrap to one turn of 256 steps: minus a quarter turn is 192, and just under a full
    // turn stays 255 instead of rounding over to 0.
    const Yaw yaws[] = {{0.0f, 0}, {pi, 128}, {-pi * 0.5f, 192}, {4.0f * pi + pi * 0.5f, 64}, {2.0f * pi - 0.01f, 255}};
    for (const Yaw& y : yaws) EXPECT_EQ(HordeYawByte(y.yaw), y.byte) << y.yaw;

    // Fifty steps per 1.0, held within 1 to 255: 9.0 would be 450.
    EXPECT_EQ(HordeScaleByte(1.0f), 50);
    EXPECT_EQ(HordeScaleByte(1.12f), 56);
    EXPECT_EQ(HordeScaleByte(0.001f), 1);
    EXPECT_EQ(HordeScaleByte(9.0f), 255);
}

}  // namespace
}  // namespace creatures
