/*
 * Runs one fishing line as a state machine that moves one frame at a time from charging through
 * flight, waiting and bite to the fight, and back to idle. StepFishing first settles the key edges
 * and the reasons to drop the line, then hands the frame to the helper of the current stage. All
 * progress lives in FishingState; the world, the item tables and the inventory are only read.
 * Messages, items, sounds and splashes are appended to FishingOutcome for the caller to carry out.
 * The catch is drawn when the bite starts, so the strike only reveals it.
 */
#include "session/state/fishing/fishing_state.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "core/random.h"
#include "world/world_coords.h"

namespace {

constexpr float kFloatGravity = 18.0f;
constexpr float kCastUpSpeed = 5.0f;
constexpr float kCastSpeedShare = 0.9f;
// A steep downward look is cut to this y and not normalised again, so looking straight down gives
// (0, -0.2, 0) and a weak throw.
constexpr float kLowestThrowY = -0.2f;
constexpr float kLongestFlightSeconds = 3.0f;
constexpr float kLineSlack = 12.0f;
constexpr std::int32_t kSurfaceTop = kMaxBlockY;
constexpr std::int32_t kDepthBottom = kMinBlockY;
// The depth is stored in 8 bits, so the count must stop at 255.
constexpr std::uint32_t kMostDepth = 255;
constexpr float kLavaFloatAbove = 1.05f;
constexpr float kWaterFloatAbove = 0.9f;
constexpr float kBiteBob = 0.22f;
// This and kNoRodTension stand in when RodOf finds no rod. StepFishing drops the line before that
// can matter, so they only guard against a null rod.
constexpr float kNoRodWindow = 0.8f;
constexpr float kNoRodTension = 100.0f;
constexpr std::uint32_t kFightSeedMix = 0xA5A5u;
constexpr std::uint32_t kLandingSplash = 6;
constexpr std::uint32_t kBiteSplash = 8;
constexpr float kBiteSplashStrength = 0.25f;  // the fish tugs the float under: a ring with droplets
constexpr float kWaterSurfaceBelowTop = 0.16f;  // water stands this far under its cell's top

const char* const kMissedLanding = "La boya tiene que caer en el agua";

// Floors instead of truncating, so negative coordinates land in the right cell: -0.5 gives -1, not
// 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

bool IsWaterLike(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }

// The float flies on through air, liquids and what a body walks through.
bool IsWalkThrough(BlockId id) { return IsPassableBlock(id); }

std::string ItemName(const game::ItemRegistry& items, std::uint16_t item, const char* unknown)
{
    const game::ItemDefinition* def = items.Get(item);
    return def != nullptr ? def->name : std::string(unknown);
}

// Looks up the rod remembered when the charge began, not the frame's held item. Null when that
// item is unknown or no rod.
const game::ItemDefinition* RodOf(const FishingState& fishing, const FishingBook& book)
{
    const game::ItemDefinition* rod = book.items.Get(fishing.rodItem);
    return IsRod(rod) ? rod : nullptr;
}

float Draw(FishingState& fishing) { return DrawSessionRandom(fishing.random); }

// Reads the spot and the bait's bite, so Land must have set both first. A missed bite calls it
// again for the same spot.
float BiteTime(FishingState& fishing, const FishingBook& book)
{
    const game::ItemDefinition* rod = RodOf(fishing, book);
    const float lure = rod != nullptr ? rod->lure : 0.0f;
    return game::FishBiteDelay(book.set.rules, fishing.context, lure, std::max(fishing.baitBite, 0.0f),
                               Draw(fishing));
}

void StartCast(FishingState& fishing, const FishingFrame& frame, const FishingBook& book, FishingOutcome& out)
{
    const game::FishingRules& rules = book.set.rules;
    // Charge 0 gives castMin and 1 gives castMax. The result scales the launch speed and is not
    // the exact landing distance: with 4 and 20, half charge gives 12 and a speed of 10.8 along
    // the view, plus the upward kick.
    const float distance = rules.castMin + (rules.castMax - rules.castMin) * fishing.charge;
    Vector3 direction = frame.view;
    direction.y = std::max(direction.y, kLowestThrowY);
    fishing.floatPos = frame.lineStart;
    fishing.floatVel = direction * (distance * kCastSpeedShare) + Vector3{0.0f, kCastUpSpeed, 0.0f};
    fishing.flightTime = 0.0f;
    out.sounds.push_back({audio::kSoundShootRocket, frame.lineStart, 0.3f, 1.6f, true});
    fishing.state = kFishingFlying;
}

// The bait that promises the best fish here: the highest zone among the fish that take it,
// then the stronger bite; any bait beats none.
void ChooseBait(FishingState& fishing, const FishingBook& book, FishingOutcome& out)
{
    // The score starts at -1 and a bait no fish here takes scores 0, so even that one is chosen
    // over none. On a full tie the earlier slot stays.
    std::uint16_t best = game::kNoItem;
    int bestScore = -1;
    float bestBite = 0.0f;
    for (const game::ItemStack& stack : book.inventory.slots) {
        if (stack.IsEmpty() || stack.item == best)
            continue;
        const game::ItemDefinition* def = book.items.Get(stack.item);
        // A negative baitBite marks an item that is not bait; 0 is still a bait.
        if (def == nullptr || def->baitBite < 0.0f)
            continue;
        int score = 0;
        // Each bait is tried on a copy of the spot, so the real context keeps no bait until the
        // choice is made.
        game::FishingSpot spot = fishing.context;
        spot.bait = stack.item;
        for (const game::FishDefinition& fish : book.set.fish)
            if (fish.bait == stack.item && game::CanFishBite(fish, spot))
                score = std::max(score, static_cast<int>(fish.zone));
        // Zone outranks bite: a bait reaching zone 3 with bite 0.1 beats one reaching zone 2 with
        // bite 0.5.
        if (score > bestScore || (score == bestScore && def->baitBite > bestBite)) {
            best = stack.item;
            bestScore = score;
            bestBite = def->baitBite;
        }
    }
    fishing.context.bait = best;
    fishing.baitBite = best != game::kNoItem ? bestBite : 0.0f;
    if (best != game::kNoItem)
        out.messages.push_back("Cebo: " + ItemName(book.items, best, "algo"));
}

// Settles the float on top of the liquid column it entered and fixes the spot for all bites of
// this cast. For water filling y 58 to 62 and a float entering at 60, the surface is 62, the depth
// 5, the float rests at 62.9 and surfaceY is 62.84.
void Land(FishingState& fishing, const FishingFrame& frame, const FishingPlace& place, const FishingBook& book,
          bool lava, FishingOutcome& out)
{
    const std::int32_t x = Cell(fishing.floatPos.x);
    const std::int32_t z = Cell(fishing.floatPos.z);
    const auto sameLiquid = [&](std::int32_t y) {
        const BlockId id = place.block(x, y, z);
        return lava ? id == blocks::kMagma : IsWaterLike(id);
    };
    std::int32_t surface = Cell(fishing.floatPos.y);
    while (surface < kSurfaceTop && sameLiquid(surface + 1))
        ++surface;
    std::uint32_t depth = 0;
    for (std::int32_t y = surface; y >= kDepthBottom && depth < kMostDepth && sameLiquid(y); --y)
        ++depth;
    fishing.floatPos.y = static_cast<float>(surface) + (lava ? kLavaFloatAbove : kWaterFloatAbove);
    fishing.surfaceY = static_cast<float>(surface) + 1.0f - (lava ? 0.0f : kWaterSurfaceBelowTop);
    // Starts from an empty spot so nothing of an earlier one remains when no biome lookup is
    // supplied.
    fishing.context = game::FishingSpot{};
    if (place.biomes)
        place.biomes(x, z, fishing.context.biome, fishing.context.secondBiome);
    fishing.context.depth = static_cast<std::uint8_t>(std::max<std::uint32_t>(1, depth));
    fishing.context.lava = lava;
    fishing.context.hour = frame.hour;
    fishing.context.raining = frame.raining;
    fishing.context.bait = game::kNoItem;
    // The spot must be complete by now because the bait is tested against it, and the bite time
    // below needs the chosen bait.
    ChooseBait(fishing, book, out);
    fishing.timer = BiteTime(fishing, book);
    out.splashes.push_back({fishing.floatPos, kLandingSplash, lava, fishing.surfaceY, lava, 0.0f});
    fishing.state = kFishingWaiting;
}

void Fly(FishingState& fishing, const FishingFrame& frame, const FishingPlace& place, const FishingBook& book,
         FishingOutcome& out)
{
    fishing.flightTime += frame.dt;
    fishing.floatVel.y -= kFloatGravity * frame.dt;
    fishing.floatPos = fishing.floatPos + fishing.floatVel * frame.dt;
    // Liquids are tested before the walk-through rule, which would let the float pass through
    // them. Magma with an ordinary rod falls to the last branch, so the float sinks on until it
    // hits something solid or the flight time runs out.
    const BlockId id = place.block(Cell(fishing.floatPos.x), Cell(fishing.floatPos.y), Cell(fishing.floatPos.z));
    const game::ItemDefinition* rod = RodOf(fishing, book);
    if (IsWaterLike(id)) {
        Land(fishing, frame, place, book, false, out);
    } else if (id == blocks::kMagma && rod != nullptr && rod->lava) {
        Land(fishing, frame, place, book, true, out);
    } else if (!IsWalkThrough(id) || fishing.flightTime > kLongestFlightSeconds) {
        out.messages.push_back(kMissedLanding);
        fishing.state = kFishingIdle;
    }
}

// Draws the catch in order: treasure if the water is deep enough, otherwise junk or a fish. If
// that yields nothing, the junk table is tried last; if it too is empty, the bite holds nothing.
void Bite(FishingState& fishing, const FishingBook& book, FishingOutcome& out)
{
    const game::FishingRules& rules = book.set.rules;
    const game::ItemDefinition* rod = RodOf(fishing, book);
    // Clears the previous result, since a missed bite returns to waiting and comes here again.
    fishing.fishIndex = -1;
    fishing.loot = game::CatchEntry{game::kNoItem, 0.0f, 1};
    const float treasureChance = rules.treasureChance + (rod != nullptr ? rod->treasure : 0.0f);
    // In shallow water the depth test fails first and no treasure draw is spent.
    if (fishing.context.depth >= rules.treasureDepth && Draw(fishing) < treasureChance) {
        if (const game::CatchEntry* entry = game::ChooseCatchEntry(book.set.treasure, Draw(fishing)))
            fishing.loot = *entry;
    } else if (!(Draw(fishing) < rules.junkChance)) {
        fishing.fishIndex = game::ChooseFish(book.set, fishing.context, Draw(fishing));
    }
    if (fishing.fishIndex < 0 && fishing.loot.item == game::kNoItem) {
        if (const game::CatchEntry* entry = game::ChooseCatchEntry(book.set.junk, Draw(fishing)))
            fishing.loot = *entry;
    }
    // The timer now counts down the strike window. A rod window of 0.5 with a minimum of 0.7 gives
    // 0.7.
    fishing.timer = std::max(rules.biteWindowMin, rod != nullptr ? rod->window : kNoRodWindow);
    out.splashes.push_back(
        {fishing.floatPos, kBiteSplash, false, fishing.surfaceY, fishing.context.lava, kBiteSplashStrength});
    out.sounds.push_back({audio::kSoundBlockBreak, fishing.floatPos, 0.9f, 0.7f, true});
    fishing.state = kFishingBite;
}

// Goes by item id alone, so an item listed in both tables counts as treasure even when it came
// from junk.
bool IsTreasure(const game::FishingSet& set, std::uint16_t item)
{
    return std::any_of(set.treasure.begin(), set.treasure.end(),
                       [item](const game::CatchEntry& e) { return e.item == item; });
}

// Only a fish leads to a fight. Treasure and junk are handed over at once and, like an empty hook,
// cost no bait.
void Strike(FishingState& fishing, const FishingBook& book, FishingOutcome& out)
{
    if (fishing.fishIndex < 0 && fishing.loot.item == game::kNoItem) {
        out.messages.push_back("No había nada");
        fishing.state = kFishingIdle;
        return;
    }
    if (fishing.fishIndex < 0) {
        if (IsTreasure(book.set, fishing.loot.item))
            out.fishGoals.push_back(fishing.loot);
        out.given.push_back(fishing.loot);
        out.messages.push_back("Has sacado: " + ItemName(book.items, fishing.loot.item, "algo"));
        fishing.state = kFishingIdle;
        return;
    }
    const game::ItemDefinition* rod = RodOf(fishing, book);
    const game::FishDefinition& fish = book.set.fish[static_cast<std::size_t>(fishing.fishIndex)];
    // The fight gets its own seed derived from the session's draw state, which this expression
    // leaves unchanged.
    game::StartFishFight(fishing.fight, book.set.rules, fish, rod != nullptr ? rod->tension : kNoRodTension,
                         fishing.random ^ kFightSeedMix);
    fishing.state = kFishingFight;
}

// Needs a valid fishIndex, which holds because Strike enters the fight only with a fish. Bait is
// spent when the fish is landed or the line breaks, but not when the fish gets away.
void EndFight(FishingState& fishing, game::FightOutcome result, const FishingBook& book, FishingOutcome& out)
{
    const game::FishDefinition& fish = book.set.fish[static_cast<std::size_t>(fishing.fishIndex)];
    const std::string name = ItemName(book.items, fish.item, "el pez");
    if (result == game::kFishLanded) {
        out.given.push_back(game::CatchEntry{fish.item, 1.0f, 1});
        out.fishGoals.push_back(game::CatchEntry{fish.item, 1.0f, 1});
        out.takeBait = fishing.context.bait;
        // Zones count from 1 and the table from 0, so the clamp keeps the index in range: zone 0
        // reads entry 0. A negative reward becomes 0 before the unsigned cast, where it would wrap
        // to a huge number.
        const int zone = std::clamp(static_cast<int>(fish.zone), 1, game::kFishZones);
        out.xp = static_cast<std::uint64_t>(std::max(book.set.rules.xpPerZone[zone - 1], 0));
        out.messages.push_back("¡Has pescado: " + name + "!");
        out.sounds.push_back({audio::kSoundCraftSuccess, fishing.floatPos, 0.9f, 1.0f, false});
    } else if (result == game::kLineBroke) {
        out.takeBait = fishing.context.bait;
        out.messages.push_back("¡Se ha roto el sedal!");
    } else {
        out.messages.push_back(name + " se ha soltado del anzuelo");
    }
    fishing.state = kFishingIdle;
}

// The straight-line distance in all three axes, so height counts toward the line's length too.
float HorizontalAndVerticalDistance(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return std::sqrt(Dot(d, d));
}

}  // namespace

