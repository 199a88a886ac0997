/*
 * Builds a fresh light table from a JSON list and hands it over only after the whole list has been
 * walked. LoadLightEmitters returns before touching the caller's table if reading, parsing or
 * finding the list fails. After that, faults are local to an element: an unknown block or a bad
 * level skips it, while a bad colour only falls back to the warm one.
 */
#include "content/light_emitters_file.h"

#include <cmath>

#include "core/file_read.h"
#include "core/json_value.h"

namespace {

constexpr std::string_view kLightFileName = "world/light.json";
// Ends the messages of the failures that return false, where the caller's table stays in force.
constexpr std::string_view kKeepDefaults = "; se usa la luz por defecto";

constexpr double kMinEmitterLevel = 1.0;
constexpr double kMaxEmitterLevel = 15.0;
constexpr double kMaxColourByte = 255.0;
constexpr std::size_t kColourChannels = 3;

// The colour of an emitter that names none.
constexpr std::uint8_t kWarmRed = 255;
constexpr std::uint8_t kWarmGreen = 190;
constexpr std::uint8_t kWarmBlue = 120;

std::string Problem(std::string_view text)
{
    std::string line(kLightFileName);
    line += text;
    return line;
}

bool IsWholeLevel(const data::JsonValue* value)
{
    // The null test lets the caller pass the result of Find directly. 7 passes; 7.5, 0 and 16 do
    // not.
    return value != nullptr && value->kind == data::kJsonNumber && value->number >= kMinEmitterLevel &&
           value->number <= kMaxEmitterLevel && std::trunc(value->number) == value->number;
}

// A colour list of exactly three numbers from 0 to 255, truncated; false for anything else.
bool ReadColour(const data::JsonValue& value, std::uint8_t (&rgb)[kColourChannels])
{
    if (value.kind != data::kJsonArray || value.values.size() != kColourChannels) {
        return false;
    }
    // All channels are checked before any is written. With [10, 20, 300] the third one fails and
    // `rgb` still holds the caller's fallback colour, not a mixture.
    for (std::size_t i = 0; i < kColourChannels; ++i) {
        const data::JsonValue& channel = value.values[i];
        // Written as a negated range so that a NaN, which fails every comparison, would be refused
        // too.
        if (channel.kind != data::kJsonNumber || !(channel.number >= 0.0 && channel.number <= kMaxColourByte)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kColourChannels; ++i) {
        rgb[i] = static_cast<std::uint8_t>(value.values[i].number);
    }
    return true;
}

}  // namespace

bool LoadLightEmitters(const std::string& path, const BlockNameFinder& findBlock, BlockLightTable& table,
                       std::vector<std::string>& problems)
{
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(Problem(": no se pudo leer" + std::string(kKeepDefaults)));
        return false;
    }
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        problems.push_back(Problem(":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                                   error.message + std::string(kKeepDefaults)));
        return false;
    }
    // Find is called only on an object; any other root is reported as lacking the list.
    const data::JsonValue* emitters = root.kind == data::kJsonObject ? root.Find("emitters") : nullptr;
    if (emitters == nullptr || emitters->kind != data::kJsonArray) {
        problems.push_back(Problem(": falta la lista 'emitters'" + std::string(kKeepDefaults)));
        return false;
    }

    // The file's list stands alone: the built-in emitters are not kept.
    BlockLightTable loaded;
    // Starting from no light at all is also what lets the repeat test below tell which blocks this
    // file has already set.
    loaded.entries.fill(kNoLightWord);
    for (const data::JsonValue& element : emitters->values) {
        const std::string name(element.GetString("block", ""));
        BlockId block = 0;
        // Calling an empty std::function throws, so `findBlock` is tested before use. Without a
        // finder every element is skipped.
        if (name.empty() || !findBlock || !findBlock(name, block) || block == blocks::kAir) {
            problems.push_back(Problem(": emisor con un bloque que no existe ('" + name + "'); se salta"));
            continue;
        }
        const std::string prefix = Problem(": '" + name + "': ");

        const data::JsonValue* level = element.Find("level");
        // Passing this test also guarantees that `level` is not null where it is dereferenced
        // below.
        if (!IsWholeLevel(level)) {
            problems.push_back(prefix + "'level' debe ser un entero de 1 a 15; se salta");
            continue;
        }

        // An absent colour uses these values silently; a malformed one uses them and adds a line.
        std::uint8_t rgb[kColourChannels] = {kWarmRed, kWarmGreen, kWarmBlue};
        if (const data::JsonValue* colour = element.Find("color")) {
            if (!ReadColour(*colour, rgb)) {
                problems.push_back(prefix + "'color' debe ser [r, g, b] de 0 a 255; se usa el cálido");
            }
        }

        // An accepted level is at least 1, so a level other than 0 means an earlier element set
        // this block. Skipped elements do not count.
        if (LightLevelOf(loaded.entries[block]) != 0) {
            problems.push_back(Problem(": '" + name + "' aparece dos veces; vale la última"));
        }
        loaded.entries[block] = MakeLightWord(static_cast<std::uint8_t>(level->number), rgb[0], rgb[1], rgb[2]);
    }
    // An empty list gets here too, and leaves a table in which no block gives light.
    table = loaded;
    return true;
}
