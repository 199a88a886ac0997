/*
 * Each counted frame is added to up to three sums: the total, its challenge category and its
 * world's entry, which is found by id text and by whether the world was joined.
 */
#include "session/play/network/play_record.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "rules/difficulty.h"
#include "saves/ranking_record.h"

namespace {

constexpr std::uint8_t kNoviceChallenge = 1;

struct Category {
    std::size_t index;  // into RankingRecord::secondsBy
    const char* name;
};

Category CategoryOf(std::uint8_t challenge)
{
    if (challenge == kNoviceChallenge)
        return {0, "novice"};
    if (challenge == game::kHardChallenge)
        return {2, "darkvelk"};
    // Any other challenge number counts as adventurer.
    return {1, "adventurer"};
}

std::string WorldIdText(std::uint32_t id)
{
    // Eight hexadecimal digits and the closing zero: 4660 becomes "00001234".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(id));
    return text;
}

}  // namespace

bool AddPlayTime(RankingRecord& record, const PlayPlace& place, double seconds)
{
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0.0 && seconds <= kLongestCountedFrameSeconds))
        return false;
    const Category category = CategoryOf(place.challenge);
    record.seconds += seconds;
    record.secondsBy[category.index] += seconds;
    const std::string id = WorldIdText(place.worldId);
    auto entry = std::find_if(record.worlds.begin(), record.worlds.end(), [&](const RankingWorld& world) {
        return world.id == id && world.net == place.joined;
    });
    if (entry == record.worlds.end()) {
        // With the list full the frame still counted in the sums above, hence true.
        if (record.worlds.size() >= kRankingMaxWorlds)
            return true;
        record.worlds.push_back({id, category.name, place.joined, 0.0});
        // push_back may move the entries, so the iterator is taken anew.
        entry = record.worlds.end() - 1;
    }
    entry->challenge = category.name;
    entry->seconds += seconds;
    return true;
}

void MarkWorldCheats(RankingRecord& record, bool cheats, bool creative)
{
    // Marks are only ever set here; switching cheats off does not clear them.
    if (cheats)
        record.cheated = true;
    if (creative) {
        record.creative = true;
        record.cheated = true;
    }
}
