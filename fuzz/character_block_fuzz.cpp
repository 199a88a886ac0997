// Input: a world snapshot buffer as a joining player receives it, ending in the character
// block. A found block lies inside the buffer and writing it back gives the same bytes; the
// kept copy made from its character, when it is a JSON object, holds "serverSaves" once, as
// its first member.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/json_document.h"
#include "session/play/server/server_character_copy.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> buffer(data, size);
    const auto block = FindCharacterBlock(buffer);
    if (!block) return 0;
    Check(block->snapshotBytes + block->character.size() + kCharacterBlockTailBytes == size);
    std::vector<std::uint8_t> rebuilt(data, data + block->snapshotBytes);
    AppendCharacterBlock(rebuilt, block->character);
    Check(rebuilt == std::vector<std::uint8_t>(data, data + size));

    std::string text;
    std::string error;
    if (!EditServerCopyText(block->character, 0.0, text, error)) return 0;
    data::JsonNode root;
    data::JsonError parseError;
    Check(data::ParseJsonNode(text, root, parseError));
    Check(!root.members.empty() && root.members.front().name == kServerSavesMember);
    int count = 0;
    for (const data::JsonMember& member : root.members) count += member.name == kServerSavesMember ? 1 : 0;
    Check(count == 1 && root.members.front().value.number == 1.0);
    return 0;
}
