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

// van_der_meer, escila, golem_supervisor, excavadora.
struct HarbourStyleMarks {
    std::uint8_t unused = 0;
};

// gorgona, morkath, akhen_sun.
struct DesertStyleMarks {
    std::uint8_t unused = 0;
};

// rey_triton, kukulcan, hrimfaxi.
struct TideStyleMarks {
    std::uint8_t unused = 0;
};

// vulcanus, morrigan, vorgrath, leviatan.
struct ForgeStyleMarks {
    std::uint8_t unused = 0;
};

// carillon, kharra, poseidon, rey_enano and the magnet.
struct BeatStyleMarks {
    std::uint8_t unused = 0;
};

// zephyros, ouroboros, karybdis, thorkael.
struct SkyStyleMarks {
    std::uint8_t unused = 0;
};

// ankhor, behemoth, aethelgard, kraken.
struct StarStyleMarks {
    std::uint8_t unused = 0;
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
