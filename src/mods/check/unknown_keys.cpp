#include "mods/check/unknown_keys.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "mods/check/edit_distance.h"
#include "mods/check/known_words.h"
#include "mods/check/place_rules.h"

namespace mods {

namespace {

// A key of fewer bytes than this is matched within a distance of 1, longer ones within 2.
constexpr std::size_t kShortKeyBytes = 5;

// Keys no loader reads: notes for people, and switched-off fields.
bool IsCommentKey(std::string_view key)
{
    return key.empty() || key.front() == '_' || key == "comment";
}

bool IsComparedKey(std::string_view key)
{
    return !IsCommentKey(key) && key.find(' ') == std::string_view::npos;
}

// Offered as a suggestion or blocking a "skipped" finding: every key but empty and '_' ones.
bool IsSuggestibleKey(std::string_view key)
{
    return !key.empty() && key.front() != '_';
}

std::size_t DistanceLimit(std::string_view key)
{
    return key.size() < kShortKeyBytes ? 2 : 3;
}

std::size_t KeyDistance(std::string_view a, std::string_view b)
{
    return EditDistance(RedirectKey(a), RedirectKey(b));
}

bool HasMember(const data::JsonValue& object, std::string_view key)
{
    return object.Find(key) != nullptr;
}

// The references' objects count as records when nearly all their field names are words the
// program itself uses.
bool ObjectsAreRecords(const std::vector<const data::JsonValue*>& references)
{
    std::set<std::string_view> keys;
    for (const data::JsonValue* reference : references) {
        if (!reference->IsObject()) continue;
        for (const std::string& key : reference->Keys()) {
            if (!IsCommentKey(key)) keys.insert(key);
        }
    }
    const auto known = static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), IsKnownWord));
    return !keys.empty() && known * 10 >= keys.size() * 9;
}

// True when the references have a key close to `key` that the pack value lacks: then the
// key is most likely that one misspelt rather than a field the game skips.
bool HasNearMissingKey(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                       std::string_view key)
{
    const std::size_t limit = DistanceLimit(key);
    for (const data::JsonValue* reference : references) {
        if (!reference->IsObject()) continue;
        for (const std::string& other : reference->Keys()) {
            if (IsSuggestibleKey(other) && KeyDistance(key, other) < limit && !HasMember(value, other)) return true;
        }
    }
    return false;
}

// The references' key nearest to `key` within its limit, the first of equals; empty for none.
std::string NearestKey(const std::vector<const data::JsonValue*>& references, std::string_view key)
{
    std::size_t best = DistanceLimit(key);
    std::string nearest;
    for (const data::JsonValue* reference : references) {
        if (!reference->IsObject()) continue;
        for (const std::string& other : reference->Keys()) {
            if (!IsSuggestibleKey(other)) continue;
            const std::size_t distance = KeyDistance(key, other);
            if (distance < best) {
                best = distance;
                nearest = other;
            }
        }
    }
    return nearest;
}

void AddUnknown(std::vector<UnknownKey>& unrecognized, std::string path, std::string suggested)
{
    const bool listed = std::any_of(unrecognized.begin(), unrecognized.end(),
                                    [&](const UnknownKey& entry) { return entry.path == path; });
    if (!listed) unrecognized.push_back({std::move(path), std::move(suggested)});
}

void AddSkipped(std::vector<std::string>& skipped, std::string path)
{
    if (std::find(skipped.begin(), skipped.end(), path) == skipped.end()) skipped.push_back(std::move(path));
}

void CompareValue(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                  const std::string& prefix, std::vector<UnknownKey>& unrecognized, std::vector<std::string>* skipped,
                  std::optional<bool> records);

// `records`: whether the references' objects count as records (only asked with a skipped list).
void CompareObjectKeys(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                       const std::string& prefix, std::vector<UnknownKey>& unrecognized, std::vector<std::string>* skipped,
                       bool records)
{
    const bool anyObject = std::any_of(references.begin(), references.end(),
                                       [](const data::JsonValue* reference) { return reference->IsObject(); });
    if (!anyObject) return;
    const data::JsonKeyList& keys = value.Keys();
    const data::JsonValueList& members = value.Items();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        if (!IsComparedKey(key)) continue;
        std::vector<const data::JsonValue*> same;
        for (const data::JsonValue* reference : references) {
            if (const data::JsonValue* member = reference->Find(key)) same.push_back(member);
        }
        if (!same.empty()) {
            CompareValue(members[i], same, prefix + key + ".", unrecognized, skipped, std::nullopt);
            continue;
        }
        if (records && !IsKnownWord(key) && skipped->size() < kUnknownKeyReportCap &&
            !HasNearMissingKey(value, references, key)) {
            AddSkipped(*skipped, prefix + key);
        }
        const std::string nearest = NearestKey(references, key);
        if (!nearest.empty() && !HasMember(value, nearest)) AddUnknown(unrecognized, prefix + key, prefix + nearest);
    }
}

