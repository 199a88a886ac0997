/*
 * Turns a player's upload into the copy the server keeps. StoreServerCharacterCopy is the path
 * through it: the old file is read first, because its save count feeds the new one, then the
 * upload is edited as a JSON document and written over the same path. An old file that exists but
 * cannot be read stops the store before anything is written. The count comes from the kept copy
 * alone, so the number an upload claims has no effect.
 */
#include "session/play/server/server_character_copy.h"

#include <cmath>
#include <string_view>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_document.h"
#include "saves/character_signature.h"
#include "saves/save_files.h"

namespace {

constexpr std::string_view kSignatureMember = "signature";

std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The old copy's count: its top-level "serverSaves" number, whole, at least 0.
double KeptSaveCount(const std::vector<std::uint8_t>& kept)
{
    data::JsonNode node;
    data::JsonError parseError;
    if (!data::ParseJsonNode(AsText(kept), node, parseError) || node.kind != data::kJsonObject) return 0.0;
    const data::JsonNode* saves = node.Find(kServerSavesMember);
    if (saves == nullptr || saves->kind != data::kJsonNumber || !std::isfinite(saves->number)) return 0.0;
    // A kept 7.9 counts as 7, so the next copy gets 8; a kept -3 counts as 0 and the next gets 1.
    return std::max(0.0, std::floor(saves->number));
}

void EraseEvery(data::JsonNode& object, std::string_view name)
{
    // JSON text can repeat a key, so one Erase may not be enough; the loop ends when Find sees
    // none.
    while (object.Find(name) != nullptr)
        object.Erase(name);
}

// The document text with line feeds only, as the character files are written and signed.
std::string DocumentText(const data::JsonNode& node) { return NormalizeSignedText(data::SerializeJsonDocument(node)); }

}  // namespace

KeptCopyState ReadKeptCharacterCopy(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    if (ReadBinaryFile(path, bytes, kKeptCopyReadCapBytes)) return KeptCopyState::Read;
    bytes.clear();
    // A failed read does not say why, so the path is probed: a folder or an oversized file must
    // not pass for a player without a copy.
    return FileExists(path) || FolderExists(path) ? KeptCopyState::Unreadable : KeptCopyState::Missing;
}

std::string KeptCopyPath(const std::string& playersFolder, const std::string& name)
{
    return JoinPath(playersFolder, SanitizeFileName(name) + ".json");
}

std::string NewPlayerGrantText(std::uint64_t copper)
{
    return "{\"nuevo\": true, \"wallet\": " + std::to_string(copper) + "}";
}

std::string SetAsideCopyGrantText(std::uint64_t copper)
{
    return "{\"nuevo\": true, \"wallet\": " + std::to_string(copper) + ", \"" + kSetAsideCopyMember + "\": true}";
}

bool KeptCopyReadsAsObject(std::span<const std::uint8_t> bytes)
{
    data::JsonNode node;
    data::JsonError parseError;
    return data::ParseJsonNode(AsText(bytes), node, parseError) && node.kind == data::kJsonObject;
}

bool EditServerCopyText(std::span<const std::uint8_t> upload, double keptSaves, std::string& text, std::string& error)
{
    data::JsonNode document;
    data::JsonError parseError;
    if (!data::ParseJsonNode(AsText(upload), document, parseError) || document.kind != data::kJsonObject) {
        error = "no es un objeto JSON";
        return false;
    }
    // Judged on the bytes as uploaded: the edit changes the signed text, so the old signature is
    // dropped below and a new one is made only if this one was good.
    const bool signedUpload = CheckCharacterSignature(AsText(upload)) == 1;
    EraseEvery(document, kServerSavesMember);
    EraseEvery(document, kSignatureMember);
    document.members.insert(document.members.begin(),
                            data::JsonMember(kServerSavesMember, data::JsonNode::MakeNumber(keptSaves + 1.0)));
    text = DocumentText(document);
    if (signedUpload) text = SignCharacterText(text, CurrentSignatureKey());
    return true;
}

bool StoreServerCharacterCopy(const std::string& path, std::span<const std::uint8_t> upload, std::string& error)
{
    std::vector<std::uint8_t> kept;
    if (ReadKeptCharacterCopy(path, kept) == KeptCopyState::Unreadable) {
        error = "la copia guardada no se lee; no se sobrescribe";
        return false;
    }
    std::string text;
    if (!EditServerCopyText(upload, KeptSaveCount(kept), text, error)) return false;
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), error);
}
