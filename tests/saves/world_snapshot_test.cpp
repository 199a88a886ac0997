/*
 * Checks the byte format that carries a host's world to another player: BuildWorldSnapshot packs
 * it and ApplyWorldSnapshot unpacks it into a ReceivedWorld. MakeHostWorld supplies a varied world
 * for the round trip and for the damage tests, while Pack assembles a snapshot by hand around
 * chosen texts. Damage tests patch bytes directly; calling Reseal afterwards renews the checksum,
 * so the change reaches the checks behind it. A refused snapshot must leave the receiver's data as
 * it was. The last two tests cover the character block that can follow the world and the grant for
 * a new player.
 */
#include "saves/world_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

#include "content/item_registry.h"
#include "core/hash.h"
#include "saves/region_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the lowest byte first, whatever the machine's own order: 0x41000000 becomes 00 00 00 41.
// The four bytes must already exist, since the vector is not grown.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
std::uint32_t GetU32(const Bytes& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // The cast comes before the shift because a byte would otherwise be promoted to a signed int,
    // and 0x80 or more shifted by 24 does not fit in one.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}
// The last four bytes hold the FNV-1a sum of everything before them. Call this after the final
// change to the bytes, or the snapshot is refused for its sum before any other check sees the
// change. It needs at least four bytes.
void Reseal(Bytes& bytes) { PutU32(bytes, bytes.size() - 4, Fnv1a32(bytes.data(), bytes.size() - 4)); }

// A small world of content: a chest piece (2 wide) and one loose item, and two crops.
struct Content {
    game::ItemRegistry registry;
    std::uint16_t chest = game::kNoItem;
    std::uint16_t apple = game::kNoItem;

    Content()
    {
        std::string message;
        game::ItemDefinition chestItem;
        chestItem.id = "cofre_roble";
        chest = registry.Register(std::move(chestItem), message);
        game::ItemDefinition appleItem;
        appleItem.id = "manzana";
        apple = registry.Register(std::move(appleItem), message);
    }

    // The returned function captures this, so the Content must outlive it. Only the chest has a
    // footprint; the apple is refused as a placed piece. The 2 by 1 by 1 size has to agree with
    // the piece in MakeHostWorld, because SamePieces compares the sizes.
    FurnitureFootprint Footprint() const
    {
        return [this](std::uint16_t item, PlacedFurniture& piece) {
            if (item != chest) return false;
            piece.width = 2;
            piece.depth = 1;
            piece.height = 1;
            return true;
        };
    }
};

// Must stay the inverse of kCropIndexes below: a snapshot stores crops by name, so index 1 goes
// out as "zanahoria" and has to come back as 1. An unknown index gives an empty name, an unknown
// name gives -1.
const CropNameLookup kCropNames = [](std::uint16_t index) -> std::string_view {
    return index == 0 ? "trigo" : index == 1 ? "zanahoria" : "";
};
const CropIndexLookup kCropIndexes = [](std::string_view id) -> std::int32_t {
    return id == "trigo" ? 0 : id == "zanahoria" ? 1 : -1;
};

struct HostWorld {
    EditLists edits;
    FurnitureStore furniture;
    CropRecords crops;
    // Both keys use the upper 32 bits, so a key cut to 32 bits would show. Together they take 16
    // bytes, a size the "key count past the end" case relies on to find the count.
    std::vector<std::uint64_t> keys = {0x0000000500000007ull, 0xFFFFFFFF80000000ull};
};

HostWorld MakeHostWorld(const Content& content)
{
    HostWorld host;
    // Column x indices -1 and -16 lie in region -1, -17 in region -2.
    RecordBlockEdit(host.edits, -1, 70, 3, 6);
    // Block x -512 is exactly the start of column -16, the lowest column of region -1, so it
    // shares region (-1, 0) with the edit above.
    RecordBlockEdit(host.edits, -16 * 32, -400, 40, 7);
    // Block x is -513, one step lower. Rounding down gives column -17 and region -2, while
    // division towards zero would give column -16 and the wrong region. With z at -1 this is
    // region (-2, -1).
    RecordBlockEdit(host.edits, -17 * 32 + 31, 300, -1, 24);
    RecordBlockEdit(host.edits, 15 * 32, 0, 0, 8);
    // Block x 517 is column 16, the first of region 1, and z 1536 is column 48, the first of
    // region 3. The next edit differs only in height, so this column carries two edits.
    RecordBlockEdit(host.edits, 16 * 32 + 5, 12, 16 * 32 * 3, 25);
    RecordBlockEdit(host.edits, 16 * 32 + 5, 13, 16 * 32 * 3, 25);
    // Indexing alone creates the entry. Column 40 lies in region 2, so if it were sent the
    // snapshot would have a fifth region.
    host.edits[ColumnKey(40, 40)];  // an empty list is not sent

    PlacedFurniture piece;
    piece.x = -3;
    piece.y = 64;
    piece.z = 9;
    piece.item = content.chest;
    piece.facing = 1;
    piece.width = 2;
    // An EXPECT and not an ASSERT, because ASSERT returns without a value and this function
    // returns a HostWorld.
    EXPECT_TRUE(AddPlacedFurniture(host.furniture, piece));
    game::ItemStack apples;
    apples.item = content.apple;
    apples.count = 5;
    // The contents are stored under the position of the piece itself, the same -3, 64, 9 as above.
    host.furniture.containers[MakeBlockPosKey(-3, 64, 9)] = {apples};
    // Index 1 is "zanahoria". The growth values 12.5 and 0 are exact in binary, so the round trip
    // can be compared with plain equality.
    host.crops[MakeBlockPosKey(10, 65, -20)] = {1, 12.5f, 1700000000};
    host.crops[MakeBlockPosKey(-10, 65, 20)] = {0, 0.0f, 1700000100};
    return host;
}

// The default hour 7.5 is also exact in binary, which lets the tests compare the received clock
// without a tolerance.
Bytes BuildFrom(const Content& content, const HostWorld& host, float hour = 7.5f)
{
    return BuildWorldSnapshot(hour, 12, host.edits, host.furniture, content.registry, host.crops, kCropNames, &host.keys);
}

// A snapshot without regions made of the given parts.
Bytes Pack(const std::string& furnitureText, const std::string& cropsText)
{
    // The header is 20 bytes: magic at 0, version 2 at 4, hour at 8, day at 12 and region count at
    // 16. Growing it with zeros gives day 0 and no regions.
    Bytes out = {'V', 'O', 'W', 'T', 2, 0, 0, 0};
    out.resize(20, 0);
    PutU32(out, 8, 0x41000000u);  // 8.0
    // A text is stored as its length in four bytes followed by its characters, with no terminator.
    const auto add = [&](const std::string& text) {
        out.resize(out.size() + 4);
        PutU32(out, out.size() - 4, static_cast<std::uint32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    };
    add(furnitureText);
    add(cropsText);
    // Eight zero bytes: four for a key count of zero and four for the checksum, which Reseal then
    // fills in.
    out.resize(out.size() + 8, 0);
    Reseal(out);
    return out;
}

bool SamePieces(const FurnitureStore& a, const FurnitureStore& b)
{
    // With equal sizes, finding each piece of a in b is enough; without this check, extra pieces
    // in b would go unnoticed. Contents of containers are not compared here, so the round trip
    // test looks at the chest itself.
    if (a.pieces.pieces.size() != b.pieces.pieces.size()) return false;
    for (const auto& [key, piece] : a.pieces.pieces) {
        auto found = b.pieces.pieces.find(key);
        if (found == b.pieces.pieces.end()) return false;
        const PlacedFurniture& other = found->second;
        if (piece.x != other.x || piece.y != other.y || piece.z != other.z || piece.item != other.item ||
            piece.facing != other.facing || piece.width != other.width || piece.depth != other.depth ||
            piece.height != other.height || piece.open != other.open)
            return false;
    }
    return a.pieces.pieceCells == b.pieces.pieceCells;
}

TEST(WorldSnapshot, BuildThenApplyGivesEqualEditsFurnitureCropsKeysAndClock)
{
    const Content content;
    const HostWorld host = MakeHostWorld(content);
    const Bytes snapshot = BuildFrom(content, host);
    EXPECT_EQ(GetU32(snapshot, 16), 4u) << "regions (-1, 0), (-2, -1), (0, 0) and (1, 3)";

    ReceivedWorld received;
    std::vector<std::string> problems;
    std::string error;
    ASSERT_TRUE(ApplyWorldSnapshot(snapshot, content.registry, content.Footprint(), kCropIndexes, received, problems,
                                   error))
        << error;
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(received.clockHour, 7.5f);
    EXPECT_EQ(received.clockDay, 12u);
    EXPECT_EQ(received.oldWorldKeys, host.keys);

    EditLists sent = host.edits;
    // The empty list is the one difference allowed between what the host holds and what arrives.
    sent.erase(ColumnKey(40, 40));
    EXPECT_EQ(received.editLists, sent);
    EXPECT_TRUE(SamePieces(received.furnitureStore, host.furniture));
    const auto chest = received.furnitureStore.containers.find(MakeBlockPosKey(-3, 64, 9));
    // The two ASSERTs stop the test before the iterator or the first slot is used when the chest
    // is missing or empty.
    ASSERT_NE(chest, received.furnitureStore.containers.end());
    ASSERT_FALSE(chest->second.empty());
    EXPECT_EQ(chest->second[0].item, content.apple);
    EXPECT_EQ(chest->second[0].count, 5);
    ASSERT_EQ(received.cropMap.size(), host.crops.size());
    for (const auto& [key, crop] : host.crops) {
        // Equal sizes were asserted above, so finding every host key here proves that the two maps
        // hold the same keys. A missing key makes at() throw, which fails the test.
        const CropRecord& back = received.cropMap.at(key);
        EXPECT_EQ(back.crop, crop.crop);
        EXPECT_EQ(back.growth, crop.growth);
        EXPECT_EQ(back.lastUpdate, crop.lastUpdate);
    }
}

TEST(WorldSnapshot, EmptyWorldGivesTheSmallestValidSnapshot)
{
    const Content content;
    const Bytes snapshot = BuildWorldSnapshot(0.0f, 0, EditLists {}, FurnitureStore {}, content.registry,
                                              CropRecords {}, kCropNames, nullptr);
    const std::string furnitureText = SaveFurnitureJson(FurnitureStore {}, content.registry, nullptr);
    const std::string cropsText = SaveCropsJson(CropRecords {}, kCropNames);
    // Counted in order: header, furniture length and text, crops length and text, key count,
    // checksum. That is 40 bytes besides the two texts. A null key list is written as a count of
    // zero.
    EXPECT_EQ(snapshot.size(), 20 + 4 + furnitureText.size() + 4 + cropsText.size() + 4 + 4);
    EXPECT_EQ(GetU32(snapshot, 16), 0u);

    ReceivedWorld received;
    // An edit left from before: applying an empty world has to replace it, not merge with it.
    received.editLists[ColumnKey(1, 1)] = {5u << 8 | 3u};
    std::vector<std::string> problems;
    std::string error;
    ASSERT_TRUE(ApplyWorldSnapshot(snapshot, content.registry, content.Footprint(), kCropIndexes, received, problems,
                                   error))
        << error;
    EXPECT_TRUE(received.editLists.empty());
    EXPECT_TRUE(received.oldWorldKeys.empty());
    EXPECT_EQ(received.clockHour, 0.0f);
}

TEST(WorldSnapshot, DamagedOrForeignSnapshotsAreRefusedAndNothingIsHandedOver)
{
    const Content content;
    const HostWorld host = MakeHostWorld(content);
    const Bytes good = BuildFrom(content, host);
    // The first region follows the 20-byte header directly: x at 20, z at 24, length at 28 and its
    // image from 32. The cases below that write at offset 28 change that length.
    const std::size_t firstRegionX = 20;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::string error;
    };
    // The cases fix the order of the checks. A wrong magic is reported even with a stale sum, so
    // the header comes first; then the checksum, then the version, then the lengths and counts.
    // That is why the later cases call Reseal and the earlier ones do not. In the last case the
    // key count sits 24 bytes from the end: 4 of checksum, 16 of keys and its own 4.
    const std::vector<Case> cases = {
        {"a flipped byte in a region", [](Bytes& b) { b[60] ^= 0x01; }, "el mundo recibido llegó dañado (la suma no cuadra)"},
        {"a flipped day", [](Bytes& b) { b[13] ^= 0x40; }, "el mundo recibido llegó dañado (la suma no cuadra)"},
        {"the last byte cut", [](Bytes& b) { b.pop_back(); }, "el mundo recibido llegó dañado (la suma no cuadra)"},
        {"cut in the middle", [](Bytes& b) { b.resize(b.size() / 2); }, "el mundo recibido llegó dañado (la suma no cuadra)"},
        {"version 3", [](Bytes& b) { b[4] = 3; Reseal(b); }, "el mundo recibido es de otra versión (3)"},
        {"another magic", [](Bytes& b) { b[0] = 'X'; }, "el mundo recibido no tiene la cabecera esperada"},
        {"fewer than 32 bytes", [](Bytes& b) { b.resize(31); }, "el mundo recibido no tiene la cabecera esperada"},
        {"one byte more before the checksum", [](Bytes& b) { b.insert(b.end() - 4, 0); Reseal(b); },
         "el mundo recibido está cortado o le sobran bytes"},
        {"one region more than sent", [](Bytes& b) { PutU32(b, 16, GetU32(b, 16) + 1); Reseal(b); },
         "el mundo recibido está cortado o le sobran bytes"},
        {"four billion regions", [](Bytes& b) { PutU32(b, 16, 0xFFFFFFFFu); Reseal(b); },
         "el mundo recibido está cortado o le sobran bytes"},
        {"a region length past the end", [](Bytes& b) { PutU32(b, 28, 0xFFFFFFF0u); Reseal(b); },
         "el mundo recibido está cortado o le sobran bytes"},
        {"a key count past the end", [](Bytes& b) { PutU32(b, b.size() - 8 - 16, 0x7FFFFFFFu); Reseal(b); },
         "el mundo recibido está cortado o le sobran bytes"},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.damage(bad);
        ReceivedWorld received;
        // Marker values: if a refused snapshot had been partly handed over, the 99 or the single
        // key would be gone.
        received.clockDay = 99;
        received.oldWorldKeys = {1};
        std::vector<std::string> problems;
        std::string error;
        EXPECT_FALSE(ApplyWorldSnapshot(bad, content.registry, content.Footprint(), kCropIndexes, received, problems,
                                        error))
            << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(received.clockDay, 99u) << c.what;
        EXPECT_EQ(received.oldWorldKeys, (std::vector<std::uint64_t> {1})) << c.what;
        EXPECT_TRUE(received.editLists.empty()) << c.what;
    }

    // Every single changed byte before the checksum is caught.
    for (std::size_t at = 0; at + 4 < good.size(); ++at) {
        Bytes bad = good;
        // Exclusive or with a nonzero value always changes the byte. FNV-1a is certain to notice
        // one changed byte, because every later step of it maps different states to different
        // states.
        bad[at] ^= 0x20;
        ReceivedWorld received;
        std::vector<std::string> problems;
        std::string error;
        ASSERT_FALSE(ApplyWorldSnapshot(bad, content.registry, content.Footprint(), kCropIndexes, received, problems,
                                        error))
            << at;
        // Bytes 0 to 3 are the magic, which is checked before the sum and has its own error.
        if (at >= 4) {
            EXPECT_EQ(error, "el mundo recibido llegó dañado (la suma no cuadra)") << at;
        }
    }

    // A region image naming another region fails with the region reader's own line.
    Bytes moved = good;
    // Region coordinates are stored as unsigned words, so they are cast back to signed: 0xFFFFFFFF
    // means -1.
    const auto regionX = static_cast<std::int32_t>(GetU32(good, firstRegionX));
    const auto regionZ = static_cast<std::int32_t>(GetU32(good, firstRegionX + 4));
    const std::uint32_t length = GetU32(good, firstRegionX + 8);
    // Only the x in front of the image changes; the image still names its old region, and the new
    // sum lets the mismatch reach the region reader.
    PutU32(moved, firstRegionX, static_cast<std::uint32_t>(regionX + 5));
    Reseal(moved);
    EditLists scratch;
    std::string regionError;
    std::uint32_t ignored = 0;
    // Runs the region reader on the same image with the same wrong x to get its message, so the
    // expected error below follows any change in that wording. The image starts 12 bytes after the
    // region's x.
    ASSERT_FALSE(ReadRegionFile(std::span(good).subspan(firstRegionX + 12, length), regionX + 5, regionZ, scratch,
                                regionError, ignored));
    ReceivedWorld received;
    std::vector<std::string> problems;
    std::string error;
    EXPECT_FALSE(ApplyWorldSnapshot(moved, content.registry, content.Footprint(), kCropIndexes, received, problems, error));
    EXPECT_EQ(error, "región " + std::to_string(regionX + 5) + "," + std::to_string(regionZ) +
                         " del mundo recibido: " + regionError);
}

// Here the sum is right, so the reader has to cope with the altered content itself. Both results
// are accepted, but a success must give a valid hour and a refusal must give a reason and leave
// the receiver unchanged.
TEST(WorldSnapshot, EveryChangedByteWithAGoodChecksumAppliesSafelyOrNotAtAll)
{
    const Content content;
    const HostWorld host = MakeHostWorld(content);
    const Bytes good = BuildFrom(content, host);
    // Zero, the top bit alone and all bits set. Where the byte already has that value the snapshot
    // is unchanged and simply applies.
    const std::uint8_t values[] = {0x00, 0x80, 0xFF};
    for (std::size_t at = 0; at + 4 < good.size(); ++at) {
        for (std::uint8_t value : values) {
            Bytes changed = good;
            changed[at] = value;
            Reseal(changed);
            ReceivedWorld received;
            received.clockDay = 99;
            std::vector<std::string> problems;
            std::string error;
            if (ApplyWorldSnapshot(changed, content.registry, content.Footprint(), kCropIndexes, received, problems,
                                   error)) {
                // Written as two comparisons inside EXPECT_TRUE, so a NaN hour fails as well.
                EXPECT_TRUE(received.clockHour >= 0.0f && received.clockHour < 24.0f) << at;
            } else {
                EXPECT_FALSE(error.empty()) << at;
                EXPECT_EQ(received.clockDay, 99u) << at;
                EXPECT_TRUE(received.editLists.empty()) << at;
            }
        }
    }
}

TEST(WorldSnapshot, HourOutsideTheDayArrivesAsNoon)
{
    const Content content;
    // Valid hours run from 0 up to but not including 24, so 24.0 itself is outside. NaN is the
    // value that a check written as "below 0 or at least 24" would let through.
    const float hours[] = {24.0f, std::numeric_limits<float>::quiet_NaN(), -0.5f,
                           std::numeric_limits<float>::infinity()};
    for (float hour : hours) {
        const Bytes snapshot = BuildWorldSnapshot(hour, 3, EditLists {}, FurnitureStore {}, content.registry,
                                                  CropRecords {}, kCropNames, nullptr);
        ReceivedWorld received;
        std::vector<std::string> problems;
        std::string error;
        ASSERT_TRUE(ApplyWorldSnapshot(snapshot, content.registry, content.Footprint(), kCropIndexes, received,
                                       problems, error))
            << error;
        EXPECT_EQ(received.clockHour, 12.0f) << hour;
        // Only the hour is replaced; the day arrives as sent.
        EXPECT_EQ(received.clockDay, 3u);
    }
}

TEST(WorldSnapshot, BlocksThisVersionDoesNotKnowAreSkippedWithOneLinePerRegion)
{
    const Content content;
    HostWorld host;
    // The three blocks share column 0 and so one region, which is why a single line with the count
    // 2 is expected for 250 and 251. Block 3 is known and must survive beside them.
    RecordBlockEdit(host.edits, 1, 10, 1, 250);
    RecordBlockEdit(host.edits, 1, 11, 1, 251);
    RecordBlockEdit(host.edits, 1, 12, 1, 3);
    const Bytes snapshot = BuildFrom(content, host);
    ReceivedWorld received;
    std::vector<std::string> problems;
    std::string error;
    ASSERT_TRUE(ApplyWorldSnapshot(snapshot, content.registry, content.Footprint(), kCropIndexes, received, problems,
                                   error))
        << error;
    ASSERT_EQ(problems, (std::vector<std::string> {"Mundo recibido: 2 bloques que esta versión no conoce"}));
    BlockId id = 0;
    EXPECT_TRUE(FindEditInLists(received.editLists, 1, 12, 1, id));
    EXPECT_EQ(id, 3);
    // A skipped block leaves no edit behind, so the lookup finds nothing at its position.
    EXPECT_FALSE(FindEditInLists(received.editLists, 1, 10, 1, id));
}

TEST(WorldSnapshot, UnreadableFurnitureOrCropsTextFailsTheWhole)
{
    const Content content;
    const std::string furnitureText = SaveFurnitureJson(FurnitureStore {}, content.registry, nullptr);
    const std::string cropsText = SaveCropsJson(CropRecords {}, kCropNames);
    struct Case {
        Bytes snapshot;
        const char* source;
    };
    // Pack puts a correct frame and sum around the texts, so the broken text is the only fault.
    // The error must begin with the name of the text that failed.
    const Case cases[] = {{Pack("{ roto", cropsText), "muebles del anfitrión"}, {Pack(furnitureText, "[1,"), "cultivos del anfitrión"}};
    for (const Case& c : cases) {
        ReceivedWorld received;
        std::vector<std::string> problems;
        std::string error;
        EXPECT_FALSE(ApplyWorldSnapshot(c.snapshot, content.registry, content.Footprint(), kCropIndexes, received,
                                        problems, error));
        EXPECT_TRUE(error.starts_with(c.source)) << error;
        EXPECT_EQ(received.clockDay, 0u);
    }
    ReceivedWorld received;
    std::vector<std::string> problems;
    std::string error;
    // The same frame with both texts intact is accepted, which shows that the failures above came
    // from the texts and not from Pack.
    EXPECT_TRUE(ApplyWorldSnapshot(Pack(furnitureText, cropsText), content.registry, content.Footprint(), kCropIndexes,
                                   received, problems, error))
        << error;
    EXPECT_EQ(received.clockHour, 8.0f);
}

// The character block a keeping host puts after the world: cut off whole when its footer
// fits, refused (the bytes left as they came) when it does not.
TEST(WorldSnapshot, TheCharacterBlockIsCutOffOnlyWhenItsFooterFits)
{
    // Lays out world, character text, length with the lowest byte first, then four characters of
    // magic. The length is a separate argument so that a case can state a wrong one. Copying up to
    // magic + 4 leaves out the string's terminator.
    const auto withBlock = [](const std::string& world, const std::string& json, std::uint32_t length,
                              const char* magic) {
        Bytes bytes(world.begin(), world.end());
        bytes.insert(bytes.end(), json.begin(), json.end());
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        bytes.insert(bytes.end(), magic, magic + 4);
        return bytes;
    };
    struct Case {
        std::string name;
        Bytes received;
        bool cut;
        std::string world;
        std::string json;
    };
    const std::string hero = R"({"name":"Ana","level":4})";
    // The "length past the bytes" case has no world in front on purpose: with "VOWTmundo" there,
    // one extra byte would be taken from the world and the footer would still fit. A block may
    // fill the whole buffer or be empty, but the eight footer bytes must be present.
    const std::vector<Case> cases{
        {"a character", withBlock("VOWTmundo", hero, static_cast<std::uint32_t>(hero.size()), "VPJS"), true,
         "VOWTmundo", hero},
        {"an empty block", withBlock("VOWTmundo", "", 0, "VPJS"), true, "VOWTmundo", ""},
        {"the whole buffer is the block", withBlock("", hero, static_cast<std::uint32_t>(hero.size()), "VPJS"), true,
         "", hero},
        {"a length past the bytes", withBlock("", hero, static_cast<std::uint32_t>(hero.size() + 1), "VPJS"), false,
         "", ""},
        {"another magic", withBlock("VOWT", hero, static_cast<std::uint32_t>(hero.size()), "VPJX"), false, "", ""},
        {"shorter than a footer", Bytes{'V', 'P', 'J', 'S'}, false, "", ""},
    };
    for (const Case& c : cases) {
        Bytes bytes = c.received;
        // A starting value that no case expects as output. It tells an empty block, which sets the
        // text to "", from a refusal, which must not write to it.
        std::string json = "untouched";
        ASSERT_EQ(CutCharacterBlock(bytes, json), c.cut) << c.name;
        if (c.cut) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.world) << c.name;
            EXPECT_EQ(json, c.json) << c.name;
        } else {
            EXPECT_EQ(bytes, c.received) << c.name;
            EXPECT_EQ(json, "untouched") << c.name;
        }
    }
}

