/*
 * Writes commands, milestones, test-cheat marks and the Dark Velk link into a RankingRecord that
 * the caller owns. The lists stop growing at their limits, so the earliest entries are the ones
 * kept. Times inside a run come from the record's own play seconds or from the caller, while the
 * link's date comes from the system clock through the calendar functions here.
 */
#include "session/state/commands/ranking_marks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/log.h"
#include "session/state/world_objects/menhir_list.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::array<std::int32_t, 5> kLevelMilestones{100, 200, 300, 400, 500};
constexpr std::size_t kEvolutionMilestones = 5;

// Days since 1970-01-01 to a civil date, counting in 400-year eras of 146097 days that
// start on 1 March, so the leap day falls at the end of each year.
struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Day 0 becomes 719468: era 4, day 135080 of it, year 369, day 306 counted from March. That is
// shifted month 10, day 1, hence 1970-01-01.
CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    // Division truncates towards zero, so negative days are shifted first to round down; dayOfEra
    // then stays within 0 to 146096 and fits an unsigned.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February close a year that began in March, so they belong to the next civil
    // year.
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

std::int64_t FloorDays(std::int64_t seconds)
{
    // Rounds down before 1970 as well: -1 second gives day -1, 1969-12-31, where plain division
    // would give day 0.
    return seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

}  // namespace

std::string DateTextOfSeconds(std::int64_t secondsSince1970)
{
    const CivilDate date = CivilFromDays(FloorDays(secondsSince1970));
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(date.year), date.month, date.day);
    return text;
}

std::string TodayDateText()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTextOfSeconds(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

void RecordCommandUse(RankingRecord& ranking, std::string_view word, bool joined)
{
    if (ranking.commands.size() >= kRankingMaxCommands) {
        ++ranking.commandsDropped;
        return;
    }
    ranking.commands.push_back({CutUtf8(word, kRankingCommandBytes), ranking.seconds, joined});
}

void RecordMilestone(RankingRecord& ranking, std::string_view name, double seconds)
{
    auto& milestones = ranking.milestones;
    // The first time recorded for a name stands, which lets callers report the same milestone
    // again and again.
    if (milestones.size() >= kRankingMaxMilestones ||
        std::any_of(milestones.begin(), milestones.end(), [name](const auto& entry) { return entry.first == name; }))
        return;
    milestones.emplace_back(std::string(name), seconds);
}

void RecordReachedMilestones(RankingRecord& ranking, std::int32_t level, std::size_t evolutionSteps,
                             double seconds)
{
    // Each milestone passed is offered, not just the highest, so a jump to level 250 records both
    // level100 and level200 with the same seconds.
    for (const std::int32_t milestone : kLevelMilestones) {
        if (level >= milestone)
            RecordMilestone(ranking, "level" + std::to_string(milestone), seconds);
    }
    for (std::size_t step = 1; step <= std::min(evolutionSteps, kEvolutionMilestones); ++step)
        RecordMilestone(ranking, "evo" + std::to_string(step), seconds);
}

bool TestCheatsSwitchSet()
{
    // Only the variable's presence counts, not its value; the static keeps the first answer for
    // the whole run.
    static const bool set = std::getenv(kTestCheatsVariable) != nullptr;
    return set;
}

bool DarkVelkTestCheatsAllowed(RankingRecord& ranking, bool switchSet)
{
    if (!switchSet)
        return false;
    // The tampered flag doubles as the guard against repeated log lines, so a record already
    // marked is left unchanged.
    if (!ranking.tampered) {
        ranking.tampered = true;
        ranking.cheated = true;
        LogPrintf("%s", "Dark Velk: VELK_PRUEBAS_TRUCOS: trucos de prueba; el personaje queda sin verificar");
    }
    return true;
}

bool DarkVelkTestCheatsAllowed(RankingRecord& ranking)
{
    return DarkVelkTestCheatsAllowed(ranking, TestCheatsSwitchSet());
}

void LinkDarkVelk(RankingRecord& ranking, std::int32_t level, std::string_view name)
{
    // A later call overwrites the earlier link's level, seconds and date.
    ranking.hardLinkPresent = true;
    ranking.hardLinkLevel = level;
    ranking.hardLinkSeconds = ranking.seconds;
    ranking.hardLinkDate = TodayDateText();
    // A string_view need not end in a zero, which %s requires, hence the copy.
    const std::string who(name);
    LogPrintf("Dark Velk: %s queda enlazado (nivel %d)", who.c_str(), static_cast<int>(level));
}
