/*
 * Looks for two crimes, a hit on a resident and goods taken from a settlement's chest, and passes
 * them to ReportCrime. CheckResidentHit uses up the stored hit, while WatchOpenChest compares the
 * chest's value with the one ChestWatch kept from the previous call. It must therefore also be
 * called with null stacks once the chest is shut, so that the next opening is valued afresh.
 */
#include "session/play/crime/settlement_checks.h"

#include <algorithm>

#include "creatures/world/creature_world.h"
#include "rules/price_book.h"
#include "session/play/crime/guard_posts.h"
#include "world/world.h"

namespace {

constexpr std::uint64_t kResidentAmount = 30;
constexpr std::uint64_t kResidentAmountPerLevel = 2;
constexpr float kTheftFactor = 3.0f;

float ValueOf(const std::vector<game::ItemStack>& stacks, const game::PriceBook& prices)
{
    float value = 0.0f;
    for (const game::ItemStack& stack : stacks) {
        if (stack.count > 0) value += prices.StackValue(stack) * static_cast<float>(stack.count);
    }
    return value;
}

// What of a withdrawal the player's own deposits in the chest do not cover.
float TakenBeyondCredit(ChestWatch& watch, const Vector3i& cell, float taken)
{
    // With a credit of 10, taking 4 leaves 6 and returns 0; taking 12 uses it up, drops the entry
    // and returns 2.
    const auto credit = watch.credit.find(ChestCreditKey(cell));
    if (credit == watch.credit.end()) return taken;
    const float used = std::min(credit->second, taken);
    credit->second -= used;
    if (credit->second <= kLeastTheft) watch.credit.erase(credit);
    return taken - used;
}

}  // namespace

void CheckResidentHit(CrimeWorld& crime, std::int32_t& lastHitEntity)
{
    if (lastHitEntity == kNoHitEntity) return;
    const std::int32_t id = lastHitEntity;
    // Cleared before the checks that may return, so one hit is judged at most once.
    lastHitEntity = kNoHitEntity;
    if (crime.creatures == nullptr) return;
    const std::uint64_t key = crime.creatures->GetCreatureCity(id);
    if (key == 0) return;
    Vector3 centre = crime.playerPosition;
    crime.creatures->GetEntityCentre(id, centre);
    const GuardPost post = FindGuardPost(crime.world, key, centre);
    if (post.settlementKey == 0) return;
    // A negative level is raised to 0 before the unsigned cast, which would make it huge. Zone
    // level 3 gives 30 + 2 × 3 = 36.
    const auto level = static_cast<std::uint64_t>(std::max(0, crime.world.ZoneLevelAtPosition(centre, false)));
    ReportCrime(crime, post, kResidentAmount + kResidentAmountPerLevel * level,
                "¡Has atacado a un vecino de " + post.name + "! La guardia va a por ti");
}

void WatchOpenChest(CrimeWorld& crime, ChestWatch& watch, const OpenChest& chest, const game::PriceBook& prices)
{
    if (chest.stacks == nullptr) {
        // Breaks the match with the last cell, so a change made while the chest was shut is
        // neither a deposit nor a theft.
        watch.cell.y = kNoChestWatched;
        return;
    }
    const float value = ValueOf(*chest.stacks, prices);
    if (chest.cell != watch.cell) {
        // A new chest: it is only valued on its first frame.
        watch.cell = chest.cell;
        // Key 0 switches off both credit and theft for containers that are not plain chests and
        // for chests without an owner.
        watch.settlementKey =
            chest.block == blocks::kChest ? GuardPostForBlock(crime.world, chest.cell).settlementKey : 0;
        watch.previousValue = value;
        return;
    }
    if (watch.settlementKey != 0) {
        if (value > watch.previousValue) {
            watch.credit[ChestCreditKey(chest.cell)] += value - watch.previousValue;
        } else if (watch.previousValue - kLeastTheft > value) {
            // Credit is spent before anyone looks, so an unseen withdrawal uses it up as well.
            const float stolen = TakenBeyondCredit(watch, chest.cell, watch.previousValue - value);
            if (stolen > kLeastTheft && crime.creatures != nullptr &&
                crime.creatures->CityGuardSees(watch.settlementKey, crime.playerPosition, kTheftRange, crime.world)) {
                const GuardPost post = GuardPostForBlock(crime.world, chest.cell);
                ReportCrime(crime, post, static_cast<std::uint64_t>(stolen * kTheftFactor),
                            "¡Te han visto robar en " + post.name + "! La guardia va a por ti");
            }
        }
    }
    // Updated whether or not a theft was seen, so goods taken unseen are not charged when a guard
    // comes into view later.
    watch.previousValue = value;
}
