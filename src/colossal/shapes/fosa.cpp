#include "colossal/shapes/fosa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/measured_columns.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.28318531f;
constexpr std::int32_t kEntranceY = 64;
constexpr std::int32_t kDoorY = -366;
constexpr std::int32_t kGateU = 160;
constexpr std::int32_t kBarsU = 164;
constexpr std::int32_t kPearlRoom = 6;
constexpr std::array<float, 4> kPods = {-110.0f, -170.0f, -230.0f, -290.0f};
constexpr std::array<float, 3> kTerraces = {-130.0f, -175.0f, -220.0f};

const FosaFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<FosaFields>(plan); }

float Distance(float a, float b) { return std::sqrt(a * a + b * b); }

void AddFosaDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u)
{
    AddColossalDoor(frame, plan, u, 0, kDoorY, kPearlRoom);
}

// The pit's sections are wanted within 170 blocks, those from its upper half to the sea 130.
void FillSectionReach(ColossalPlan& frame)
{
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t o = -512 + 32 * i;
        if (o + 32 > -438 && o < 0)
            frame.sectionReach[static_cast<std::size_t>(i)] = o + 32 < -330 ? 170 : 130;
    }
}

// The pit's wall radius at centre height c before the noise: wider toward the floor of the pit.
float PitWallBase(float c) { return 36.0f + 8.0f * std::clamp((c + 300.0f) / 250.0f, 0.0f, 1.0f); }

// The wall radius of base `base`, ragged by nA.
float PitWallRadius(float base, float nA) { return base + 10.0f * (nA - 0.5f); }

// What a block column knows before its heights are visited.
struct FosaColumn {
    float u = 0.0f;
    float v = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    float rockNoise = 0.0f;  // what the host rock's bands follow in this column
    float G = 0.0f;    // the sea floor
    float sandBelow = 0.0f;   // sand above this, up to the floor; no sand when the floor is not under water
    float grassBelow = 0.0f;  // grass above this, up to the floor or the sand
    float F = 0.0f;    // the whirlpool's floor
    bool whirlpool = false;
    float hw = 0.0f;   // the hull's half width at v
    float dL = 0.0f;
    float dP = 0.0f;
    float dE = 0.0f;
    float dW = 0.0f;
    float dX = 0.0f;
    bool eye = false;
    bool chamber = false;
    bool lighthouse = false;
    bool ship = false;
    bool chain = false;
    bool links = false;   // on a link's plane: within 1.3 of the chain's axis across one of them
    bool anchor = false;  // within the anchor's shank
    bool pod = false;     // under or in an air pod
    bool strut = false;   // under a pod's strut
    bool village = false;
    bool inside = false;   // within the footprint: carved at all
    float dPool = 0.0f;    // to the pool in the bubble's floor
    float dK = 0.0f;       // to the pearl chamber's axis
    float around = 0.0f;   // the angle round the lighthouse's axis
    std::array<float, 7> dPillar{};
    std::array<std::array<float, 2>, 9> dHouse{};  // |u - cu|, |v - cv| for each terrace's three houses
    std::uint16_t nearHouses = 0;                  // bit per house whose walls, dome or tunnel reach here
    SpanList spans;
    SpanList detailed;  // the heights of `spans` where more than the ground and the pit's wall may stand
    SpanList plain;     // the rest of `spans`
    // World heights where the plain heights' rule changes (see PlainRunAt).
    std::int32_t openFrom = 0;     // the lowest above the sea floor
    std::int32_t wallFrom = 0;     // the lowest the pit's wall or lining may reach
    std::int32_t waterFrom = 0;    // the lowest surely inside the pit's wall, whatever the noise
    ColumnNoise nA;
    ColumnNoise nB;
};

// The seven pillars of the eye (centre u, v and top) and the village's nine houses (centre u, v),
// the same for every fosa.
struct FosaTables {
    std::array<std::array<float, 3>, 7> pillars{};
    std::array<std::array<float, 2>, 9> houses{};
    std::array<float, kCarveTopY - kCarveLowestY> wallBase{};  // PitWallBase of each world height's centre
};

const FosaTables& Tables()
{
    static const FosaTables kTables = [] {
        FosaTables t;
        for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y)
            t.wallBase[static_cast<std::size_t>(y - kCarveLowestY)] = PitWallBase(static_cast<float>(y - 64) + 0.5f);
        for (std::size_t i = 0; i < t.pillars.size(); ++i) {
            const float angle = kTwoPi * static_cast<float>(i) / 7.0f + 0.3f;
            const float q =
                static_cast<float>(HashCoordinates(static_cast<std::int32_t>(i), 1, 0, 23) & 0xFFFFu) / 65535.0f;
            t.pillars[i] = {40.0f + 88.0f * std::cos(angle), 88.0f * std::sin(angle), -416.0f + 6.0f * q};
        }
        for (std::size_t r = 0; r < kTerraces.size(); ++r) {
            const float Q = PitWallBase(kTerraces[r]);
            for (std::int32_t j = -1; j <= 1; ++j) {
                const float angle = kPi + 0.36f * static_cast<float>(j);
                t.houses[3 * r + static_cast<std::size_t>(j + 1)] = {(Q + 11.0f) * std::cos(angle) - 70.0f,
                                                                      (Q + 11.0f) * std::sin(angle)};
            }
        }
        return t;
    }();
    return kTables;
}

struct FosaCarve {
    const ColossalTheme* theme = nullptr;
    const FosaTables* tables = nullptr;
    bool keyRoom = false;
};

