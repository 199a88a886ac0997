// The looks that belong to a boss's body rather than to one attack: a giant's exposed heart
// pulsing, the dust under a crawling boss, the shadow a flying boss casts on the ground, a
// dragon's embers and smoke, its heavy steps and its cauldron aura, and a walking giant's
// footprints and the line its dragged hand leaves in the snow.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/pose_measures.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

// Must equal the constant of the same name in body_style_hazards.cpp, or a species would get a
// dragon's looks without its fire, or the reverse.
constexpr std::uint8_t kDragonFlight = 2;

using boss_moves::kBurrow;
using boss_moves::kPerch;
using boss_moves::kEmerge;
using boss_moves::kRest;
using boss_moves::kAwaken;
using boss_moves::kSmash;
using boss_moves::kExhaust;
constexpr std::uint8_t kGrounded = 35;  // the dragon's walking state, "en tierra"
using boss_moves::kCauldron;

// No shadow this close to the ground or this high above it.
constexpr float kShadowLowest = 1.0f;
constexpr float kShadowHighest = 80.0f;
// Squared to match the squared distance in the hand trail: moving 20 blocks or more between two
// marks counts as a jump.
constexpr float kJumpSq = 20.0f * 20.0f;

// Timers and points that must survive between passes live in the boss's state. The giant's heart
// and the dragon's embers both use secondEmitTimer, so a species with both looks would have them
// share one countdown.
creatures::BossState& Marks(const AttackLookFrame& look) { return look.boss.boss; }

// The height above the ground the creature stands over.
float HeightAboveGround(const AttackLookFrame& look, float& ground)
{
    // The search starts half a block above the feet, so ground level with them is still found when
    // the position lies slightly below it. The ground height also goes back to the caller.
    const Vector3& p = look.position;
    ground = creatures::FindStandingHeight(look.effects.context.world, p.x, p.z, p.y + 0.5f);
    return p.y - ground;
}

// Rounds down before converting, since a plain cast rounds towards zero: x = -0.5 belongs to cell
// -1, not 0. Read floor only when the result is true.
bool FloorAt(const AttackLookFrame& look, float x, float y, float z, std::int32_t& floor)
{
    return effects::FindGroundBelow(look.effects.context.world, static_cast<std::int32_t>(std::floor(x)),
                                    static_cast<std::int32_t>(std::floor(y)), static_cast<std::int32_t>(std::floor(z)),
                                    floor);
}

void AddGroundMark(const AttackLookFrame& look, const Vector3& at, float seconds)
{
    // Footprints and hand marks go into the list of frost patches and count towards its limit.
    // When it is full the mark is simply left out.
    std::vector<creatures::FrostPatch>& marks = look.effects.context.creatures.bossEffects.frostPatches;
    if (marks.size() >= creatures::kMaxFrostPatches) return;
    creatures::FrostPatch mark;
    mark.position = at;
    mark.remaining = seconds;
    mark.total = seconds;
    marks.push_back(mark);
}

// --- giants: the heart that pulses while the giant is bent into its attack ----------------------

void GiantWeakPoint(const AttackLookFrame& look)
{
    if (look.attack != kExhaust && look.attack != kSmash) return;
    // The heart shows only once the bend is almost complete. Until then its countdown stands
    // still, because Fires below isn't reached.
    if (GiantPoseWeight(look.boss) <= 0.9f) return;
    // The exhausted giant's heart beats faster, about 97 times a minute at 0.62 s, against 67 at
    // 0.9 s during the smash.
    if (!Fires(Marks(look).secondEmitTimer, look.dt, look.attack == kExhaust ? 0.62f : 0.9f)) return;
    const Vector3 heart = WeakPointPosition(look.boss, look.species);
    for (std::int32_t i = 0; i < 14; ++i) {
        const float c = static_cast<float>(i) * kTwoPi / 14.0f;
        // Side and up span the plane across the facing, so the ring opens towards whoever stands
        // in front of the giant.
        const Vector3 o = look.side * std::cos(c) + kLookUp * std::sin(c);
        Emit(look, heart + look.forward * 0.3f, o * 2.2f + look.forward * 0.6f, 0.03f, 0.1f, 0.5f, 0.08f * look.scale,
             0.0f, blocks::kCoralPinkPlaced, 1);
    }
    Sound(look, heart, audio::kSoundSpellCharge, 0.5f, 0.35f, 30.0f);
}

// --- crawlers: dust along the body while it runs ------------------------------------------------

