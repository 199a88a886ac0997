/*
 * Turns the list of saved worlds into menu rows, each with a name and a line of details. WorldRows
 * first settles all names together, because telling equal ones apart needs the whole list, then
 * describes each world on its own. Worlds that cannot be opened show their folder name and a
 * problem text instead of details.
 */
#include "screens/world_rows.h"

#include <cstdio>
#include <map>

#include "core/translation.h"
#include "rules/difficulty.h"
#include "screens/world_choices.h"

namespace screens {
namespace {

// The date needs its first 16 characters, up to the minutes.
constexpr std::size_t kDateMinLength = 16;
constexpr char kSeparator[] = " · ";

}  // namespace

std::string WorldDisplayName(const WorldListEntry& entry)
{
    if (entry.state == kWorldOpenable && !entry.info.name.empty())
        return entry.info.name;
    return entry.folderName;
}

std::vector<std::string> WorldRowNames(const std::vector<WorldListEntry>& worlds)
{
    std::map<std::string, std::size_t> uses;
    std::vector<std::string> names;
    names.reserve(worlds.size());
    for (const WorldListEntry& entry : worlds) {
        names.push_back(WorldDisplayName(entry));
        ++uses[names.back()];
    }
    // A second pass, since a name's uses are known only after all worlds are counted. Two worlds
    // named "Isla" in folders "Isla" and "Isla2" become "Isla" and "Isla (Isla2)".
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (uses[names[i]] > 1 && worlds[i].folderName != names[i])
            names[i] += " (" + worlds[i].folderName + ")";
    }
    return names;
}

std::string DescribeWorldSeed(const WorldInfo& info)
{
    const std::string decimal = std::to_string(info.seed);
    // The typed text is quoted only when it differs from the number itself.
    if (!info.seedText.empty() && info.seedText != decimal)
        return TranslateString("semilla «" + info.seedText + "»");
    return TranslateString("semilla " + decimal);
}

std::string DescribePlayTime(double playSeconds)
{
    // Zero, negative and NaN times all give 0 minutes; 5400 seconds give 90 and read "1 h 30 min".
    const auto minutes = static_cast<std::uint64_t>(playSeconds > 0.0 ? playSeconds / 60.0 : 0.0);
    if (minutes < 60)
        return std::to_string(minutes) + " min";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string FormatWorldSavedDate(const std::string& lastSaved)
{
    if (lastSaved.size() < kDateMinLength)
        return lastSaved;
    // Picks by position and drops the year: "2024-05-17 14:30" becomes "17/05 14:30". Shorter text
    // was returned unchanged above, which also keeps substr from throwing.
    return lastSaved.substr(8, 2) + "/" + lastSaved.substr(5, 2) + " " + lastSaved.substr(11, 5);
}

std::string DescribeWorld(const WorldListEntry& entry)
{
    if (entry.state != kWorldOpenable) {
        return TranslateString(entry.message == kOtherVersionProblem ? kOtherVersionProblem
                                                                     : "Dañado: no se puede abrir");
    }
    std::uint8_t challenge = 0;
    // An unrecognised challenge name is shown as challenge 0.
    if (!game::ParseChallengeName(entry.info.challenge, challenge))
        challenge = 0;
    std::string text = TranslateString(WorldChallengeLabel(challenge));
    text += kSeparator;
    if (entry.info.creative)
        text += TranslateString("creativo") + kSeparator;
    text += DescribeWorldSeed(entry.info);
    text += kSeparator;
    text += DescribePlayTime(entry.info.playSeconds);
    text += kSeparator;
    text += FormatWorldSavedDate(entry.info.lastSaved);
    return text;
}

std::vector<MenuEntry> WorldRows(const std::vector<WorldListEntry>& worlds)
{
    const std::vector<std::string> names = WorldRowNames(worlds);
    std::vector<MenuEntry> rows;
    rows.reserve(worlds.size());
    // Rows keep the order of `worlds`, so a row's index is also its world's.
    for (std::size_t i = 0; i < worlds.size(); ++i)
        rows.push_back(MenuEntry{names[i], DescribeWorld(worlds[i]), true});
    return rows;
}

}  // namespace screens
