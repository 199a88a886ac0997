/*
 * Tests ParseModelPack on packs built byte by byte. Model makes a body that starts with the vox
 * magic, and Pack wraps named parts in the pack format without checking anything, so the same
 * helper yields valid packs and broken ones. Valid packs must read back in full; a broken one must
 * be refused without touching the caller's name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/bulk_model_pack.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Model(std::size_t size)
{
    Bytes model(size, 7);
    const char magic[4] = {'V', 'O', 'X', ' '};
    // The second bound keeps models shorter than the magic from being written past their end.
    for (std::size_t i = 0; i < 4 && i < size; ++i) model[i] = static_cast<std::uint8_t>(magic[i]);
    return model;
}

struct Part {
    std::string name;
    Bytes model;
};

// The layout is VOSK, a version byte, the name with a length byte before it, and the part count;
// each part then has a length byte, its name, a 4-byte size and the model. Names and the count
// must stay below 256 to fit their byte.
Bytes Pack(const std::string& name, const std::vector<Part>& parts)
{
    Bytes out{'V', 'O', 'S', 'K', 1, static_cast<std::uint8_t>(name.size())};
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(static_cast<std::uint8_t>(parts.size()));
    for (const Part& part : parts) {
        out.push_back(static_cast<std::uint8_t>(part.name.size()));
        out.insert(out.end(), part.name.begin(), part.name.end());
        const auto length = static_cast<std::uint32_t>(part.model.size());
        // Writes the size lowest byte first: 40 becomes 40, 0, 0, 0.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        out.insert(out.end(), part.model.begin(), part.model.end());
    }
    return out;
}

TEST(ModelPack, AValidPackReadsBackItsNameAndParts)
{
    // The second part has exactly the largest size allowed, so the limit itself must be accepted.
    const Bytes pack = Pack("capa_roja", {{"cabeza", Model(40)}, {"torso_2", Model(kModelPartMaxBytes)}});
    ModelPack out;
    ASSERT_TRUE(ParseModelPack(pack, out));
    EXPECT_EQ(out.name, "capa_roja");
    ASSERT_EQ(out.parts.size(), 2u);
    EXPECT_EQ(out.parts[0].name, "cabeza");
    EXPECT_EQ(out.parts[0].model, Model(40));
    EXPECT_EQ(out.parts[1].name, "torso_2");
    EXPECT_EQ(out.parts[1].model.size(), kModelPartMaxBytes);

    ModelPack empty;
    // A pack without parts is valid; an empty name, refused below, is not.
    ASSERT_TRUE(ParseModelPack(Pack("x", {}), empty));
    EXPECT_EQ(empty.name, "x");
    EXPECT_TRUE(empty.parts.empty());
}

// Every way a peer's pack can break the format is refused, and the refused pack leaves the
// caller's record as it was.
TEST(ModelPack, ABrokenPackIsRefusedWhole)
{
    const Part good{"brazo", Model(16)};
    struct Case {
        std::string name;
        Bytes bytes;
    };
    // The bodies of 7 bytes and of one byte too many still begin with the right magic, so their
    // size alone is at fault.
    std::vector<Case> cases{
        {"second part repeats the first name", Pack("p", {good, {"brazo", Model(20)}})},
        {"part name in capitals", Pack("p", {{"Brazo", Model(16)}})},
        {"pack name with a space", Pack("mi pack", {good})},
        {"part of 7 bytes", Pack("p", {{"brazo", Model(7)}})},
        {"part over 48 KiB", Pack("p", {{"brazo", Model(kModelPartMaxBytes + 1)}})},
        {"part not a vox model", Pack("p", {{"brazo", Bytes(16, 'V')}})},
        {"nine parts", Pack("p", std::vector<Part>(9, good))},
        {"part name of 25 characters", Pack("p", {{std::string(25, 'a'), Model(16)}})},
        {"empty pack name", Pack("", {good})},
        {"no bytes at all", {}},
    };
    Bytes trailing = Pack("p", {good});
    trailing.push_back(0);
    cases.push_back({"a byte after the last part", trailing});
    Bytes cut = Pack("p", {good});
    cut.pop_back();
    cases.push_back({"the last part cut short", cut});
    Bytes version = Pack("p", {good});
    // Byte 4 is the version, right after the four bytes of the magic.
    version[4] = 2;
    cases.push_back({"version 2", version});
    Bytes magic = Pack("p", {good});
    magic[0] = 'W';
    cases.push_back({"another magic", magic});
    // Each part is within its own limit, but two of 48 KiB already fill 96 KiB, and the headers
    // and names add 20 bytes.
    Bytes oversized = Pack("p", {{"a", Model(kModelPartMaxBytes)}, {"b", Model(kModelPartMaxBytes)}});
    cases.push_back({"above 96 KiB", oversized});

    for (const Case& c : cases) {
        ModelPack out;
        // A marker that shows whether a refused parse wrote to the record.
        out.name = "kept";
        EXPECT_FALSE(ParseModelPack(c.bytes, out)) << c.name;
        EXPECT_EQ(out.name, "kept") << c.name;
    }
}

}  // namespace
