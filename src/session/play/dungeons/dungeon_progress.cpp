/*
 * Carries dungeon progress between the live session and the world record. Restoring reads the
 * record's two lists into the runtime's done steps and the session's marks; from then on, key
 * notes left in the runtime are merged into the marks, and KeepDungeonProgressInRecord writes both
 * back into the record when their fingerprint has changed. Tags are signed in the marks but
 * unsigned in the notes and the record, so they are converted at that border.
 */
#include "session/play/dungeons/dungeon_progress.h"

#include <algorithm>

#include "core/hash.h"
#include "dungeons/runtime/dungeon_rooms.h"

namespace {

// The save keeps a tag as its 16 bits read unsigned: -1 becomes 65535, -4 65532.
std::uint16_t SavedTag(std::int16_t tag) { return static_cast<std::uint16_t>(tag); }
std::int16_t TagOfSaved(std::uint16_t saved) { return static_cast<std::int16_t>(saved); }

std::uint64_t PrintOf(std::uint64_t key, std::uint16_t value)
{
    // Two 64-bit values leave no padding, so the hash reads nothing but set bytes.
    const std::uint64_t pair[2] = {key, value};
    return Fnv1a64(pair, sizeof pair);
}

}  // namespace

bool HasDungeonMark(const std::vector<DungeonMark>& marks, std::uint64_t planKey, std::int16_t tag)
{
    return std::find(marks.begin(), marks.end(), DungeonMark{planKey, tag}) != marks.end();
}

void AddDungeonMark(std::vector<DungeonMark>& marks, std::uint64_t planKey, std::int16_t tag)
{
    if (!HasDungeonMark(marks, planKey, tag)) marks.push_back({planKey, tag});
}

void MergeRuntimeNotes(DungeonRuntime& runtime, std::vector<DungeonMark>& marks)
{
    for (const DungeonKeyNote& note : runtime.keyNotes) AddDungeonMark(marks, note.siteKey, TagOfSaved(note.value));
    // Emptied so that the next merge does not go through the same notes again.
    runtime.keyNotes.clear();
}

void RestoreDungeonProgress(const WorldInfo& info, DungeonRuntime& runtime, std::vector<DungeonMark>& marks)
{
    // AddDungeonMark appends, so marks held from before would otherwise mix with the restored
    // ones.
    marks.clear();
    for (const DungeonRooms& entry : info.dungeonsCleared)
        for (const std::uint16_t step : entry.rooms) MarkStructureStepDone(runtime, entry.key, step);
    for (const DungeonRooms& entry : info.dungeonsSpent) {
        for (const std::uint16_t saved : entry.rooms) {
            AddDungeonMark(marks, entry.key, TagOfSaved(saved));
            // Compared in the unsigned saved form, before any sign conversion.
            if (saved == kKeyHandedOutNote) MarkKeyGiven(runtime, entry.key);
        }
    }
}

std::vector<DungeonRooms> SavedDoneSteps(const DungeonRuntime& runtime)
{
    std::vector<DungeonRooms> saved;
    for (const auto& [key, steps] : runtime.doneSteps)
        if (!steps.empty()) saved.push_back({key, steps});
    // The hash map gives its keys in no fixed order; sorting makes equal progress produce equal
    // lists.
    std::sort(saved.begin(), saved.end(), [](const DungeonRooms& a, const DungeonRooms& b) { return a.key < b.key; });
    return saved;
}

std::vector<DungeonRooms> SavedMarks(const std::vector<DungeonMark>& marks)
{
    std::vector<DungeonRooms> saved;
    for (const DungeonMark& mark : marks) {
        // Marks of one key are gathered under its first appearance: (A,3), (B,1), (A,-1) become A:
        // 3, 65535 and B: 1.
        auto entry = std::find_if(saved.begin(), saved.end(), [&](const DungeonRooms& e) { return e.key == mark.planKey; });
        if (entry == saved.end()) entry = saved.insert(saved.end(), DungeonRooms{mark.planKey, {}});
        entry->rooms.push_back(SavedTag(mark.tag));
    }
    return saved;
}

void KeepDungeonProgressInRecord(const DungeonRuntime& runtime, const std::vector<DungeonMark>& marks,
                                 WorldInfo& info, std::uint64_t& recorded)
{
    // Order-free over the steps (the table is a hash map), ordered over the marks.
    std::uint64_t print = marks.size() * 0x9E3779B97F4A7C15ull;
    for (const auto& [key, steps] : runtime.doneSteps)
        for (const std::uint16_t step : steps) print += PrintOf(key, step);
    for (const DungeonMark& mark : marks) print = PrintOf(print ^ mark.planKey, SavedTag(mark.tag));
    // With no marks and no done steps the print is 0, so a `recorded` of 0 then counts as
    // unchanged and the record keeps its lists.
    if (print == recorded) return;
    recorded = print;
    info.dungeonsCleared = SavedDoneSteps(runtime);
    info.dungeonsSpent = SavedMarks(marks);
}
