// The dungeon progress that outlives a session: the steps done for good (the runtime's table,
// saved as "dungeonsCleared") and the progress marks (saved as "dungeonsSpent", where a mark's
// negative tag is kept as 65535 and down, because the save holds whole numbers 0-65535 only).
#pragma once

#include <cstdint>
#include <vector>

#include "dungeons/runtime/dungeon_runtime.h"
#include "saves/world_info.h"
#include "session/state/dungeons/session_dungeons.h"

bool HasDungeonMark(const std::vector<DungeonMark>& marks, std::uint64_t planKey, std::int16_t tag);
// Adds the mark unless the same pair is there already.
void AddDungeonMark(std::vector<DungeonMark>& marks, std::uint64_t planKey, std::int16_t tag);

// The runtime's new key notes join the marks (without duplicates) and leave the runtime.
void MergeRuntimeNotes(DungeonRuntime& runtime, std::vector<DungeonMark>& marks);

// At opening: every saved done step goes to the runtime, the saved marks come back signed, and
// a dungeon with the jailer-room mark has its key handed out. A world saved without the lists
// opens with nothing done.
void RestoreDungeonProgress(const WorldInfo& info, DungeonRuntime& runtime, std::vector<DungeonMark>& marks);

// The two saved lists as a save writes them: the done steps by key (keys in ascending order,
// steps in the order they were done) and the marks by key in the order they were made.
std::vector<DungeonRooms> SavedDoneSteps(const DungeonRuntime& runtime);
std::vector<DungeonRooms> SavedMarks(const std::vector<DungeonMark>& marks);

// Keeps the world record holding what a save would write, rebuilding its two lists only when
// the done steps or the marks changed since the last call (`recorded` remembers them).
void KeepDungeonProgressInRecord(const DungeonRuntime& runtime, const std::vector<DungeonMark>& marks,
                                 WorldInfo& info, std::uint64_t& recorded);