// The elements of an array are compared with every element of the references' arrays; their
// record test is the same for all of them, so it is made once.
void CompareValue(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                  const std::string& prefix, std::vector<UnknownKey>& unrecognized, std::vector<std::string>* skipped,
                  std::optional<bool> records)
{
    if (unrecognized.size() >= kUnknownKeyReportCap || references.empty()) return;
    if (value.IsArray()) {
        std::vector<const data::JsonValue*> elements;
        for (const data::JsonValue* reference : references) {
            if (!reference->IsArray()) continue;
            for (const data::JsonValue& element : reference->Items()) elements.push_back(&element);
        }
        if (elements.empty()) return;
        const bool elementRecords = skipped != nullptr && ObjectsAreRecords(elements);
        for (const data::JsonValue& element : value.Items()) {
            CompareValue(element, elements, prefix, unrecognized, skipped, elementRecords);
        }
        return;
    }
    if (!value.IsObject()) return;
    const bool objectRecords = records.has_value() ? *records : skipped != nullptr && ObjectsAreRecords(references);
    CompareObjectKeys(value, references, prefix, unrecognized, skipped, objectRecords);
}

void AddReferenceFile(const std::string& path, std::vector<data::JsonValue>& parsed)
{
    std::string text;
    if (!ReadPackText(path, text)) return;
    data::JsonValue value;
    data::JsonError error;
    if (data::ParseJson(text, value, error)) parsed.push_back(std::move(value));
}

// The game's files a pack file with no game copy is compared with: every JSON file under its
// kind folder but those the pack itself put there.
std::vector<std::string> KindReferenceFiles(const KeyCheckInputs& inputs, std::string_view kind)
{
    const std::string kindFolder = JoinPath(inputs.paths.gameDataFolder, kind);
    std::vector<std::string> listed;
    ListFilesRecursive(kindFolder, {}, listed);
    std::vector<std::string> files;
    for (const std::string& file : listed) {
        const std::string normalized = RedirectKey(file);
        if (IsJsonFilePath(normalized) && inputs.ownAdded.count(std::string(kind) + "/" + normalized) == 0) {
            files.push_back(JoinPath(kindFolder, file));
        }
    }
    return files;
}

// The game's own files a pack file is compared with, parsed into the cache on first need;
// null when there are none.
const std::vector<data::JsonValue>* ReferencesOf(const KeyCheckInputs& inputs, const std::string& relativePath,
                                                ReferenceCache& cache)
{
    const std::string gameCopy = GameCopyOf(inputs.paths, inputs.ownRecord, relativePath);
    const std::string_view kind = KindFolderOf(ParentPath(RedirectKey(relativePath)));
    if (gameCopy.empty() && kind.empty()) return nullptr;
    // A kind folder's key ends with '/', so it never equals a game copy's path.
    const std::string cacheKey = gameCopy.empty() ? std::string(kind) + "/" : RedirectKey(gameCopy);
    const auto cached = cache.parsed.find(cacheKey);
    if (cached != cache.parsed.end()) return &cached->second;
    const std::vector<std::string> files = gameCopy.empty() ? KindReferenceFiles(inputs, kind) : std::vector{gameCopy};
    std::vector<data::JsonValue> parsed;
    for (const std::string& file : files) AddReferenceFile(file, parsed);
    if (parsed.empty()) return nullptr;  // looked up again for the next file that needs it
    return &cache.parsed.emplace(cacheKey, std::move(parsed)).first->second;
}

// Translations and meta files may use any text as a key.
bool KeysMayBeAnyText(std::string_view normalizedPath)
{
    return normalizedPath.starts_with("lang/") || normalizedPath.find("/meta/") != std::string_view::npos;
}

}  // namespace

void ListFilesRecursive(const std::string& root, const std::string& subPath, std::vector<std::string>& out)
{
    const std::string folder = subPath.empty() ? root : JoinPath(root, subPath);
    const auto relativeName = [&](const std::string& path) {
        const std::string name = FileNameOf(path);
        return subPath.empty() ? name : subPath + "/" + name;
    };
    for (const std::string& file : ListFiles(folder, "*")) out.push_back(relativeName(file));
    for (const std::string& child : ListFolders(folder)) {
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::path(child), error)) continue;
        ListFilesRecursive(root, relativeName(child), out);
    }
}

void FindUnknownKeys(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                     const std::string& prefix, std::vector<UnknownKey>& unrecognized, std::vector<std::string>* skipped)
{
    CompareValue(value, references, prefix, unrecognized, skipped, std::nullopt);
}

void CheckUnknownKeys(const KeyCheckInputs& inputs, const std::string& relativePath, const data::JsonValue& value,
                      ReferenceCache& cache, ModCheckFindings& findings)
{
    const std::vector<data::JsonValue>* parsed = ReferencesOf(inputs, relativePath, cache);
    if (parsed == nullptr) return;
    std::vector<const data::JsonValue*> references;
    for (const data::JsonValue& reference : *parsed) references.push_back(&reference);
    std::vector<UnknownKey> unrecognized;
    std::vector<std::string> skipped;
    FindUnknownKeys(value, references, {}, unrecognized, KeysMayBeAnyText(RedirectKey(relativePath)) ? nullptr : &skipped);
    const std::string shown = DisplayPath(relativePath);
    for (std::size_t i = 0; i < unrecognized.size() && i < kUnknownKeyReportCap; ++i) {
        const UnknownKey& key = unrecognized[i];
        findings.warnings.push_back(shown + PickText(": el juego no conoce «" + key.path + "» y no lo lee (¿quisiste decir «" +
                                                         key.suggested + "»?)",
                                                     ": the game doesn't know '" + key.path + "' and won't read it (did you mean '" +
                                                         key.suggested + "'?)"));
    }
    for (const std::string& path : skipped) {
        findings.warnings.push_back(shown + PickText(": el juego no lee «" + path + "»: lo salta sin decir nada",
                                                     ": the game doesn't read '" + path + "': it skips it silently"));
    }
}

}  // namespace mods