TEST(WorldSnapshot, ANewPlayersGrantGivesItsWalletWithinLimits)
{
    struct Case {
        std::string json;
        std::optional<std::uint64_t> coins;
    };
    // Zero and no value differ: a text marked as new but without a wallet grants 0 coins, while
    // one that is not a grant gives nothing. Amounts are limited from 0 to 1000000000000 and lose
    // their fraction: -20 gives 0, 12.9 gives 12 and 5e15 gives the upper limit. The last text is
    // well formed but 236 characters long with its bio, and it must give no grant.
    const std::vector<Case> cases{
        {R"({"nuevo": true, "wallet": 500})", 500},
        {R"({"nuevo":true,"wallet":-20})", 0},
        {R"({"nuevo":true,"wallet":12.9})", 12},
        {R"({"nuevo":true,"wallet":5e15})", 1000000000000ull},
        {R"({"nuevo":true})", 0},
        {R"({"name":"Ana","wallet":500})", std::nullopt},
        {R"(["nuevo", 500])", std::nullopt},
        {R"({"nuevo": true, "wallet": 500)", std::nullopt},
        {R"({"nuevo":true,"wallet":500,"bio":")" + std::string(200, 'a') + R"("})", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NewPlayerGrant(c.json), c.coins) << c.json;
}

}  // namespace