void CrawlingDust(const AttackLookFrame& look)
{
    // Leaving before the timer is touched freezes the countdown during these attacks.
    if (look.attack == kBurrow || look.attack == kEmerge || look.attack == kRest) return;
    float& timer = Marks(look).thirdEmitTimer;
    // Lowered even while the boss is slow, so the first dust rises as soon as it passes 1.5 blocks
    // per second. Fires would restart the countdown during the slow time and could delay it.
    timer -= look.dt;
    if (HorizontalSpeed(look.boss) <= 1.5f || timer > 0.0f) return;
    timer = 0.18f;
    // The mouth's distance in front of the feet also serves as the body's length behind them.
    const float back = Random(look, 0.0f, look.mouthReach);
    const float aside = Random(look, -1.0f, 1.0f);
    const Vector3 q = look.position - look.forward * back + look.side * (aside * look.scale);
    Emit(look, q + kLookUp * 0.15f, kLookUp * 1.2f - look.forward * 0.5f, {0.4f, 0.05f, 0.4f}, 0.8f, 0.6f,
         0.08f * look.scale, 10.0f, DustUnder(look, q), 3);
}

// --- flyers: the shadow on the ground under the body ----------------------------------------------

void FlyerShadow(const AttackLookFrame& look)
{
    // A boss on its perch casts no shadow during steps 1 and 2.
    if (look.attack == kPerch && (look.step == 1 || look.step == 2)) return;
    float ground = 0.0f;
    const float h = HeightAboveGround(look, ground);
    // Written as a negated range so that a height that isn't a number also leaves here.
    if (!(h > kShadowLowest && h < kShadowHighest)) return;
    // An ellipse r wide across the wings and 0.6 r long, shrinking with height to 45 %.
    const float r = std::max(1.5f, 1.1f * look.width * look.scale * std::clamp(1.0f - h / 60.0f, 0.45f, 1.0f));
    const auto k = static_cast<std::int32_t>(std::ceil(r));
    const Vector3& p = look.position;
    const auto px = static_cast<std::int32_t>(std::floor(p.x));
    const auto pz = static_cast<std::int32_t>(std::floor(p.z));
    const auto gy = static_cast<std::int32_t>(std::floor(ground));
    // The shadow is drawn through the list of warning cells and shares its limit with whatever
    // else is in there.
    creatures::GroundCells& cells = look.effects.context.creatures.bossEffects.warningCells;
    for (std::int32_t x = px - k; x <= px + k; ++x) {
        for (std::int32_t z = pz - k; z <= pz + k; ++z) {
            // Measured from the middle of the cell to the boss's exact position, so the shadow
            // glides with the body instead of jumping from block to block.
            const float a = static_cast<float>(x) + 0.5f - p.x;
            const float b = static_cast<float>(z) + 0.5f - p.z;
            // The offset is turned into the boss's own axes and divided by each half axis, so a
            // cell is inside when the squares add up to at most 1. With r = 3, a cell 2 blocks
            // aside gives 0.67 and is in; 2 blocks ahead gives 1.11 and is out.
            const float across = (a * look.side.x + b * look.side.z) / r;
            const float along = (a * look.forward.x + b * look.forward.z) / (0.6f * r);
            if (across * across + along * along > 1.0f || cells.size() >= creatures::kMaxWarningCells) continue;
            std::int32_t y = 0;
            // Each cell finds its own ground, so the shadow follows slopes and steps; a cell with
            // none found gets no shadow.
            if (effects::FindGroundBelow(look.effects.context.world, x, gy, z, y)) cells.push_back({x, y, z});
        }
    }
}

// --- dragons --------------------------------------------------------------------------------------

void DragonEmbersAndSmoke(const AttackLookFrame& look)
{
    float ground = 0.0f;
    // More than 2 blocks above the ground counts as flying, which brings the wing embers and a
    // quicker rhythm.
    const bool flying = HeightAboveGround(look, ground) > 2.0f;
    float& timer = Marks(look).secondEmitTimer;
    if (!RunsOut(timer, look.dt)) return;
    // The interval is drawn anew each time to keep the bursts irregular, which is why RunsOut is
    // used here and not Fires.
    timer = flying ? Random(look, 0.12f, 0.3f) : Random(look, 0.6f, 1.2f);
    const float sc = look.scale;
    if (flying) {
        // Embers falling from a wing.
        const float sign = RandomSign(look);
        const BlockId colour = RandomColour(look, 0.5f, blocks::kPlanksStairs, blocks::kLimestoneBricksSlab);
        // The sign picks the wing and the rest the place along it, from 1 block out to 2.2 body
        // widths: 8.8 blocks for a width of 4 at scale 1.
        const float along = sign * Random(look, 1.0f, 2.2f * look.width * sc);
        Emit(look, look.position + look.side * along + kLookUp * (0.7f * look.height * sc), kLookUp * -1.5f,
             {0.5f, 0.2f, 0.5f}, 0.6f, 1.6f, 0.08f * sc, 3.0f, colour, 2);
    }
    // Smoke from the nostrils.
    Emit(look, look.mouth, look.forward * 0.5f + kLookUp * 0.9f, 0.1f * sc, 0.25f, 1.6f, 0.1f * sc, -0.3f,
         blocks::kCobblestoneStairs, 2);
}

