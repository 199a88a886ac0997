// The canon carver's rules for one block: what a block column measures once (its ground, the
// canyon's reach, the ramps, landings and anvil near it) and the rules from the canyon and its
// ground down the ledges, landings and bridges to the anvil, its stair, the vault and the
// causeway, in order.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/shape_blocks.h"

namespace canon {

inline constexpr float kFloorH = -250.0f;      // the canyon floor
inline constexpr float kPlateauTopH = 100.0f;  // the canyon stays open and the ground is cleared up to here
inline constexpr float kAnvilTopH = -170.0f;
inline constexpr float kAnvilU = 80.0f;
inline constexpr float kVaultU = 102.0f;
inline constexpr std::int32_t kVaultFloorH = -206;
inline constexpr std::int32_t kCausewayH = -171;

struct Ramp {
    float side;  // +1 the wall at +v, -1 the wall at -v
    float uFrom, uTo, hFrom, hTo;
};
// The ledge paths down alternating walls, west to east and back.
inline constexpr std::array<Ramp, 5> kRamps = {{{1, -190, -40, 70, 20},
                                                {-1, -40, -180, 20, -40},
                                                {1, -180, -30, -40, -100},
                                                {-1, -30, -170, -100, -150},
                                                {1, -170, 30, -150, -170}}};

struct Landing {
    float u, h;
    bool menhir;  // the menhir's landing is a rock shelf; the others are bridges across
};
inline constexpr std::array<Landing, 4> kLandings = {
    {{-40, 20, false}, {-180, -40, false}, {-30, -100, true}, {-170, -150, false}}};

inline float Square(float x) { return x * x; }

// The structure height of world height y's block centre, as the rules see it.
inline float RuleHeight(std::int32_t y) { return static_cast<float>(y - 64) + 0.5f; }

// What one ramp is at this column: its height and how far into its wall the column stands.
struct RampHere {
    float r = 0.0f;
    float q = 0.0f;
};

struct LandingHere {
    const Landing* landing = nullptr;
    float du = 0.0f;
    float reach = 0.0f;   // the canyon's half-width at the landing, plus the landing's lip
    float pillar = 1e9f;  // distance to the nearest of its four pillars
};

// What stays the same up one block column.
struct CanonColumn {
    float u = 0.0f;
    float v = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    float w = 0.0f;
    float m = 0.0f;
    float vc = 0.0f;
    float absVc = 0.0f;
    bool heights = false;
    float H = -64.0f;
    float T = 70.0f;
    bool edge = false;
    float bulge = 0.0f;  // the wall's bulge round the bowl at this u, before its height factor
    bool trimTop = false;
    bool roofFloor = false;
    float d = 0.0f;   // from the anvil's axis
    float d2 = 0.0f;  // from the vault's
    float stairTurn = 0.0f;
    float anvilPillar = 1e9f;
    float glyphPillar = 1e9f;
    // The ramps whose path, cut or posts reach this column, in ramp order.
    std::array<RampHere, kRamps.size()> ramps{};
    std::size_t rampCount = 0;
    std::array<LandingHere, kLandings.size()> landings{};
    std::size_t landingCount = 0;
    bool causeway = false;
    // The heights (low, high] where a ledge, landing, anvil or causeway rule may act here, one
    // window for each; elsewhere inside the canyon's certain air the block is air whatever the
    // later rules say.
    struct RuleWindow {
        float low = 0.0f;
        float high = 0.0f;
    };
    std::array<RuleWindow, kRamps.size() + 2 * kLandings.size() + 2> ruleWindows{};
    std::size_t ruleWindowCount = 0;
    // Up to here the canyon cannot reach and the ground rules keep the terrain's own rock.
    float rockTop = -1e9f;
    // From here up the canyon's air reaches this column even against its noise.
    float certainAirFrom = 1e9f;
    // Up to here the canyon's air misses this column even with its noise (every height where
    // the canyon is closed): outside the rules the ground decides the block.
    float outsideTop = -1e9f;
    void Cover(float low, float high) { ruleWindows[ruleWindowCount++] = {low - 1.0f, high + 1.0f}; }
};

struct CanonCarve {
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    std::array<BlockId, 4> strata{};
    float anvilV = 0.0f;
    float causewayWall = 0.0f;  // where the causeway leaves the wall at u 30
};

inline float WallWithoutNoise(const CanonColumn& col, float c)
{
    // The bulge's height factor is 1 from c -200 up, exactly, without the division.
    const float rise = c >= -200.0f ? 1.0f : std::clamp((c + 280.0f) / 80.0f, 0.0f, 1.0f);
    return 30.0f + 0.17f * (c + 250.0f) + col.bulge * rise;
}

// The lattice faces of the carver's two noises, shared by the block columns of a chunk column.
struct CanonNoiseFaces {
    NoiseFaces wall{13u};
    NoiseFaces gravel{21u};
};

// The per-block noises up one column: the shared one of scale 9 and the gravel's, made when asked,
// both reading their corners from the carver's faces.
struct CanonNoises {
    ColumnNoise wall;
    ColumnNoise gravel;
    bool gravelMade = false;
    NoiseFaces* gravelFaces = nullptr;
    float u = 0.0f;
    float v = 0.0f;
    bool Gravel(float c)
    {
        if (!gravelMade) {
            gravel = ColumnNoise(u, v, 4.0f, *gravelFaces);
            gravelMade = true;
        }
        return gravel.Over(c, 0.88f);
    }
};

// One block under the rules. The noise of scale 9 moves the wall by at most 2.5 either way, so
// it is read only where a rule's answer hangs on it: deep in the canyon or the rock it is not.
struct CanonVoxel {
    std::int32_t h = 0;
    float c = 0.0f;
    float wall = 0.0f;  // the wall's half-width here without the noise
    CanonNoises* noises = nullptr;
    bool known = false;
    float n = 0.0f;

    float Noise()
    {
        if (!known) {
            n = noises->wall.At(c);
            known = true;
        }
        return n;
    }
    // holds(noise) for a test that, once true, stays true as the noise grows: the bounds of the
    // noise's cell often settle it without the noise being read.
    template <typename Holds>
    bool HoldsWithNoise(Holds&& holds)
    {
        if (!known) {
            const ColumnNoise::Bounds bounds = noises->wall.Around(c);
            if (holds(bounds.low))
                return true;
            if (!holds(bounds.high))
                return false;
        }
        return holds(Noise());
    }
    // The canyon's air reaches this far across: the half-width with the noise beyond |vc|.
    bool InsideWall(float absVc)
    {
        if (wall - 2.5f > absVc)
            return true;
        if (wall + 2.5f <= absVc)
            return false;
        return HoldsWithNoise([this, absVc](float noise) { return wall + 5.0f * (noise - 0.5f) > absVc; });
    }
};

// One block under the column's rules: a ledge, landing, anvil or causeway rule may act on it.
BlockId CanonBlock(const CanonCarve& k, const CanonColumn& col, std::int32_t y, BlockId was, CanonNoises& noises);

}  // namespace canon
