// One function per boss kind's candidate list, each over the list terms of the step (the
// kind table of the choice picks among them), and the searches their rows make.
#pragma once

#include "bosses/choice/choice_terms.h"
#include "core/vector_math.h"

namespace game {

bool RunGolemList(ListTerms& t);
bool RunMorkathList(ListTerms& t);
bool RunAkhenSunList(ListTerms& t);
bool RunHrimfaxiList(ListTerms& t);
bool RunVulcanusList(ListTerms& t);
bool RunMorriganList(ListTerms& t);
// Ends with its back-off from a target inside its reach (true when it moved or stood).
bool RunVorgrathList(ListTerms& t);
// Only on a beat of its tempo.
bool RunCarillonList(ListTerms& t, bool beat);
bool RunKharraList(ListTerms& t);
bool RunPoseidonList(ListTerms& t);
bool RunReyEnanoList(ListTerms& t);
// The ring roll while its arena is known, then the main list.
bool RunOuroborosList(ListTerms& t);
bool RunThorkaelList(ListTerms& t);
// Only in a step its clock passes a whole second, or in any step while a move is forced.
bool RunAnkhorList(ListTerms& t, bool wholeSecond);
bool RunBehemothList(ListTerms& t);
bool RunGolemOrigenList(ListTerms& t);
bool RunDemiurgoList(ListTerms& t);
// After the shared dungeon list.
bool RunVanDerMeerList(ListTerms& t);

// The summoners' muster: once per phase, while fewer than six serve the boss.
bool TryMuster(ListTerms& t);
// The behemoth's four candidates, each looking up, testing and starting in one call.
bool TryTearArena(ListTerms& t);
bool TryMagmaCharge(ListTerms& t);
bool TryAntimatter(ListTerms& t);
bool TryVoidGrasp(ListTerms& t);

// The mine cart aims at the target, or along a rail within two blocks of the boss that runs
// toward it (cosine 0.8 or more); true when a rail was taken. Writes the attack aim.
bool AimMinecartAlongRail(const BossStep& step, const Vector3& target, float dist);

// The leap toward the target: at least 3 and at most max(maximum, 3.5) blocks ahead, at most
// 3 to the side, stopped by walls, on the ground there; shows the marker at its end.
void PlanBossLeap(const BossStep& step, const Vector3& target, float maximum);

// The column above the ground point is open to the sky for the coils: only air, water,
// walk-through blocks and leaves up to 12 × size scale + 6.5 blocks.
bool SkyOpenAbove(const BossStep& step, const Vector3& ground);
// Where the lightning step lands behind the target; false when no point there fits the body
// and is seen from the target.
bool FindSparkPoint(const BossStep& step, const Vector3& target, float dist, Vector3& spark);

// The circle the rock rain rolls round: the boss's room's centre (the target without a known
// room) on the ground, its radius kept 3 blocks off the walls, within 8 … 22.
struct RockRainCircle {
    Vector3 centre;
    float radius = 0.0f;
};
RockRainCircle FindRockRainCircle(const BossStep& step, const Vector3& target);

// The wall the ring serpent rolls up, away from the target (turned up to 1.6 rad either
// way); without one it rolls 8 blocks straight away.
struct WallRoll {
    Vector3 direction;
    float distance = 0.0f;
    bool wall = false;
};
WallRoll FindWallToClimb(const BossStep& step, const Vector3& target, float dist);

}  // namespace game
