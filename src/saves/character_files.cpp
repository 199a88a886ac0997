/*
 * Builds the list of heroes from their character files and removes a hero from disk. Listing loads
 * each file in full through LoadCharacterFile and condenses the result into a CharacterSummary, so
 * a file that cannot be used still gets an entry carrying its error. Deleting waits for the disk
 * writer, removes the character file and only then clears the hero's records from the worlds
 * beside the characters folder.
 */
#include "saves/character_files.h"

#include <algorithm>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "platform/file_system.h"
#include "saves/players_file.h"
#include "saves/save_files.h"

namespace {

constexpr std::string_view kJsonEnding = ".json";

// Accepts both separators, even mixed: "a/b\c.json" gives "c.json". A path without a separator
// comes back whole.
std::string LastComponent(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// A folder that is not found on disk still counts when it is a redirected directory; without the
// second test ListCharacters would return early with an empty list.
bool CharactersFolderExists(const std::string& folder)
{
    if (FolderExists(folder))
        return true;
    return mods::IsRedirectedDirectory(folder);
}

// Counts stacks, not items: a stack of 50 adds one.
std::int32_t OccupiedSlots(const game::Inventory& inventory)
{
    const auto occupied = [](const game::ItemStack& stack) { return !stack.IsEmpty(); };
    return static_cast<std::int32_t>(std::count_if(inventory.slots.begin(), inventory.slots.end(), occupied) +
                                     std::count_if(inventory.equipment.begin(), inventory.equipment.end(), occupied));
}

CharacterSummary Summarise(const std::string& baseName, const Character& hero, std::uint8_t result, std::string error)
{
    CharacterSummary summary;
    // When the load gave anything but 1, `hero` still holds its defaults, so the file's base name
    // is the only usable label.
    summary.name = (result == 1 && !hero.name.empty()) ? hero.name : baseName;
    summary.race = hero.race;
    summary.hairColor = hero.hairColor;
    summary.appearance = hero.appearance;
    summary.female = hero.female;
    summary.level = hero.level;
    summary.xp = hero.xp;
    summary.occupiedSlots = OccupiedSlots(hero.inventory);
    summary.biomesFound = static_cast<std::int32_t>(hero.biomes.size());
    summary.lastSaved = hero.lastSaved;
    summary.difficulty = hero.difficulty;
    summary.fallen = hero.fallen;
    summary.loadResult = result;
    summary.loadError = std::move(error);
    return summary;
}

}  // namespace

std::vector<CharacterSummary> ListCharacters(const std::string& charactersFolder, const game::ItemRegistry& registry)
{
    std::vector<CharacterSummary> list;
    if (!CharactersFolderExists(charactersFolder))
        return list;
    for (const std::string& path : ListFiles(charactersFolder, "*.json")) {
        // LoadCharacterFile takes a hero name, not a file name, so the ending has to come off. The
        // size test leaves at least one character: "a.json" becomes "a", while a bare ".json" is
        // not cut down to an empty name.
        std::string baseName = LastComponent(path);
        // The ending test is exact: "HERO.JSON" keeps its name and is then looked for as "HERO.JSON.json".
        if (baseName.size() >= kJsonEnding.size() + 1 && baseName.ends_with(kJsonEnding))
            baseName.resize(baseName.size() - kJsonEnding.size());
        // Fresh for each file: a failed load leaves the hero untouched, and a shared one would
        // show the previous hero's data.
        Character hero;
        std::vector<std::string> problems;
        std::string error;
        const std::uint8_t result = LoadCharacterFile(charactersFolder, baseName, registry, hero, problems, error);
        list.push_back(Summarise(baseName, hero, result, std::move(error)));
    }
    std::stable_sort(list.begin(), list.end(), [](const CharacterSummary& a, const CharacterSummary& b) {
        const bool aRead = a.loadResult == 1;
        const bool bRead = b.loadResult == 1;
        if (aRead != bRead)
            return aRead;
        // Compared as text, so newest first holds only while the text order of lastSaved follows
        // time. Equal values keep the order ListFiles gave, thanks to the stable sort.
        return a.lastSaved > b.lastSaved;
    });
    return list;
}

bool DeleteCharacter(const std::string& charactersFolder, const std::string& name, std::string& error)
{
    const std::string path = CharacterFilePath(charactersFolder, name);
    // Ends here without touching the world records when there is no file.
    if (!FileExists(path)) {
        error = "el archivo de personaje no existe";
        return false;
    }
    // A queued save of this hero must not bring the file back after it is gone.
    GetDiskWriter().WaitIdle();
    if (!platform::RemoveFile(path)) {
        error = "no se pudo eliminar el archivo del personaje";
        return false;
    }
    const std::string dataRoot = ParentPath(charactersFolder);
    for (const char* worlds : {"saves", "lan"})
        for (const std::string& world : ListFolders(JoinPath(dataRoot, worlds))) {
            // A record that cannot be removed does not change the result, since the character file
            // is already gone.
            std::string ignored;
            RemovePlayerRecord(world, name, ignored);
        }
    return true;
}
