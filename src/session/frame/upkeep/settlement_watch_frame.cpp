/*
 * Runs the settlements' crime checks for one frame on whoever owns the world. RunSettlementWatch
 * builds a CrimeWorld from the session and passes it through the resident hit, the open chest, the
 * expiry of records and the fine probe. The probe is a small sequence kept in session.crime.probe:
 * it commits one crime near the player, waits, and then opens the fine notice. It stays idle
 * unless its environment variable has a value.
 */
#include "session/frame/upkeep/settlement_watch_frame.h"

#include <cstdlib>
#include <vector>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "net/lan_session.h"
#include "platform/app_window.h"
#include "rules/coins.h"
#include "session/frame/game_session.h"
#include "session/play/crime/settlement_checks.h"
#include "session/play/crime/wanted_list.h"
#include "session/view/panels/fine_notice.h"
#include "world/container_slots.h"
#include "world/world.h"

namespace {

constexpr const char* kFineProbeVariable = "VELK_SONDA_MULTA";
constexpr float kProbeReach = 48.0f;
constexpr std::uint64_t kProbeAmount = 50000000;
constexpr std::uint64_t kProbePurse = 100000000;
constexpr float kProbeGraceSeconds = 30.0f;
constexpr double kProbeNoticeDelay = 8.0;

bool FineProbeOn()
{
    // Worked out on the first call and kept for the run; a variable set to nothing counts as off.
    static const bool on = [] {
        const char* value = std::getenv(kFineProbeVariable);
        return value != nullptr && value[0] != '\0';
    }();
    return on;
}

OpenChest OpenChestOf(GameSession& session)
{
    const UsePanels& panels = session.use.panels;
    // An empty OpenChest stands for no chest being open, or for no world to look it up in.
    if (!panels.containerOpen || session.world.world == nullptr) return {};
    const Vector3i& cell = panels.containerCell;
    return OpenChest{cell, session.world.world->GetBlock(cell.x, cell.y, cell.z),
                     FindContainer(session.world.sideFiles.furniture.containers,
                                   MakeBlockPosKey(cell.x, cell.y, cell.z))};
}

// The probe's crime against the settlement of the first resident near the player.
void CommitProbeCrime(GameSession& session, CrimeWorld& crime)
{
    // Nothing is marked as done on this path, so RunFineProbe tries again in the next frame.
    if (crime.creatures == nullptr) return;
    std::vector<creatures::EntityId> near;
    crime.creatures->CollectEntitiesInRadius(crime.playerPosition, kProbeReach, near);
    for (const creatures::EntityId id : near) {
        const std::uint64_t key = crime.creatures->GetCreatureCity(id);
        // Key 0 means that the creature belongs to no city.
        if (key == 0) continue;
        // Starts as the player's position, so the search for a guard post has a usable point if
        // the centre is not filled in.
        Vector3 centre = crime.playerPosition;
        crime.creatures->GetEntityCentre(id, centre);
        const GuardPost post = FindGuardPost(crime.world, key, centre);
        if (post.settlementKey == 0) continue;
        ReportCrime(crime, post, kProbeAmount, "Sonda: delito");
        // Twice the probe's amount is handed over: 100000000 coins against a crime of 50000000.
        if (session.items != nullptr)
            game::GiveCoins(session.character.hero.inventory, kProbePurse, session.rules.files.economy.prices,
                            *session.items);
        // Thirty seconds of grace outlast the 8-second wait before the notice.
        session.player.playerCombat.graceTimer = kProbeGraceSeconds;
        session.crime.probe.crimeDone = true;
        session.crime.probe.crimeTime = session.timing.realTime;
        LogPrintf("SONDA multa: delito en %s (tope %llu)", post.name.c_str(),
                  static_cast<unsigned long long>(FineCap(crime.world, post.centre)));
        // One crime is enough: crimeDone keeps later frames from coming back here.
        return;
    }
}

void ShowProbeNotice(GameSession& session, CrimeWorld& crime)
{
    // A negative time marks the notice as dealt with, so it is not tried again even if the wanted
    // list turns out to be empty.
    session.crime.probe.crimeTime = -1.0;
    if (crime.wanted.empty()) return;
    WantedTown& record = crime.wanted.front();
    const std::uint64_t cap = FineCap(crime.world, {record.x, record.y, record.z});
    // The fine is lowered in the record itself, so the notice and the log show the same capped
    // amount.
    record.fine = std::min(record.fine, cap);
    const game::PriceRules& prices = session.rules.files.economy.prices;
    const std::uint64_t purse = game::CoinsHeld(session.character.hero.inventory, prices);
    LogPrintf("SONDA multa: %s, multa %llu (tope %llu), monedero %llu", record.name.c_str(),
              static_cast<unsigned long long>(record.fine), static_cast<unsigned long long>(cap),
              static_cast<unsigned long long>(purse));
    OpenFineNotice(session.menus.dialog, FineNoticeOf(record, purse, prices));
    LogFineAsked(record, purse);
    // Input gathered before the notice opened is cleared so that it does not answer the dialog.
    if (session.window != nullptr) session.window->ResetInput();
}

void RunFineProbe(GameSession& session, CrimeWorld& crime)
{
    // An open dialog holds the probe back, so the notice cannot replace one already showing.
    if (!FineProbeOn() || session.player.playerDead || session.menus.dialog.open) return;
    FineProbe& probe = session.crime.probe;
    if (!probe.crimeDone) {
        CommitProbeCrime(session, crime);
        return;
    }
    // A crime at 12.0 s brings the notice in the first frame past 20.0 s; the test for zero leaves
    // out a notice already handled.
    if (probe.crimeTime >= 0.0 && session.timing.realTime - probe.crimeTime > kProbeNoticeDelay)
        ShowProbeNotice(session, crime);
}

}  // namespace

CrimeWorld CrimeWorldOf(GameSession& session)
{
    // The world is dereferenced here, so callers must check that one is open, as
    // RunSettlementWatch does.
    return CrimeWorld{*session.world.world,   session.world.creatureWorld.get(), session.world.info.wantedTowns,
                      session.panels.hudMessages, session.world.clock,             session.player.playerBody.position,
                      &session.upkeep.sounds};
}

void RunSettlementWatch(GameSession& session)
{
    if (session.world.world == nullptr || session.lanSession.Role() == LanRole::kClient) {
        // Cleared so that a hit made as a client is not left over to be judged later.
        session.combat.lastHitEntity = kNoHitEntity;  // a joined client judges no crime
        return;
    }
    CrimeWorld crime = CrimeWorldOf(session);
    CheckResidentHit(crime, session.combat.lastHitEntity);
    WatchOpenChest(crime, session.crime.chest, OpenChestOf(session), session.rules.priceBook);
    // Expiry comes after both checks and before the probe, which therefore sees a list already
    // pruned.
    ExpireWantedRecords(crime);
    RunFineProbe(session, crime);
}