// The block being worked out, with its two marks: fill with water (W), fill with air (A).
struct Cell {
    BlockId b = blocks::kAir;
    bool W = false;
    bool A = false;
    void Set(BlockId id)
    {
        b = id;
        W = false;
        A = false;
    }
};

// The per-block values shared by the rules; the noises and the host rock only when asked.
struct BlockAt {
    FosaColumn* column = nullptr;
    std::int32_t y = 0;
    std::int32_t h = 0;
    float c = 0.0f;
    float a = -1.0f;
    float NA()
    {
        if (a < 0.0f)
            a = column->nA.At(c);
        return a;
    }
    // The second noise is only ever compared with a threshold: its bounds settle most blocks.
    bool NBOver(float threshold) const { return column->nB.Over(c, threshold); }
    BlockId Rock() const { return DeepRockOfNoise(column->rockNoise, y); }
};

enum class WallSide { kInside, kLining, kBeyond };

// Which side of the pit's wall of radius Rw a column dP from the axis lies: the water, the
// lining 2.5 thick, or the rock beyond.
WallSide SideOfPitWall(float dP, float Rw)
{
    if (dP < Rw)
        return WallSide::kInside;
    return dP < Rw + 2.5f ? WallSide::kLining : WallSide::kBeyond;
}

// The side of the ragged wall at the block's height. The radius grows with the noise, so the
// noise's bounds in its cell settle the side of most blocks without the noise itself.
WallSide SideOfRaggedPitWall(FosaColumn& col, BlockAt& at, float base)
{
    const ColumnNoise::Bounds n = col.nA.Around(at.c);
    const WallSide low = SideOfPitWall(col.dP, PitWallRadius(base, n.low));
    if (low == SideOfPitWall(col.dP, PitWallRadius(base, n.high)))
        return low;
    return SideOfPitWall(col.dP, PitWallRadius(base, at.NA()));
}

void GroundAndPit(const FosaCarve& k, FosaColumn& col, BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    if (c > col.G)
        s.W = true;
    else if (c > col.sandBelow)
        s.b = t.sand;
    else if (c > col.grassBelow)
        s.b = blocks::kGrass;
    else if (IsReplaceableForCarving(s.b))
        s.b = at.Rock();
    // The noise moves the wall 5 either way: well inside it is water, beyond it and its lining nothing.
    if (c <= -360.0f)
        return;
    // ClampCarveRange keeps every height the carver visits within the table.
    const float base = k.tables->wallBase[static_cast<std::size_t>(at.y - kCarveLowestY)];
    if (col.dP >= base + 7.5f)
        return;
    const WallSide side = col.dP < base - 5.0f ? SideOfPitWall(col.dP, base) : SideOfRaggedPitWall(col, at, base);
    if (side == WallSide::kInside && c <= col.G + 1.0f && c < 0.0f) {
        s.W = true;
    } else if (!s.W && side == WallSide::kLining && c < col.G) {
        if (c > -60.0f && at.NBOver(0.62f))
            s.b = at.NBOver(0.78f) ? t.trim : t.coral;
        else if (c < -200.0f && at.NBOver(0.78f))
            s.b = t.glyph;
        else if (IsReplaceableForCarving(s.b))
            s.b = at.Rock();
    }
}

void Eye(const FosaCarve& k, FosaColumn& col, BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float dE = col.dE;
    if (!(c > -438.0f && c < -322.0f))
        return;
    const float e = Pow4((c + 385.0f) / 55.0f) + Pow4(dE / 110.0f);
    if (e >= 1.0f && e < 1.12f && c > -430.0f && !s.W) {
        if (at.NBOver(0.7f))
            s.b = t.glyph;
        else if (IsReplaceableForCarving(s.b))
            s.b = at.Rock();
    } else if (e < 1.0f && c > -430.0f) {
        s.W = true;
    }
    const float dB = Distance(c + 430.0f, dE);
    if (dB < 66.0f && c > -430.0f)
        s.A = true;
    else if (dB >= 66.0f && dB < 67.2f && c > -430.0f)
        s.Set(t.seal);
    if (c > -432.0f && c <= -430.0f && dE < 64.0f) {
        bool glyph = std::fabs(dE - 24.0f) < 1.0f || std::fabs(dE - 44.0f) < 1.0f;
        for (std::int32_t n = 0; n < 6 && !glyph && dE > 24.0f; ++n) {
            const float angle = static_cast<float>(n) * kPi / 3.0f;
            glyph = std::fabs(std::cos(angle) * col.v - std::sin(angle) * (col.u - 40.0f)) < 1.0f;
        }
        s.Set(glyph ? t.glyph : t.marble);
    }
    if (col.dPool < 16.0f && c > -436.0f && c <= -430.0f) {
        s.W = true;
        s.A = false;
    }
    if (c > -432.0f && c <= -410.0f)
        for (std::size_t i = 0; i < col.dPillar.size(); ++i) {
            const float top = k.tables->pillars[i][2];
            if (c <= top && col.dPillar[i] < 3.4f - (c + 430.0f) / 9.0f)
                s.Set(c > top - 2.0f ? t.ember : t.work);
        }
    const std::int32_t h = at.h;
    if (col.iv >= -1 && col.iv <= 1 &&
        ((col.iu >= 25 && col.iu <= 111 && h >= -435 && h <= -433) ||
         (col.iu >= 108 && col.iu <= 111 && h >= -435 && h <= -431))) {
        s.W = true;
        s.A = false;
    }
}

