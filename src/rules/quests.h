// Village quest boards: the rules of "guide/quests.json", the offers a board
// shows (a pure function of its position, danger level and the day period), the
// key that marks an offer as taken, and a quest's progress from the counters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "rules/goals.h"
#include "rules/rule_values.h"

namespace game {

struct ItemRegistry;
struct Inventory;

enum class QuestKind : std::uint8_t {
    kGather = 0,
    kHunt = 1,
    kExplore = 2,
};

// What gather quests ask for in one zone.
struct GatherSet {
    std::uint32_t zone = 1;             // 1 to 6
    std::vector<std::uint16_t> items;   // never empty
    std::uint32_t min = 10;             // 1 to 999
    std::uint32_t max = 30;             // 1 to 999, never below min
};

struct QuestRules {
    std::uint32_t offers = 3;
    std::uint32_t maxActive = 3;
    float refreshDays = 3.0f;
    float copperBase = 10.0f;
    float copperExp = 1.3f;
    float xpBase = 15.0f;
    float xpExp = 1.15f;
    float gatherMult = 1.0f;
    float huntMult = 1.4f;
    float exploreMult = 2.0f;
    std::uint32_t huntMin = 5;
    std::uint32_t huntMax = 12;
    float huntMaxHealth = 600.0f;  // applied by the caller when it lists the candidates
    std::uint32_t huntLoneMin = 2;
    std::uint32_t huntLoneMax = 4;
    std::vector<GatherSet> gather;
};

// A creature the board may ask to hunt, listed by the gameplay code.
struct HuntCandidate {
    std::string species;
    std::string name;
    bool lone = false;  // asked in the smaller lone counts
};

// An offer on a board, and the same record while a hero holds the quest.
struct BoardQuest {
    QuestKind kind = QuestKind::kGather;
    std::string target;  // item id, species id, "place" or "*"
    std::string name;    // what the player reads
    std::uint32_t count = 1;
    std::int32_t level = 0;
    std::uint32_t zone = 0;
    std::uint64_t copper = 0;
    std::uint64_t xp = 0;
    std::uint64_t base = 0;  // while held: the progress when it was taken
    std::uint32_t day = 0;   // while held: the day it was taken
};

// Writes the defaults, then reads the file; every line opens with
// "guide/quests.json". False when anything was reported.
bool LoadQuestRules(const std::string& path, const ItemRegistry& registry, QuestRules& rules,
                    ProblemList& problems);

// The offer period of a day: day / refreshDays, low 32 bits; the offers and their keys are
// drawn per period.
std::uint32_t QuestPeriod(const QuestRules& rules, std::uint32_t day);

// The village notice board (board_tasks.cpp) shows these offers.
std::vector<BoardQuest> MakeQuestOffers(const QuestRules& rules, const ItemRegistry& registry,
                                        const std::vector<HuntCandidate>& candidates, std::int32_t level,
                                        std::uint32_t zone, const Vector3i& position, std::uint32_t day,
                                        std::uint32_t biomesLeft);

// "x,y,z,period,kind,target": repeats only within one period at one board.
// The village notice board keeps a taken offer under it.
std::string QuestOfferKey(const QuestRules& rules, const BoardQuest& offer, const Vector3i& position,
                          std::uint32_t day);

// The raw total a held quest's base is taken from; 0 for gather.
std::uint64_t QuestProgress(const BoardQuest& offer, const GoalCounters& counters);
// Progress of a held quest, never above its count: gather counts the items held.
// The village notice board shows it beside each held quest.
std::uint64_t AcceptedQuestProgress(const BoardQuest& quest, const GoalCounters& counters,
                                    const Inventory& inventory, const ItemRegistry& registry);

// The village notice board names each offer and held quest with it.
std::string QuestTitle(const BoardQuest& offer);

}  // namespace game