void DragonSteps(const AttackLookFrame& look)
{
    // Steps come faster as the dragon walks faster, none while it stands.
    const float pace = std::min(1.0f, 0.5f * HorizontalSpeed(look.boss));
    if (pace <= 0.0f) return;
    float& timer = Marks(look).emitTimer;
    // The countdown runs at the walking pace, which reaches its full value at 2 blocks per second.
    // There a step falls each 0.55 s, and at 1 block per second each 1.1 s.
    timer -= look.dt * pace;
    if (timer > 0.0f) return;
    timer = 0.55f;
    const Vector3& p = look.position;
    const float sc = look.scale;
    Sound(look, p, audio::kSoundOgreStep, 1.0f, 0.4f, 70.0f);
    Emit(look, p + kLookUp * 0.2f, kLookUp * 1.5f, {1.2f * sc, 0.05f, 1.2f * sc}, 1.0f, 0.6f, 0.1f * sc, 10.0f,
         DustUnder(look, p), 6);
    AddShakeSource(look.effects.context.creatures, p, 0.4f, 20.0f);
}

// Depends on the boss's health phase and not on the running attack: once the phase that opens the
// cauldron is reached, the embers and ash go on through its other moves.
void CauldronAura(const AttackLookFrame& look)
{
    const BossAttack* cauldron = FindBossAttack(look.species.boss, kCauldron);
    if (cauldron == nullptr) return;
    const auto phase = static_cast<std::int32_t>(BossPhaseForHealth(look.species.boss, BossLifeShare(look.boss)));
    if (phase < cauldron->from) return;
    const float sc = look.scale;
    // The chance is scaled by the pass's length, so the rate hardly depends on how often passes
    // run, though one pass gives at most one burst.
    if (ChanceThisPass(look, 25.0f)) {
        // The body sheds embers.
        const BlockId colour = RandomColour(look, 0.5f, blocks::kLimestoneBricksSlab, blocks::kStoneSlab);
        Emit(look, RandomBodyPoint(look), kLookUp * 2.5f, 0.3f, 0.8f, 0.6f, 0.15f * sc, -1.0f, colour, 2);
    }
    if (ChanceThisPass(look, 12.0f)) {
        // Ash drifting down over a 48-block square round the boss.
        const BlockId colour = RandomColour(look, 0.8f, blocks::kCobblestoneStairs, blocks::kPlanksStairs);
        // The ash starts about 16 blocks up and sinks 1.8 blocks per second for some 6 s, so its
        // own speed carries it about 11 blocks down before gravity adds to that.
        Emit(look, look.position + kLookUp * 16.0f, {0.3f, -1.8f, 0.2f}, {24.0f, 2.0f, 24.0f}, 0.4f, 6.0f, 0.12f,
             0.2f, colour, 6);
    }
}

void DragonLook(const AttackLookFrame& look)
{
    DragonEmbersAndSmoke(look);
    // The roar waits for the first pass of step 2, so it sounds once per perch step and not on
    // each pass.
    if (look.attack == kPerch && NewStepIs(look, 2)) {
        Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.5f, 120.0f);
    }
    if (look.attack == kGrounded) DragonSteps(look);
    CauldronAura(look);
}

// --- giants: footprints and the dragged hand ------------------------------------------------------