void PearlChamber(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const std::int32_t h = at.h;
    const std::int32_t iu = col.iu;
    const std::int32_t iv = col.iv;
    if (!(c > -434.0f && c < -408.0f))
        return;
    const bool narrow = iv >= -1 && iv <= 1;
    const bool passage = narrow && ((iu >= 108 && iu <= 169 && h >= -430 && h <= -427) ||
                                    (iu >= 166 && iu <= 169 && h >= -434 && h <= -431) ||
                                    (iu >= 170 && iu <= 182 && h >= -434 && h <= -432) ||
                                    (iu >= 180 && iu <= 182 && h >= -434 && h <= -431));
    const bool shell = iu >= 108 && iu <= 169 && iv >= -2 && iv <= 2 && h >= -431 && h <= -426;
    const float dK = col.dK;
    const float q = Distance(1.2f * (c + 424.0f), dK);
    if (shell && !passage && !s.W)
        s.b = t.work;
    if (q >= 15.0f && q < 17.0f && IsReplaceableForCarving(s.b))
        s.b = t.work;
    if (q < 15.0f) {
        s.W = false;
        bool air = c > -430.0f;
        if (!air)
            s.b = t.marble;
        const float dais = Distance(2.2f * (c + 426.0f), dK);
        if (dais > 7.6f && dais < 9.0f && c > -430.0f && c < -426.0f) {
            s.b = t.marble;
            air = false;
        }
        const float tilt = 2.2f * ((c + 423.0f) - 0.6f * (col.u - 190.0f));
        const float du = col.u - 193.0f;
        const float open = std::sqrt(tilt * tilt + du * du + col.v * col.v);
        if (open > 7.6f && open < 9.0f && c > -425.0f) {
            s.b = t.coral;
            air = false;
        }
        if (Distance(dK, c + 425.0f) < 3.2f) {
            s.b = t.relic;
            air = false;
        }
        s.A = air;
        if (h == -430 && iv == 9 && (iu == 188 || iu == 190 || iu == 192)) {
            s.b = blocks::kChest;
            s.A = false;
        }
    }
    if (passage) {
        s.W = true;
        s.A = false;
        if (iu == kGateU && k.keyRoom) {
            s.b = blocks::kLockedGate;
            s.W = false;
        } else if (iu == kBarsU) {
            s.b = blocks::kIronBars;
            s.W = false;
        }
    }
}

void Lighthouse(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const std::int32_t h = at.h;
    const float dL = col.dL;
    const float u = col.u;
    const float v = col.v;
    const float around = col.around;
    if (dL < 7.0f && c > -52.0f && c <= 46.0f) {
        const auto band = static_cast<std::int32_t>(std::floor((c + 200.0f) / 10.0f));
        s.Set(band % 2 == 0 && c > 8.0f ? t.coral : t.marble);
        if (c > 38.0f && c <= 44.0f && dL > 5.5f && Fraction(4.0f * around / kPi) < 0.6f)
            s.Set(t.glyph);
    }
    if (c > 46.0f && c <= 54.0f && dL < 7.5f - 0.9f * (c - 46.0f))
        s.Set(t.coral);
    if (dL < 4.5f && c > -50.0f && c <= 44.0f) {
        s.A = true;
        if (dL >= 2.2f && c > -44.0f &&
            Fraction((44.0f - c) / 14.0f - (around + kPi) / kTwoPi) * 14.0f < 1.0f) {
            s.b = t.path;
            s.A = false;
        }
        if (dL < 2.2f && c > -44.0f && c <= 40.0f) {
            s.b = t.marble;
            s.A = false;
        }
    }
    if (u < -150.0f && dL >= 4.0f && dL < 7.5f && std::fabs(v) < 1.5f && c > 1.0f && c <= 4.0f) {
        s.A = true;
        s.W = false;
    }
    if (u >= -168.0f && u < -156.0f && std::fabs(v) < 5.0f) {
        if (h == 0)
            s.Set(t.wood);
        else if (h >= 1 && h <= 3)
            s.Set(blocks::kAir);
        else if (h < 0 && c > col.G && col.iu % 6 == 0 && (col.iv == -4 || col.iv == 4))
            s.Set(t.woodDark);
    }
    if (std::fabs(v) < 1.6f && ((u > -148.5f && u < -124.0f && c > -56.0f && c <= -52.0f) ||
                               (u > -148.5f && u < -146.0f && c > -56.0f && c <= -50.0f))) {
        s.W = true;
        s.A = false;
    }
}

void Ship(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float du = col.u - 20.0f;
    if (!(c > -56.0f && c <= -4.0f))
        return;
    const float hull = (c + 46.0f) / 9.0f;
    const float across = du / std::max(0.1f, col.hw);
    if (hull * hull + across * across < 1.0f && c <= -37.0f)
        s.Set(t.woodDark);
    const float inner = du / std::max(0.1f, col.hw - 2.2f);
    const float deep = (c + 46.0f) / 6.8f;
    if (inner * inner + deep * deep < 1.0f && c <= -39.0f) {
        if (c > -47.0f) {
            s.A = true;
            s.W = false;
        } else if (at.h == -48) {
            s.Set(t.wood);
        } else {
            s.W = true;
            s.A = false;
        }
    }
    if (std::fabs(col.v) < 3.0f && std::fabs(du) < 3.0f && c <= -47.0f && !s.A)
        s.W = true;
    if (c > -37.0f && Distance(col.v - 24.0f - 0.35f * (c + 37.0f), du) < 1.6f)
        s.Set(t.woodDark);
}