bool IsRod(const game::ItemDefinition* item) { return item != nullptr && item->tension > 0.0f; }

void StepFishing(FishingState& fishing, const FishingFrame& frame, const FishingPlace& place, const FishingBook& book,
                 FishingOutcome& out)
{
    // Key edges are taken and stored before any return, so a key pressed while a panel is open and
    // still held when it closes is not a new press.
    const bool attackPressed = frame.attackHeld && !fishing.rodAttackWasHeld;
    const bool attackReleased = !frame.attackHeld && fishing.rodAttackWasHeld;
    const bool usePressed = frame.useHeld && !fishing.rodUseWasHeld;
    fishing.rodAttackWasHeld = frame.attackHeld;
    fishing.rodUseWasHeld = frame.useHeld;
    const game::ItemDefinition* held = book.items.Get(frame.heldItem);

    if (fishing.state != kFishingIdle) {
        // Relies on the enum order: every stage from flying on has the float out.
        const bool lineOut = fishing.state >= kFishingFlying;
        // Switching to a different rod also ends the line. Past this check the held item is a
        // non-null rod in every active stage, which the charging code depends on.
        if (!IsRod(held) || frame.heldItem != fishing.rodItem || !frame.alive ||
            (fishing.state == kFishingCharging && frame.panelOpen) ||
            (lineOut && HorizontalAndVerticalDistance(fishing.floatPos, frame.player) >
                            book.set.rules.castMax + kLineSlack)) {
            fishing.state = kFishingIdle;
            return;
        }
    }
    // An open panel pauses a line that is out: its timers, flight and fight stand still, though
    // the checks above still run.
    if (frame.panelOpen)
        return;

    const float dt = frame.dt;
    const float t = static_cast<float>(frame.sessionTime);
    switch (fishing.state) {
    case kFishingIdle:
        if (attackPressed && IsRod(held) && !frame.stallOpen && frame.alive) {
            // These survive the reset. The draws must go on instead of restarting at the default
            // seed, and without the attack flag a release in the very next frame would go unseen
            // and the charge would never be thrown.
            const std::uint32_t random = fishing.random;
            const bool attack = fishing.rodAttackWasHeld;
            const bool use = fishing.rodUseWasHeld;
            fishing = FishingState{};
            fishing.random = random;
            fishing.rodAttackWasHeld = attack;
            fishing.rodUseWasHeld = use;
            fishing.rodItem = frame.heldItem;
            fishing.state = kFishingCharging;
        }
        break;
    // The charge stops at 1 and holds there until release. With castSpeed 1 and chargeSeconds 1.5,
    // holding for 0.75 s gives 0.5.
    case kFishingCharging:
        // The release frame throws with the charge gathered before it, so a tap casts at castMin.
        if (attackReleased)
            StartCast(fishing, frame, book, out);
        else
            fishing.charge = std::min(1.0f, fishing.charge + dt * held->castSpeed / book.set.rules.chargeSeconds);
        break;
    case kFishingFlying:
        Fly(fishing, frame, place, book, out);
        break;
    case kFishingWaiting:
        fishing.bobOffset = 0.03f * std::sin(2.0f * t);
        fishing.timer -= dt;
        // Reeling in is tested before the timer, so an attack press on the frame a bite falls due
        // still ends the line. The same press cannot start a new cast, which needs a fresh one.
        if (attackPressed)
            fishing.state = kFishingIdle;
        else if (fishing.timer <= 0.0f)
            Bite(fishing, book, out);
        break;
    case kFishingBite:
        fishing.bobOffset = kBiteBob;
        fishing.timer -= dt;
        // Only a new press strikes; holding the key since before the bite does nothing. It is
        // tested before the timeout, so a press on the window's last frame still counts.
        if (usePressed) {
            Strike(fishing, book, out);
        } else if (fishing.timer <= 0.0f) {
            out.messages.push_back("Se ha escapado: hay que clavar con " + frame.useKeyName + " al picar");
            fishing.timer = BiteTime(fishing, book);
            fishing.state = kFishingWaiting;
        }
        break;
    case kFishingFight: {
        // Trembles between 0.04 and 0.16.
        fishing.bobOffset = 0.06f * std::sin(23.0f * t) + 0.1f;
        // Here the held key matters, not the press, so the player can keep holding after the
        // strike.
        const game::FightOutcome result = game::StepFishFight(fishing.fight, dt, frame.useHeld);
        if (result != game::kFightGoesOn)
            EndFight(fishing, result, book, out);
        break;
    }
    default:
        fishing.state = kFishingIdle;
        break;
    }
}
