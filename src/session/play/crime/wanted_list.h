// The settlements in which the local player is wanted: a crime adds to the fine (never
// above the settlement's cap) and moves the expiry to 24 world hours after it, the guards
// go after the player and stay hostile until the fine is paid or the record expires.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "saves/world_info.h"
#include "session/play/crime/guard_posts.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct HudMessageList;
struct WorldClock;
namespace creatures {
class CreatureWorld;
}
namespace game {
struct PriceRules;
}

inline constexpr double kWantedHours = 24.0;
inline constexpr std::uint64_t kLeastFine = 20;
inline constexpr std::uint64_t kFinePerZoneLevel = 2000;

// What a crime reads and changes: the wanted list lives in the world record.
struct CrimeWorld {
    const World& world;
    creatures::CreatureWorld* creatures = nullptr;  // may be null: nobody to send
    std::vector<WantedTown>& wanted;
    HudMessageList& messages;
    const WorldClock& clock;
    Vector3 playerPosition;
    audio::SoundRequests* sounds = nullptr;  // a report holds the combat music up; none: silent
};

// World hours: day × 24 + hour.
double WorldHours(const WorldClock& clock);

// The largest fine of a settlement: 2000 copper per zone level at the point, at least one level.
std::uint64_t FineCap(const World& world, const Vector3& point);

// A crime against the post's settlement (none for the empty post): its record (added with
// the message on the first crime), the fine raised by at least 20 copper up to the cap,
// the expiry moved, the guards sent and the settlement's alarm raised.
void ReportCrime(CrimeWorld& crime, const GuardPost& post, std::uint64_t amount, const std::string& message);

WantedTown* FindWantedRecord(std::vector<WantedTown>& wanted, std::uint64_t settlementKey);
// The first record whose circle holds the point horizontally.
WantedTown* FindWantedAt(std::vector<WantedTown>& wanted, const Vector3& point);

// Every frame: an expired record calms its guards and goes, with its line on screen; the
// others keep their settlement on the hostile list.
void ExpireWantedRecords(CrimeWorld& crime);

// The fine notice of one record: its title and the two choices with their lines.
struct FineNotice {
    std::uint64_t settlementKey = 0;
    std::string title;
    std::string payText;
    std::string payLine;
    std::string refuseText;
    std::string refuseLine;
};
FineNotice FineNoticeOf(const WantedTown& record, std::uint64_t purse, const game::PriceRules& prices);
// Writes the notice's log line once the notice opens.
void LogFineAsked(const WantedTown& record, std::uint64_t purse);

// What a merchant's counter asks of the wanted list: the fine of the settlement whose area
// holds the counter, capped again at its centre, and whether the purse covers it.
struct WantedFine {
    std::string settlementName;
    std::string fineText;
    std::string coinsText;
    bool canPay = false;
    FineNotice notice;  // shown when the purse covers the fine
};
std::optional<WantedFine> FindWantedFine(const World& world, std::vector<WantedTown>& wanted, const Vector3& counter,
                                         std::uint64_t purse, const game::PriceRules& prices);