void AnchorChain(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float du = col.u - 20.0f;
    const float v = col.v;
    if (!(c > -356.0f && c < -54.0f))
        return;
    const auto k0 = static_cast<std::int32_t>(std::floor((-58.0f - c) / 9.0f));
    for (std::int32_t n = k0 - 1; n <= k0 + 1 && col.links; ++n) {
        const float zk = -58.0f - 9.0f * static_cast<float>(n);
        if (n < 0 || zk <= -330.0f)
            continue;
        const bool even = n % 2 == 0;
        const float p = even ? du : v;
        const float thick = even ? v : du;
        if (std::fabs(Distance((c - zk) / 6.5f, p / 3.6f) - 1.0f) < 0.3f && std::fabs(thick) < 1.3f)
            s.Set(t.iron);
    }
    if (col.anchor && c <= -330.0f) {
        const bool shank = std::fabs(v) < 1.8f && c > -352.0f;
        const bool stock = std::fabs(c + 334.0f) < 1.5f && std::fabs(du) < 1.5f && std::fabs(v) < 12.0f;
        if (shank || stock)
            s.Set(t.iron);
        else if (std::fabs(Distance(c + 340.0f, v) - 13.5f) < 1.6f && c < -340.0f)
            s.Set(t.iron);
    }
    if (!col.pod && !col.strut)
        return;
    const float dR = Distance(col.u - 31.0f, v);
    for (const float Hk : kPods) {
        const float d = c < Hk ? dR : Distance(dR, c - Hk);
        if (c > Hk - 6.0f && d < 6.2f) {
            if (d > 4.8f)
                s.b = t.trim;
            else
                s.A = true;
            s.W = false;
            if (std::fabs(col.u - 31.0f) < 1.0f && std::fabs(v) < 1.0f && std::fabs(c - Hk - 3.5f) < 1.0f) {
                s.b = t.glyph;
                s.A = false;
            }
        } else if (std::fabs(c - Hk - 6.5f) < 1.0f && col.u > 20.0f && col.u < 31.0f && std::fabs(v) < 1.0f) {
            s.Set(t.iron);
        }
    }
}

void Village(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float u = col.u;
    const float v = col.v;
    for (std::size_t terrace = 0; terrace < kTerraces.size(); ++terrace) {
        const float Rk = kTerraces[terrace];
        if (!(c > Rk - 7.0f && c <= Rk + 18.0f))
            continue;
        const float Q = PitWallBase(Rk);
        if (u < -70.0f && col.dW > Q - 2.0f && col.dW < Q + 22.0f) {
            if (c > Rk)
                s.W = true;
            else if (c > Rk - 3.0f)
                s.Set(std::fabs(col.dW - Q) < 1.0f ? t.trim : t.marble);
        }
        const float Hc = Rk + 10.0f;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t house = 3 * terrace + j;
            if ((col.nearHouses & (1u << house)) == 0)
                continue;
            const float cu = k.tables->houses[house][0];
            const float cv = k.tables->houses[house][1];
            const float au = col.dHouse[house][0];
            const float av = col.dHouse[house][1];
            if (au < 4.6f && av < 4.6f && c > Rk && c <= Hc)
                s.Set(t.marble);
            if (c > Hc && std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv) + (c - Hc) * (c - Hc)) < 5.2f)
                s.Set(t.coral);
            if (au < 3.3f && av < 3.3f && c > Rk && c <= Rk + 9.0f) {
                s.A = true;
                s.W = false;
            }
            if (u > cu + 0.5f && ((u < cu + 3.0f && av < 1.3f && c > Rk - 6.0f && c <= Rk) ||
                                  (u < -70.0f && av < 1.3f && c > Rk - 6.0f && c <= Rk - 3.0f))) {
                s.W = true;
                s.A = false;
            }
            if (au < 1.0f && av < 1.0f && std::fabs(c - Rk - 8.0f) < 1.0f) {
                s.b = t.glyph;
                s.A = false;
            }
        }
    }
}

BlockAt BlockAtHeight(FosaColumn& col, std::int32_t y)
{
    BlockAt at;
    at.column = &col;
    at.y = y;
    at.h = y - 64;
    at.c = static_cast<float>(at.h) + 0.5f;
    return at;
}

// The block the marks leave: air, the block worked out, or the water (air above the sea).
BlockId FinishedBlock(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, const Cell& s)
{
    if (s.A)
        return blocks::kAir;
    if (!s.W)
        return s.b;
    if (at.c >= 0.5f)
        return blocks::kAir;
    if (at.c >= -60.0f)
        return blocks::kWater;
    // Rare glowing specks in the deep water, always at the same world cells.
    const float speck = static_cast<float>(HashCoordinates(col.wx, at.y, col.wz, 33) & 0xFFFFu) / 65535.0f;
    return speck > 0.9997f ? k.theme->glyph : blocks::kWater;
}

BlockId FosaBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was)
{
    BlockAt at = BlockAtHeight(col, y);
    Cell s;
    s.b = was;
    GroundAndPit(k, col, at, s);
    if (col.eye)
        Eye(k, col, at, s);
    if (col.chamber)
        PearlChamber(k, col, at, s);
    if (col.whirlpool && at.c > col.F && at.c <= 0.5f && s.W) {
        s.b = blocks::kAir;
        s.W = false;
    }
    if (col.lighthouse)
        Lighthouse(k, col, at, s);
    if (col.ship)
        Ship(k, col, at, s);
    if (col.chain)
        AnchorChain(k, col, at, s);
    if (col.village && at.c > -228.0f && at.c < -110.0f)
        Village(k, col, at, s);
    return FinishedBlock(k, col, at, s);
}

