/*
 * Keeps the list of settlements where the player is wanted, from the first crime to the expiry or
 * the merchant's demand for the fine. ReportCrime opens or extends a record and rouses the
 * settlement's creatures; ExpireWantedRecords keeps the alarm in step with the records and removes
 * those whose time is up. FindWantedFine reads the record around a counter and prepares the texts
 * shown. Times are world hours and fines are copper, capped by the zone level at the settlement's
 * centre.
 */
#include "session/play/crime/wanted_list.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "rules/coins.h"
#include "session/play/crime/settlement_guards.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/rules/world_clock.h"
#include "world/world.h"

namespace {

constexpr float kCrimeMusicSeconds = 8.0f;

}  // namespace

double WorldHours(const WorldClock& clock)
{
    // Day and hour become one running count, so times compare across midnight: day 2 at hour 6 is
    // 54.
    return static_cast<double>(clock.Day()) * 24.0 + static_cast<double>(clock.Hour());
}

std::uint64_t FineCap(const World& world, const Vector3& point)
{
    // Levels below 1 count as 1, which also keeps a negative level out of the unsigned product.
    const std::int32_t level = std::max(1, world.ZoneLevelAtPosition(point, false));
    return static_cast<std::uint64_t>(level) * kFinePerZoneLevel;
}

// The pointer refers into the vector, so adding or erasing a record can leave it dangling.
WantedTown* FindWantedRecord(std::vector<WantedTown>& wanted, std::uint64_t settlementKey)
{
    const auto found = std::find_if(wanted.begin(), wanted.end(),
                                    [settlementKey](const WantedTown& t) { return t.town == settlementKey; });
    return found != wanted.end() ? &*found : nullptr;
}

WantedTown* FindWantedAt(std::vector<WantedTown>& wanted, const Vector3& point)
{
    for (WantedTown& record : wanted) {
        // Height is ignored, and where circles overlap the earliest record in the list wins.
        if (std::hypot(point.x - record.x, point.z - record.z) <= record.radius) return &record;
    }
    return nullptr;
}

void ReportCrime(CrimeWorld& crime, const GuardPost& post, std::uint64_t amount, const std::string& message)
{
    if (post.settlementKey == 0) return;
    WantedTown* record = FindWantedRecord(crime.wanted, post.settlementKey);
    // The message and the music belong to the first crime; later ones in the same settlement
    // extend the record without them.
    if (record == nullptr) {
        crime.wanted.push_back(WantedTown{post.settlementKey, post.centre.x, post.centre.y, post.centre.z,
                                          post.radius, 0.0, 0, post.name});
        record = &crime.wanted.back();
        PushHudMessage(crime.messages, message);
        audio::RequestCombatMusic(crime.sounds, kCrimeMusicSeconds);
    }
    // Counted from now, so a further crime restarts the wait instead of adding to it.
    record->until = WorldHours(crime.clock) + kWantedHours;
    // The sum saturates: a probe's huge amount must not wrap round below the cap.
    const std::uint64_t added = std::max(amount, kLeastFine);
    const std::uint64_t raised = record->fine > UINT64_MAX - added ? UINT64_MAX : record->fine + added;
    // The cap applies to the sum: a fine of 40 raised by 30 under a cap of 50 stays at 50.
    record->fine = std::min(FineCap(crime.world, post.centre), raised);
    std::uint32_t standing = 0;
    // Without a creature world the record and its fine still stand, and the log shows 0 guards.
    if (crime.creatures != nullptr) {
        // The townsfolk run from where the offence was; the guards come for the player.
        crime.creatures->ScatterResidents(post.settlementKey, crime.playerPosition);
        crime.creatures->SendGuardsTo(post.settlementKey, crime.playerPosition);
        crime.creatures->SetCityAlarm(post.settlementKey, true);
        standing = CountStandingGuards(*crime.creatures, post.settlementKey);
    }
    LogPrintf("Guardia: buscado en %s, multa %llu, %u guardias en pie", record->name.c_str(),
              static_cast<unsigned long long>(record->fine), standing);
}

void ExpireWantedRecords(CrimeWorld& crime)
{
    const double now = WorldHours(crime.clock);
    for (auto it = crime.wanted.begin(); it != crime.wanted.end();) {
        const bool expired = now >= it->until;
        // Must run before the erase: afterwards no record names the town, and its alarm would stay
        // on.
        if (crime.creatures != nullptr) crime.creatures->SetCityAlarm(it->town, !expired);
        if (!expired) {
            ++it;
            continue;
        }
        PushHudMessage(crime.messages, "En " + it->name + " ya no te buscan");
        LogPrintf("Guardia: en %s ya no lo buscan (pasaron 24 horas)", it->name.c_str());
        // The name is used above because erase destroys the record; the iterator it returns
        // already points at the next one, so the loop does not advance.
        it = crime.wanted.erase(it);
    }
}

FineNotice FineNoticeOf(const WantedTown& record, std::uint64_t purse, const game::PriceRules& prices)
{
    // A fine above the purse leaves nothing, never a wrapped-round sum.
    const std::uint64_t left = purse > record.fine ? purse - record.fine : 0;
    return FineNotice{record.town,
                      "Te buscan en " + record.name + " · llevas " + game::CoinText(purse, prices),
                      "Pagar la multa: " + game::CoinText(record.fine, prices),
                      "Te quedarían " + game::CoinText(left, prices),
                      "No pagar",
                      "Sin pagarla, el mercader no te vende"};
}

void LogFineAsked(const WantedTown& record, std::uint64_t purse)
{
    LogPrintf("Guardia: el mercader pide la multa de %s (%llu de cobre; llevas %llu)", record.name.c_str(),
              static_cast<unsigned long long>(record.fine), static_cast<unsigned long long>(purse));
}

std::optional<WantedFine> FindWantedFine(const World& world, std::vector<WantedTown>& wanted, const Vector3& counter,
                                         std::uint64_t purse, const game::PriceRules& prices)
{
    WantedTown* record = FindWantedAt(wanted, counter);
    if (record == nullptr) return std::nullopt;
    // The lowered fine is written back to the record, so the text, the ability to pay and the
    // stored debt agree on one amount.
    record->fine = std::min(record->fine, FineCap(world, {record->x, record->y, record->z}));
    // A purse exactly equal to the fine is enough to pay it.
    return WantedFine{record->name, game::CoinText(record->fine, prices), game::CoinText(purse, prices),
                      purse >= record->fine, FineNoticeOf(*record, purse, prices)};
}
