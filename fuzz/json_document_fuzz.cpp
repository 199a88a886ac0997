// Input: a dotted path, a line feed, then a JSON text. The document is edited
// along the path, serialised, and the result must parse back (unless the
// edit nested it past the parser's depth limit) and serialise identically.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json_document.h"

namespace {

// Paths with more segments are not created: each level costs a deeper indent.
constexpr std::size_t kMaxCreatedSegments = 80;
// Longer indexes are not created: each missing element is filled in.
constexpr std::size_t kMaxCreatedIndexDigits = 3;

bool SafeToCreate(std::string_view path)
{
    std::size_t segments = 0;
    std::size_t start = 0;
    for (;;) {
        ++segments;
        const std::size_t dot = path.find('.', start);
        const std::string_view segment = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        const bool digits = !segment.empty() && std::all_of(segment.begin(), segment.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
        if (digits && segment.size() > kMaxCreatedIndexDigits) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return segments <= kMaxCreatedSegments;
        }
        start = dot + 1;
    }
}

int MaxDepth(const data::JsonNode& node)
{
    int deepest = 0;
    for (const data::JsonNode& element : node.elements) {
        deepest = std::max(deepest, 1 + MaxDepth(element));
    }
    for (const data::JsonMember& member : node.members) {
        deepest = std::max(deepest, 1 + MaxDepth(member.value));
    }
    return deepest;
}

void CheckReparses(const data::JsonNode& node)
{
    const std::string text = data::SerializeJsonDocument(node);
    data::JsonNode reparsed;
    data::JsonError error;
    const bool parsed = data::ParseJsonNode(text, reparsed, error);
    if (MaxDepth(node) > data::kJsonMaxDepth) {
        if (parsed || error.message != "anidamiento demasiado profundo") {
            std::abort();
        }
        return;
    }
    if (!parsed || data::SerializeJsonDocument(reparsed) != text) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view path = lineEnd == std::string_view::npos ? std::string_view() : input.substr(0, lineEnd);
    const std::string_view json = lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1);

    data::JsonNode root = data::JsonNode::MakeObject();
    data::JsonError error;
    data::ParseJsonNode(json, root, error);

    const std::string before = data::SerializeJsonDocument(root);
    if (root.FindPath(path) != root.AtPath(path, false) || data::SerializeJsonDocument(root) != before) {
        std::abort();
    }
    CheckReparses(root);

    if (SafeToCreate(path)) {
        data::JsonNode created = root;
        if (data::JsonNode* node = created.AtPath(path, true)) {
            node->kind = data::kJsonString;
            node->text = "\tvalor\r\n\x01";
            node->elements.clear();
            node->members.clear();
            if (created.FindPath(path) != node) {
                std::abort();
            }
        }
        CheckReparses(created);
    }

    data::JsonNode::RemovePath(root, path);
    CheckReparses(root);
    return 0;
}