// The block at a height of the column's `plain` heights, where only the ground and the pit's
// wall stand: what FosaBlock gives there, without asking the other parts.
BlockId PlainFosaBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was)
{
    BlockAt at = BlockAtHeight(col, y);
    Cell s;
    s.b = was;
    GroundAndPit(k, col, at, s);
    return FinishedBlock(k, col, at, s);
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanFosa(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    frame.shapeFields.emplace<FosaFields>().entranceY = kEntranceY;
    FillSectionReach(frame);

    const ColumnCell entrance = frame.LocalToWorld(-162, 0);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = kEntranceY;
    plan.minX = siteX - 240;
    plan.maxX = siteX + 240;
    plan.minZ = siteZ - 240;
    plan.maxZ = siteZ + 240;
    plan.minY = -380;
    plan.maxY = 120;

    AddColossalRoom(frame, plan, kRoomEntrance, -155, -5, -144, 6, -50, -40);
    AddColossalRoom(frame, plan, kRoomEntrance, 10, -40, 31, 41, -47, -39);
    AddColossalRoom(frame, plan, kRoomOrdinary, -142, -40, -90, 41, -130, -112);
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -142, -40, -90, 41, -175, -157);
    AddColossalRoom(frame, plan, kRoomOrdinary, -142, -40, -90, 41, -220, -202);
    AddColossalRoom(frame, plan, kRoomBoss, -26, -66, 107, 67, -430, -370);
    AddColossalRoom(frame, plan, kRoomTreasure, 176, -14, 205, 15, -430, -408);

    AddColossalDoor(frame, plan, kGateU, 0, kDoorY, kPearlRoom);
    AddFosaDoor(frame, plan, kBarsU);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -162, 0, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, -150, 2, 14);
    AddColossalMenhir(frame, plan, 16, -30, 17);
    // Beside the middle terrace's first house.
    AddColossalMenhir(frame, plan, -110, 17, -111);
    AddColossalMenhir(frame, plan, -10, 0, -366);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(150, -16);
    const ColumnCell b = frame.LocalToWorld(207, 17);
    plan.vaultBox = {std::min(a.x, b.x), -371, std::min(a.z, b.z), std::max(a.x, b.x), -340, std::max(a.z, b.z)};
    return draft.plan;
}

