/*
 * Turns an attempt to break an owned block into a warning or a crime. WarnBeforeBreak answers true
 * while the block must hold, and ReportBrokenBlock serves the break that goes ahead;
 * MayBreakInPass applies both to the extra cells of one action.
 */
#include "session/play/crime/break_ownership.h"

#include "session/play/crime/guard_posts.h"
#include "session/state/hud/hud_messages.h"
#include "world/world.h"

bool IsOwnedKind(BlockId block)
{
    return block != blocks::kCrop && block != blocks::kFarmland && block != blocks::kKelp &&
           block != blocks::kSeaGrass && !IsAirOrLandPlant(block);
}

GuardPost OwnerOfBlock(const World& world, const Vector3i& cell, BlockId block)
{
    return IsOwnedKind(block) ? GuardPostForBlock(world, cell) : GuardPost{};
}

bool WarnBeforeBreak(SettlementOwners& owners, const GuardPost& owner)
{
    const std::uint64_t key = owner.settlementKey;
    if (key == 0 || FindWantedRecord(owners.crime.wanted, key) != nullptr) return false;
    SettlementWatch& watch = owners.watch;
    // One settlement is remembered at a time, so a warning elsewhere replaces this one. Warned at
    // 100 s, a break at 130 s goes ahead; at 131 s it is warned again.
    if (key == watch.lastWarnedCity && owners.now - watch.lastWarnTime <= kWarningSeconds) return false;
    watch.lastWarnedCity = key;
    watch.lastWarnTime = owners.now;
    PushHudMessage(owners.crime.messages,
                   "¡Eh, eso es de " + owner.name + "! Si sigues rompiendo, la guardia irá a por ti");
    return true;
}

void ReportBrokenBlock(SettlementOwners& owners, const GuardPost& owner)
{
    ReportCrime(owners.crime, owner, kBreakAmount, "¡Has roto lo de " + owner.name + "! La guardia va a por ti");
}

bool MayBreakInPass(SettlementOwners& owners, BreakPass& pass, const GuardPost& owner)
{
    const std::uint64_t key = owner.settlementKey;
    if (key == 0 || key == pass.reported) return true;
    // Must come before WarnBeforeBreak, which would now return false and turn the warned action's
    // next cell into a crime.
    if (key == pass.warned) return false;
    if (WarnBeforeBreak(owners, owner)) {
        pass.warned = key;
        return false;
    }
    ReportBrokenBlock(owners, owner);
    pass.reported = key;
    return true;
}
