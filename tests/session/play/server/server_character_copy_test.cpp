/*
 * Tests how an uploaded character is stored with a save count that the server keeps itself.
 * StoreServerCharacterCopy reads the count from the kept copy, drops the one in the upload and
 * writes the new one as the first member. The tests write real files in temporary folders and
 * parse the result again. They also cover signatures and the cases in which nothing may be
 * written.
 */
#include "session/play/server/server_character_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/json_document.h"
#include "core/json_value.h"
#include "saves/character_signature.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// A view without a copy: the string must live until the call that reads it ends.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The stored copy's top-level members in order, and its "serverSaves".
struct StoredCopy {
    std::vector<std::string> members;
    // Stays at -1 when the file cannot be parsed or lacks the member, a value no expected count
    // has.
    double serverSaves = -1.0;
    int serverSavesMembers = 0;
};

// Walks the member list of the parsed node, so order and repeated names stay visible to the
// checks.
StoredCopy ReadStored(const std::string& path)
{
    data::JsonNode root;
    data::JsonError error;
    StoredCopy stored;
    if (!data::ParseJsonNode(ReadBytes(path), root, error)) return stored;
    for (const data::JsonMember& member : root.members) {
        stored.members.push_back(member.name);
        if (member.name != kServerSavesMember) continue;
        ++stored.serverSavesMembers;
        stored.serverSaves = member.value.number;
    }
    return stored;
}

TEST(StoreServerCharacterCopy, TheCountIsTheOldCopysPlusOneAndTheFirstAndOnlyMember)
{
    struct Case {
        const char* kept;  // null: no copy yet
        std::string upload;
        double count;
    };
    // The count in the upload never matters: 3 becomes 4 although the upload says 7. A kept 5.9 is
    // cut to 5 and gives 6. A missing, broken, negative or text count is taken as 0 and gives 1.
    // The last row's upload has the member twice, and both must go.
    const Case cases[] = {
        {"{\"serverSaves\": 3, \"name\": \"Ana\"}", R"({"name": "Ana", "serverSaves": 7, "level": 2})", 4},
        {nullptr, R"({"name": "Ana", "level": 2})", 1},
        {"{\"name\": \"Ana\"", R"({"name": "Ana"})", 1},                   // an old copy that is no JSON
        {"{\"serverSaves\": -4}", R"({"name": "Ana"})", 1},
        {"{\"serverSaves\": 5.9}", R"({"level": 2, "serverSaves": 1})", 6},  // the last member, after a comma
        {"{\"serverSaves\": \"9\"}", R"({"serverSaves": 2, "serverSaves": 8, "name": "Ana"})", 1},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so the copy of one row is not counted in the next.
        TempFolder temp;
        const std::string path = temp.File("Ana.json");
        if (c.kept != nullptr) ASSERT_TRUE(WriteBytes(path, c.kept));
        std::string error;
        ASSERT_TRUE(StoreServerCharacterCopy(path, Bytes(c.upload), error)) << error;
        const StoredCopy stored = ReadStored(path);
        EXPECT_EQ(stored.serverSaves, c.count) << c.upload;
        EXPECT_EQ(stored.serverSavesMembers, 1) << c.upload;
        ASSERT_FALSE(stored.members.empty());
        EXPECT_EQ(stored.members.front(), kServerSavesMember) << c.upload;
    }
}

TEST(StoreServerCharacterCopy, AMemberOfThatNameDeeperDownIsTheHerosOwn)
{
    TempFolder temp;
    const std::string path = temp.File("Ana.json");
    // The name appears as a value, as a nested key and inside a quoted string with escapes. A
    // plain text search would hit these, but only a top-level member may be removed.
    const std::string upload =
        R"({"pet": {"name": "serverSaves", "serverSaves": 2}, "notes": ["\"serverSaves\": 9,"], "level": 3})";
    std::string error;
    ASSERT_TRUE(StoreServerCharacterCopy(path, Bytes(upload), error)) << error;
    data::JsonValue root;
    data::JsonError parseError;
    ASSERT_TRUE(data::ParseJson(ReadBytes(path), root, parseError));
    EXPECT_EQ(root.GetNumber(kServerSavesMember, 0.0), 1.0);
    const data::JsonValue* pet = root.Find("pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetString("name", ""), "serverSaves");
    EXPECT_EQ(pet->GetNumber("serverSaves", 0.0), 2.0);
    EXPECT_EQ(root.GetNumber("level", 0.0), 3.0);
}

TEST(StoreServerCharacterCopy, ASignedUploadStaysSignedAndAnUnsignedOneDoesNot)
{
    const SignatureKey key = CurrentSignatureKey();
    // The upload carries a count that gets replaced, so the stored text differs from the signed
    // one and an old signature would no longer match.
    const std::string plain = "{\n  \"name\": \"Ana\",\n  \"serverSaves\": 2\n}\n";
    for (const bool sign : {true, false}) {
        TempFolder temp;
        const std::string path = temp.File("Ana.json");
        const std::string upload = sign ? SignCharacterText(plain, key) : plain;
        std::string error;
        ASSERT_TRUE(StoreServerCharacterCopy(path, Bytes(upload), error)) << error;
        // A signed upload must be signed again after the change and check as 1. An unsigned one
        // must not gain a signature and checks as 0.
        EXPECT_EQ(CheckCharacterSignature(ReadBytes(path), key), sign ? 1 : 0);
        EXPECT_EQ(ReadStored(path).serverSaves, 1.0);
    }
}

TEST(StoreServerCharacterCopy, AKeptCopyThatCannotBeReadIsNeverOverwritten)
{
    TempFolder temp;
    const std::string big = temp.File("big.json");
    // The padding alone fills the read cap, so the whole file exceeds it. Its count of 3 cannot be
    // read, and starting again at 1 would destroy the kept copy.
    ASSERT_TRUE(WriteBytes(big, "{\"serverSaves\": 3, \"pad\": \"" + std::string(kKeptCopyReadCapBytes, 'x') + "\"}"));
    const auto sizeBefore = std::filesystem::file_size(big);
    std::string error;
    EXPECT_FALSE(StoreServerCharacterCopy(big, Bytes("{\"name\": \"Ana\"}"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::filesystem::file_size(big), sizeBefore);

    const std::string notObject = temp.File("Ana.json");
    // An upload that is valid JSON but no object has no place for the count, so it is refused
    // before a file appears.
    EXPECT_FALSE(StoreServerCharacterCopy(notObject, Bytes("[1, 2]"), error));
    EXPECT_FALSE(std::filesystem::exists(notObject));
}

}  // namespace