namespace {

// The heights both lists hold; each list's spans are apart from one another.
SpanList SpansInBoth(const SpanList& a, const SpanList& b)
{
    SpanList out;
    for (std::int32_t i = 0; i < a.count; ++i)
        for (std::int32_t j = 0; j < b.count; ++j) {
            const Span x = a.spans[static_cast<std::size_t>(i)];
            const Span y = b.spans[static_cast<std::size_t>(j)];
            AddSpan(out, std::max(x.start, y.start), std::min(x.end, y.end));
        }
    return out;
}

// Where the eye's shell and water, its bubble, floor, pool, pillars and pipe may reach the column.
void AddEyeHeights(const FosaColumn& col, SpanList& out)
{
    const float across = Pow4(col.dE / 110.0f);
    if (across < 1.12f) {
        const float reach = 55.0f * std::sqrt(std::sqrt(1.12f - across)) + 1.0f;
        AddHeightSpan(out, std::max(-438.0f, -385.0f - reach), std::min(-322.0f, -385.0f + reach));
    }
    if (col.dE < 67.5f)
        AddHeightSpan(out, -431.0f, -429.0f + std::sqrt(std::max(0.0f, 67.2f * 67.2f - col.dE * col.dE)));
    if (col.dE < 64.5f || col.dPool < 16.5f)
        AddHeightSpan(out, -437.0f, -429.0f);
    if (*std::min_element(col.dPillar.begin(), col.dPillar.end()) < 3.7f)
        AddHeightSpan(out, -433.0f, -409.0f);
    if (col.iv >= -1 && col.iv <= 1 && col.iu >= 25 && col.iu <= 111)
        AddHeightSpan(out, -436.0f, -430.0f);
}

// Where a terrace's platform or one of its houses reaches the column.
void AddVillageHeights(const FosaColumn& col, SpanList& out)
{
    for (std::size_t terrace = 0; terrace < kTerraces.size(); ++terrace) {
        const float Rk = kTerraces[terrace];
        const float Q = PitWallBase(Rk);
        const bool platform = col.u < -70.0f && col.dW > Q - 2.0f && col.dW < Q + 22.0f;
        const bool houses = ((col.nearHouses >> (3 * terrace)) & 7u) != 0;
        if (platform || houses)
            AddHeightSpan(out, Rk - 7.0f, Rk + 18.0f);
    }
}

// Splits the column's spans into the heights where a part beyond the ground and the pit's wall
// may stand, which FosaBlock works out, and the plain rest. Every part's reach is taken a block
// wide each way, so a plain height is one where the other parts change nothing.
void SplitDetailedHeights(FosaColumn& col)
{
    SpanList parts;
    if (col.eye)
        AddEyeHeights(col, parts);
    if (col.chamber)
        AddHeightSpan(parts, -434.0f, -408.0f);
    if (col.whirlpool)
        AddHeightSpan(parts, col.F, 0.5f);
    if (col.lighthouse)
        AddHeightSpan(parts, std::min(col.G, -56.0f), 54.0f);
    if (col.ship)
        AddHeightSpan(parts, -56.0f, -4.0f);
    if (col.chain && col.links)
        AddHeightSpan(parts, -356.0f, -54.0f);
    if (col.chain && col.anchor)
        AddHeightSpan(parts, -356.0f, -330.0f);
    if (col.chain && (col.pod || col.strut))
        AddHeightSpan(parts, kPods.back() - 6.0f, kPods.front() + 7.5f);
    if (col.village)
        AddVillageHeights(col, parts);
    MergeSpans(parts);
    col.detailed = SpansInBoth(col.spans, parts);
    col.plain = col.spans;
    for (std::int32_t n = 0; n < parts.count; ++n)
        col.plain = SpansWithout(col.plain, parts.spans[static_cast<std::size_t>(n)].start,
                                 parts.spans[static_cast<std::size_t>(n)].end);
}

// The lowest world height whose block centre lies above structure height `level`.
std::int32_t FirstHeightAbove(float level)
{
    const float clamped = std::clamp(level, static_cast<float>(kCarveLowestY - 66), static_cast<float>(kCarveTopY));
    auto above = [clamped](std::int32_t y) { return static_cast<float>(y - 64) + 0.5f > clamped; };
    std::int32_t y = static_cast<std::int32_t>(std::floor(clamped)) + 64;
    while (above(y - 1))
        --y;
    while (!above(y))
        ++y;
    return y;
}

// The heights where the pit's wall starts to matter and where it surely holds the column: the
// wall's base radius never shrinks going up, so each is one cut in the table.
void FindPitWallHeights(const FosaTables& tables, FosaColumn& col)
{
    const auto& base = tables.wallBase;
    const float dP = col.dP;
    const auto reach = std::partition_point(base.begin(), base.end(), [dP](float b) { return dP >= b + 7.5f; });
    const auto sure = std::partition_point(base.begin(), base.end(), [dP](float b) { return !(dP < b - 5.0f); });
    // GroundAndPit leaves the wall alone at and below structure height -360.
    col.wallFrom = std::max(kCarveLowestY + static_cast<std::int32_t>(reach - base.begin()), FirstHeightAbove(-360.0f));
    col.waterFrom = kCarveLowestY + static_cast<std::int32_t>(sure - base.begin());
    col.openFrom = FirstHeightAbove(col.G);
}

// The column's values that hold at every height, and its span.
void MeasureColumn(const WorldGenerator& generator, const ColossalPlan& frame, std::int32_t wx, std::int32_t wz,
                   const std::int32_t* surface, FosaColumn& col)
{
    col = FosaColumn{};
    col.wx = wx;
    col.wz = wz;
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(wx) + 0.5f, static_cast<float>(wz) + 0.5f);
    const float u = local.u;
    const float v = local.v;
    const float w = 1.0f - std::clamp(std::max({-185.0f - u, u - 215.0f, std::fabs(v) - 100.0f}) / 16.0f, 0.0f, 1.0f);
    if (w <= 0.0f)
        return;
    col.inside = true;
    col.rockNoise = DeepRockNoise(generator, wx, wz);
    col.u = u;
    col.v = v;
    col.iu = static_cast<std::int32_t>(std::floor(u));
    col.iv = static_cast<std::int32_t>(std::floor(v));
    col.dL = Distance(u + 150.0f, v);
    const float t = std::clamp((u + 70.0f) / 220.0f, 0.0f, 1.0f);
    col.dP = Distance(u - (220.0f * t - 70.0f), v);
    col.dE = Distance(u - 40.0f, v);
    col.dW = Distance(u + 70.0f, v);
    col.dX = Distance(u - 40.0f, v - 60.0f);
    col.G = std::max(8.0f - 58.0f * col.dL * col.dL / 484.0f,
                     -50.0f + 10.0f * (ColossalNoise3D(u, 0.0f, v, 20.0f, 5) - 0.5f));
    // The footprint's edge blends into the sea bed round it.
    if (surface != nullptr && w < 1.0f) {
        const float s = (3.0f - 2.0f * w) * w * w;
        col.G = static_cast<float>(*surface - 63) * (1.0f - s) + s * col.G;
    }
    col.sandBelow = col.G < -2.0f ? col.G - 3.0f : std::numeric_limits<float>::infinity();
    col.grassBelow = col.G - 2.0f;
    col.whirlpool = col.dX < 60.0f;
    if (col.whirlpool)
        col.F = -28.0f * (1.0f - col.dX / 60.0f) * (1.0f - col.dX / 60.0f);
    col.hw = 12.0f * std::sqrt(std::clamp(1.0f - Pow4(v / 66.0f), 0.0f, 1.0f));
    const bool deep = col.dP < 60.0f || col.dL < 12.0f || col.dE < 126.0f ||
                      (u > 95.0f && u < 210.0f && std::fabs(v) < 20.0f) || (col.dW < 80.0f && u < -68.0f);
    col.eye = col.dE < 126.0f;
    col.chamber = u > 95.0f && u < 208.0f && std::fabs(v) < 18.0f;
    col.lighthouse = col.dL < 12.0f || (u > -170.0f && u < -150.0f && std::fabs(v) < 8.0f) ||
                     (u > -150.0f && u < -123.0f && std::fabs(v) < 2.0f);
    col.ship = std::fabs(u - 20.0f) < 14.0f && std::fabs(v) < 66.0f;
    col.chain = std::fabs(u - 20.0f) < 20.0f && std::fabs(v) < 16.0f;
    col.links = std::fabs(v) < 1.3f || std::fabs(u - 20.0f) < 1.3f;
    col.anchor = std::fabs(u - 20.0f) < 1.8f;
    col.pod = Distance(u - 31.0f, v) < 6.2f;
    col.strut = u > 20.0f && u < 31.0f && std::fabs(v) < 1.0f;
    col.village = u < -68.0f && col.dW < 90.0f;
    col.dPool = Distance(u - 25.0f, v);
    col.dK = Distance(u - 190.0f, v);
    if (col.lighthouse)
        col.around = std::atan2(v, u + 150.0f);
    const FosaTables& tables = Tables();
    for (std::size_t i = 0; i < col.dPillar.size(); ++i)
        col.dPillar[i] = Distance(u - tables.pillars[i][0], v - tables.pillars[i][1]);
    for (std::size_t i = 0; i < col.dHouse.size(); ++i) {
        const float cu = tables.houses[i][0];
        col.dHouse[i] = {std::fabs(u - cu), std::fabs(v - tables.houses[i][1])};
        const bool walls = col.dHouse[i][0] < 5.2f && col.dHouse[i][1] < 5.2f;
        const bool tunnel = col.dHouse[i][1] < 1.3f && u > cu + 0.5f && (u < cu + 3.0f || u < -70.0f);
        if (walls || tunnel)
            col.nearHouses = static_cast<std::uint16_t>(col.nearHouses | (1u << i));
    }
    col.nA = ColumnNoise(u, v, 8.0f, 13);
    col.nB = ColumnNoise(u, v, 4.0f, 17);
    const float bottom = deep ? (col.dL < 12.0f && col.dP >= 60.0f ? -56.0f : -442.0f) : col.G - 4.0f;
    const float top = col.dL < 20.0f ? 56.0f : std::max(2.0f, col.G + 2.0f);
    AddHeightSpan(col.spans, bottom, top);
    MergeSpans(col.spans);
    SplitDetailedHeights(col);
    FindPitWallHeights(tables, col);
}