void GiantFootprint(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const Vector3& p = look.position;
    // TakeStride has just changed the foot, so successive prints fall on opposite sides of the
    // body.
    const float sign = Marks(look).footSide != 0 ? 1.0f : -1.0f;
    const Vector3 foot = p + look.side * (sign * 0.3f * look.width * sc) + look.forward * 0.4f;
    std::int32_t y = 0;
    const auto feet = static_cast<std::int32_t>(std::floor(p.y));
    // Only a floor one or two blocks under the feet takes a print. With the feet at height 10 that
    // means block 9 or 8; one at 7 or lower is too far down.
    if (FloorAt(look, foot.x, p.y - 1.0f, foot.z, y) && y >= feet - 2) {
        const Vector3 print{foot.x, static_cast<float>(y) + 1.0f, foot.z};
        for (std::int32_t k = 0; k < 4; ++k) {
            // 1.5708 is a quarter turn, so the four marks form a square 0.55 blocks from the
            // centre of the print, turned by 0.4 radians.
            const float a = 1.5708f * static_cast<float>(k) + 0.4f;
            AddGroundMark(look, print + Vector3{0.55f * std::cos(a), 0.0f, 0.55f * std::sin(a)}, 5.0f);
        }
        Emit(look, print + kLookUp * 0.15f, kLookUp * 2.6f, {0.5f * sc, 0.05f, 0.5f * sc}, 1.2f, 0.6f, 0.08f * sc,
             14.0f, DustUnder(look, print), 6);
    }
    // The thud and the shake come even when no floor was found for the print.
    Sound(look, foot, audio::kSoundOgreStep, 1.0f, 0.55f, 60.0f);
    AddShakeSource(look.effects.context.creatures, p, 0.45f, 18.0f);
}

// A giant walking without an attack drags its right hand, a line of marks 0.55 blocks apart.
void GiantHandTrail(const AttackLookFrame& look)
{
    creatures::BossState& marks = Marks(look);
    const Vector3& p = look.position;
    const float dx = p.x - marks.trailPoint.x;
    const float dz = p.z - marks.trailPoint.z;
    const float movedSq = dx * dx + dz * dz;
    // 0.3025 is 0.55 squared, the spacing of the marks.
    if (movedSq < 0.3025f) return;
    // Moved on before the tests below, so during an attack or a jump the point keeps up with the
    // giant and the trail later resumes where it stands, with no stretch left to make up.
    marks.trailPoint = p;
    const ModelPart* hand = look.species.FindPart(BoneId::kHandR);
    if (look.attack != 0 || hand == nullptr || movedSq >= kJumpSq) return;
    // Turns the model's voxel units into blocks.
    const float k = look.species.voxelSize * look.scale;
    // The hand trails behind its place in the model by 0.27 of its height. A hand at (10, 20, 2)
    // with k = 0.1 leaves its mark 1 block aside and 0.34 behind the feet.
    const Vector3 at = p + look.side * (hand->at.x * k) + look.forward * ((hand->at.z - 0.27f * hand->at.y) * k);
    std::int32_t y = 0;
    if (FloorAt(look, at.x, p.y - 1.0f, at.z, y)) AddGroundMark(look, {at.x, static_cast<float>(y) + 1.0f, at.z}, 8.0f);
    if (ChanceOf(look, 0.3f)) {
        Emit(look, at + kLookUp * 0.2f, kLookUp - look.forward * 0.6f, {0.2f, 0.05f, 0.2f}, 0.5f, 0.5f, 0.07f, 10.0f,
             blocks::kSnow, 2);
    }
}

void GiantSteps(const AttackLookFrame& look)
{
    // While the giant is still waking, in steps 0 and 1, neither the stride nor the trail is
    // measured.
    if (look.attack == kAwaken && look.step <= 1) return;
    // A stride is three quarters of the scaled width but at least 1.2 blocks: width 3 at scale 1.5
    // gives about 3.4.
    const Stride stride = TakeStride(look, std::max(1.2f, 0.75f * look.width * look.scale));
    // Must come before GiantHandTrail, which then finds no distance covered and draws nothing
    // across the jump.
    if (stride == Stride::kJump) Marks(look).trailPoint = look.position;
    if (stride == Stride::kStep) GiantFootprint(look);
    GiantHandTrail(look);
}

}  // namespace

void PresentBodyStyle(const CreatureEffects& effects)
{
    const CreatureSpecies& species = effects.species;
    // Flying alone isn't enough: a creature of the air without boss attacks gets no shadow from
    // here.
    const bool flyer = species.movementType == MovementType::kAir && !species.boss.attacks.empty();
    // Leaves before the measuring below, so creatures without any of these bodies cost almost
    // nothing.
    if (species.giant == 0 && species.crawl == 0 && species.flight != kDragonFlight && !flyer) return;
    // Measured once and shared, so all the looks of this pass agree on position, facing and step.
    const AttackLookFrame look = MeasureAttackLook(effects);
    if (species.giant != 0) GiantWeakPoint(look);
    if (species.crawl != 0) CrawlingDust(look);
    if (flyer) FlyerShadow(look);
    if (species.flight == kDragonFlight) DragonLook(look);
    if (species.giant != 0) GiantSteps(look);
}

}  // namespace game
