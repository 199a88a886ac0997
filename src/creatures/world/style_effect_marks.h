// What the named boss styles' effects keep inside a boss between two passes: the marks every
// style's presentation shares (its first engagement, where it rests, the end of its beam, the
// gaze a player already judged) and each family of styles' own timers, points and counters.
// Every field starts at zero unless it says otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

// Shared by the presentations of every named style.
struct StylePresenceMarks {
    std::uint8_t awakeSound = 0;  // 1 while engaged once its awakening was heard
    std::uint8_t restSet = 0;     // the rest point was fixed
    Vector3 restPoint;
    float restYaw = 0.0f;
    Vector3 beamEnd;              // where the style's beam ends this step
    std::uint8_t gazeSeen = 0;    // this instance judged the running gaze already
};

// van_der_meer, escila, golem_supervisor, excavadora: their looks count down the boss's shared
// emit timers, the excavator keeps its engine in the awake-sound byte and its idle seconds in
// the third emit timer, the golem its next foot in the foot side and the charge's aim in the
// beam end, so they keep nothing of their own.
struct HarbourStyleMarks {};

// gorgona, morkath, akhen_sun. The sun priest's beam ends at the boss's attack point (where
// drawing reads it); this flag says a block stopped it there in its last sweeping pass.
struct DesertStyleMarks {
    std::uint8_t beamBlocked = 0;
};

// rey_triton, kukulcan, hrimfaxi: the way the sea king threw his trident, kept while it
// flies and while it sticks in the ground and comes back, so it keeps pointing that way.
struct TideStyleMarks {
    Vector3 throwDirection;     // unit, from the hand to where it struck
    std::uint8_t throwing = 0;  // 1 from the throw until the trident is back in the hand
};

// vulcanus, morrigan, vorgrath, leviatan. The anvil is the boss's own `anvilPoint` and
// `anvilState`, which its script and the drawing read too; morrigan's rest point is copied to
// the `postPoint` / `postYaw` / `postSet` its script keeps her to.
struct ForgeStyleMarks {
    Vector3 hammerPoint;  // where vulcanus's hammer comes down; kept after the blow
    Vector3 flockStart;   // where morrigan's flock set out in its flight step
};

// carillon, kharra, poseidon, rey_enano and the magnet. The bell's beat count is the boss's
// `beatClock`, its crystal columns `crystalColumns` and `crystalCount`; the blood caster's
// sacrifice window is `auraTime` and its empowered mark `auraOn`.
struct BeatStyleMarks {
    float shownBeat = 0.0f;           // the bell's beat count the last presentation saw
    std::uint8_t crystalsSought = 0;  // the crystal columns round the bell were looked for
    float raysBurnt = 0.0f;           // blocks of the golden rays burnt so far in this step
};

// zephyros, ouroboros, karybdis, thorkael. The coil ring's radius and the point a step
// started from are the boss's own `attackRadius` and `attackStart`, which its script and the
// drawing read too.
struct SkyStyleMarks {
    std::array<Vector3, 3> javelinPoints{};  // where the three javelins of the last throw land
};

// ankhor, behemoth, aethelgard, kraken. The rest of what these styles keep lives where its
// readers already look: the heart's beat clock in `beatClock`, the behemoth's void form in
// `footSide`, its lava trail's last point in `attackStart`, the ether breath's two ends in the
// winged state's `beamStart` and `beamEnd`, the six wings' ray lengths in the first bytes of
// `clearanceRing` and the kraken's visible jets in the sea scripts' `openColumns`.
struct StarStyleMarks {
    std::array<Vector3, 3> supernovaPoints{};  // where the supernova's three blasts fall
    float stepSoundTimer = 0.0f;               // the behemoth's heavy footsteps
};

// golem_origen, demiurgo. The golem's element and its seconds left are the boss's own
// `kindCounter` and `kindClock`, which its script and the blow weighing read too.
struct OriginStyleMarks {
    float stepSoundTimer = 0.0f;  // countdown to the golem's next heavy footstep
};

struct StyleEffectMarks {
    StylePresenceMarks presence;
    HarbourStyleMarks harbour;
    DesertStyleMarks desert;
    TideStyleMarks tide;
    ForgeStyleMarks forge;
    BeatStyleMarks beat;
    SkyStyleMarks sky;
    StarStyleMarks star;
    OriginStyleMarks origin;
};

}  // namespace creatures