// How a run of plain heights is worked out: the sky, the water or the deep water with its
// specks, the ground alone (sand, grass, the host rock), or block by block where the pit's
// wall may stand.
enum class PlainRun { kSky, kWater, kDeepWater, kGround, kWall };

// World heights 4 and 64: the structure heights -60 and 0, where the water darkens and ends.
constexpr std::int32_t kDeepWaterTopY = 4;
constexpr std::int32_t kSeaLevelY = 64;

PlainRun PlainRunAt(const FosaColumn& col, std::int32_t y)
{
    const bool open = y >= col.openFrom || (y >= col.wallFrom && y >= col.waterFrom && y < kSeaLevelY);
    if (open)
        return y >= kSeaLevelY ? PlainRun::kSky : (y >= kDeepWaterTopY ? PlainRun::kWater : PlainRun::kDeepWater);
    return y < col.wallFrom ? PlainRun::kGround : PlainRun::kWall;
}

// The block the ground alone leaves below the sea floor: what GroundAndPit gives there away from the wall.
BlockId GroundBlock(const FosaCarve& k, const FosaColumn& col, std::int32_t y, BlockId was)
{
    const float c = static_cast<float>(y - 64) + 0.5f;
    if (c > col.sandBelow)
        return k.theme->sand;
    if (c > col.grassBelow)
        return blocks::kGrass;
    return IsReplaceableForCarving(was) ? DeepRockOfNoise(col.rockNoise, y) : was;
}

// Where the pit's wall stands in the heights bottom..top of one cell of its noise, whatever the
// noise there: the wall's radius grows with the base radius (which never shrinks going up) and
// with the noise, so the cell's lowest radius is at its bottom and its highest at its top.
WallSide SideOfPitWallInCell(const FosaTables& tables, FosaColumn& col, std::int32_t bottom, std::int32_t top)
{
    const ColumnNoise::Bounds n = col.nA.Around(static_cast<float>(bottom - 64) + 0.5f);
    const float lowest = PitWallRadius(tables.wallBase[static_cast<std::size_t>(bottom - kCarveLowestY)], n.low);
    const float highest = PitWallRadius(tables.wallBase[static_cast<std::size_t>(top - kCarveLowestY)], n.high);
    if (col.dP < lowest)
        return WallSide::kInside;
    return col.dP >= highest + 2.5f ? WallSide::kBeyond : WallSide::kLining;
}

// A run of heights the pit's wall may reach, below the sea floor: cell by cell of the wall's
// noise, the ground alone where the whole cell lies beyond the wall, the water where it lies
// inside, block by block where the wall or its lining may cross it.
void CarveAcrossPitWall(const FosaCarve& k, FosaColumn& col, const ColumnSections& sections, std::int32_t x,
                        std::int32_t z, Span run, std::int32_t yMin, std::int32_t yMax)
{
    SpanList one;
    one.count = 1;
    // Only this call's heights: the noise's cells met on the way cost their corners' hashes.
    const std::int32_t last = std::min(run.end, yMax - 1);
    for (std::int32_t bottom = std::max(run.start, yMin); bottom <= last;) {
        // The noise's cells are 8 structure heights, from multiples of 8: world heights y..y | 7.
        const std::int32_t top = std::min(last, bottom | 7);
        one.spans[0] = {bottom, top};
        const WallSide side = SideOfPitWallInCell(*k.tables, col, bottom, top);
        if (side == WallSide::kBeyond) {
            CarveSpans(sections, x, z, one, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId was) { return GroundBlock(k, col, y, was); });
        } else if (side == WallSide::kInside && top < kSeaLevelY) {
            Cell water;
            water.W = true;
            CarveSpans(sections, x, z, one, yMin, yMax, [&k, &col, &water](std::int32_t y, BlockId) {
                return FinishedBlock(k, col, BlockAtHeight(col, y), water);
            });
        } else {
            CarveSpans(sections, x, z, one, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId was) { return PlainFosaBlock(k, col, y, was); });
        }
        bottom = top + 1;
    }
}

// The run `one` holds (heights of the column's plain heights, all of one kind).
void CarvePlainRun(const FosaCarve& k, FosaColumn& col, const ColumnSections& sections, std::int32_t x,
                   std::int32_t z, const SpanList& one, std::int32_t yMin, std::int32_t yMax)
{
    switch (PlainRunAt(col, one.spans[0].start)) {
    case PlainRun::kSky:
        CarveSpans(sections, x, z, one, yMin, yMax, [](std::int32_t, BlockId) { return blocks::kAir; });
        break;
    case PlainRun::kWater:
        CarveSpans(sections, x, z, one, yMin, yMax, [](std::int32_t, BlockId) { return blocks::kWater; });
        break;
    case PlainRun::kDeepWater: {
        Cell water;
        water.W = true;
        CarveSpans(sections, x, z, one, yMin, yMax, [&k, &col, &water](std::int32_t y, BlockId) {
            return FinishedBlock(k, col, BlockAtHeight(col, y), water);
        });
        break;
    }
    case PlainRun::kGround:
        CarveSpans(sections, x, z, one, yMin, yMax,
                   [&k, &col](std::int32_t y, BlockId was) { return GroundBlock(k, col, y, was); });
        break;
    case PlainRun::kWall:
        CarveAcrossPitWall(k, col, sections, x, z, one.spans[0], yMin, yMax);
        break;
    }
}

// The column's plain heights cut where their rule changes, each piece carved as one run.
void CarvePlainHeights(const FosaCarve& k, FosaColumn& col, const ColumnSections& sections, std::int32_t x,
                       std::int32_t z, std::int32_t yMin, std::int32_t yMax)
{
    std::array<std::int32_t, 5> cuts = {col.openFrom, col.wallFrom, col.waterFrom, kDeepWaterTopY, kSeaLevelY};
    std::sort(cuts.begin(), cuts.end());
    SpanList one;
    one.count = 1;
    for (std::int32_t n = 0; n < col.plain.count; ++n) {
        const Span span = col.plain.spans[static_cast<std::size_t>(n)];
        std::int32_t start = span.start;
        for (const std::int32_t cut : cuts) {
            if (cut <= start || cut > span.end)
                continue;
            one.spans[0] = {start, cut - 1};
            CarvePlainRun(k, col, sections, x, z, one, yMin, yMax);
            start = cut;
        }
        one.spans[0] = {start, span.end};
        CarvePlainRun(k, col, sections, x, z, one, yMin, yMax);
    }
}

// Each measured column: the whole rule over its detailed heights and runs over the plain rest.
void CarveFosaColumns(WorldGenerator& generator, const DungeonPlan& plan, const FosaCarve& k, std::int32_t cx,
                      std::int32_t cz, const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax,
                      const std::int32_t* columnHeights)
{
    const ColossalPlan& frame = *plan.colossal;
    ForEachMeasuredColumn<FosaColumn>(
        generator, plan, cx, cz, yMin, yMax, columnHeights,
        [&](std::int32_t wx, std::int32_t wz, const std::int32_t* surface, FosaColumn& col) {
            MeasureColumn(generator, frame, wx, wz, surface, col);
        },
        [&](FosaColumn& col, std::int32_t x, std::int32_t z) {
            CarveSpans(sections, x, z, col.detailed, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId was) { return FosaBlock(k, col, y, was); });
            CarvePlainHeights(k, col, sections, x, z, yMin, yMax);
        });
}

}  // namespace

void CarveFosa(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (FieldsOf(plan) == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    FosaCarve k;
    k.theme = &plan.colossal->definition->blocks;
    k.tables = &Tables();
    k.keyRoom = plan.keyRoom >= 0;
    CarveFosaColumns(generator, plan, k, cx, cz, sections, yMin, yMax, columnHeights);
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

const char* FosaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint local = plan.colossal->WorldToLocal(x, z);
    const float u = local.u;
    const float v = local.v;
    const float h = y - 64.0f;
    const float dE = Distance(u - 40.0f, v);
    const float dL = Distance(u + 150.0f, v);
    if (u > 95.0f && std::fabs(v) < 18.0f && h < -400.0f)
        return "La Cámara de la Perla";
    if (h < -360.0f && dE < 114.0f)
        return Distance(h + 430.0f, dE) < 66.0f ? "La Burbuja del Génesis" : "El Ojo del Abismo";
    if (dL < 20.0f)
        return "El Faro Ahogado";
    if (u < -70.0f && h > -224.0f && h < -110.0f)
        return "La Ciudad Colgada";
    if (std::fabs(u - 20.0f) < 14.0f && h > -56.0f && h < -30.0f)
        return "El Barco Atravesado";
    if (std::fabs(u - 20.0f) < 20.0f && std::fabs(v) < 16.0f && h < -56.0f)
        return "La Cadena del Ancla";
    if (h > -1.0f)
        return "El Remolino Eterno";
    if (h > -60.0f)
        return "La fosa · la luz";
    if (h > -200.0f)
        return "La fosa · el crepúsculo";
    return h > -350.0f ? "La fosa · la medianoche" : "La fosa · el abismo";
}

void FosaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{-54.0f, 56.0f}, {-360.0f, -54.0f}, {-434.0f, -364.0f}, {-432.0f, -409.0f}}}, out);
}
