/*
 * Carries out the chat commands that summon creatures, light or put out fires, and set the hour
 * and the weather. Each one reads its words first and then reaches the game through
 * context.cheatWorld, which may be null and is tested before use. Summoning turns a name into an
 * index in the species list and places creatures on a ring round the player. Both ways of choosing
 * a fire cell end in LightFire, which has the last word on whether the cell takes fire.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "scene/weather_state.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/cheat_arguments.h"
#include "session/play/commands/cheat_commands.h"
#include "session/play/commands/cheat_world.h"
#include "session/state/commands/command_words.h"
#include "session/state/rules/world_clock.h"
#include "world/block_ids.h"
#include "world/fire_simulation.h"
#include "world/placed_furniture.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

constexpr char kSpawnUsage[] = "Uso: /spawn bicho [nivel] [cantidad]";
constexpr char kFireUsage[] = "Uso: /fuego [x y z] o /fuego apagar";
constexpr char kNoFireRoom[] = "Ahí no cabe el fuego: hace falta aire o una planta";
constexpr char kTimeUsage[] = "Uso: /hora 0-24, /hora dia o /hora noche";
constexpr char kWeatherUsage[] = "Uso: /clima auto, despejado, lluvia, nieve o tormenta";

// Typed levels and counts beyond the limits are pulled to the nearest one, not refused. A level
// taken from the zone is not held to this maximum.
constexpr std::int32_t kMaxSpawnLevel = 500;
constexpr std::int32_t kMaxSpawnCount = 20;
constexpr std::size_t kCandidatesShown = 6;
constexpr float kSpawnRingBlocks = 3.0f;
constexpr float kSpawnAngleStep = 2.39996f;  // the golden angle spreads them round the player
constexpr float kSpawnFirstAngle = 0.7f;

// Whole, because it shifts block cells. It has to agree with the float of the same name in
// teleport_command.h, or /tp and /fuego would read one typed height differently. Including that
// header here would make the name ambiguous.
constexpr std::int32_t kShownHeightOffset = 64;
constexpr std::int32_t kFireStepX = 3;
constexpr std::int32_t kFireSearchAbove = 2;
constexpr std::int32_t kFireSearchBelow = 4;
constexpr float kFarthestFireBlocks = 1.0e7f;  // far beyond any loaded column, and inside 32 bits
constexpr float kWeatherLabelSeconds = 2.5f;

// The word is compared for equality with the argument after ToLowerAscii, so an entry written with
// a capital would never match.
struct NamedHour {
    std::string_view word;
    float hour;
};
constexpr std::array<NamedHour, 12> kNamedHours{{{"dia", 7.0f},
                                                 {"day", 7.0f},
                                                 {"manana", 7.0f},
                                                 {"morning", 7.0f},
                                                 {"mediodia", 12.0f},
                                                 {"noon", 12.0f},
                                                 {"tarde", 18.0f},
                                                 {"evening", 18.0f},
                                                 {"noche", 21.0f},
                                                 {"night", 21.0f},
                                                 {"medianoche", 0.0f},
                                                 {"midnight", 0.0f}}};

struct NamedWeather {
    std::string_view word;
    WeatherMode mode;
};
// The array size must equal the number of rows. A spare row would hold an empty word, which is
// exactly what /clima without an argument looks up, and the usage line would give way to a weather
// change.
constexpr std::array<NamedWeather, 10> kNamedWeathers{{{"auto", WeatherMode::kAutomatic},
                                                       {"despejado", WeatherMode::kClear},
                                                       {"sol", WeatherMode::kClear},
                                                       {"clear", WeatherMode::kClear},
                                                       {"lluvia", WeatherMode::kRain},
                                                       {"rain", WeatherMode::kRain},
                                                       {"nieve", WeatherMode::kSnow},
                                                       {"snow", WeatherMode::kSnow},
                                                       {"tormenta", WeatherMode::kThunderstorm},
                                                       {"storm", WeatherMode::kThunderstorm}}};

std::string FirstArgumentFolded(const CommandRun& run)
{
    return run.arguments.empty() ? std::string() : ToLowerAscii(run.arguments.front());
}

// The species named: an exact id or name at once, else the only one that starts so.
struct SpeciesSearch {
    // An index into the species list, or -1 when the name fits none or several; the candidates
    // tell those two apart.
    std::int32_t found = -1;
    std::vector<std::size_t> candidates;
};

// An exact match ends the search wherever it stands, so the loop cannot stop at the first name
// that merely starts right. With "lobo gris" listed before "lobo", typing "lobo" finds the second,
// while "lob" leaves two candidates and nothing found.
SpeciesSearch FindSpeciesByName(const std::vector<game::CreatureSpecies>& species, std::string_view name)
{
    const std::string wanted = ToLowerAscii(name);
    SpeciesSearch search;
    for (std::size_t i = 0; i < species.size(); ++i) {
        const std::string id = ToLowerAscii(species[i].id);
        const std::string shown = ToLowerAscii(species[i].name);
        if (id == wanted || shown == wanted) {
            search.found = static_cast<std::int32_t>(i);
            return search;
        }
        // One test for both spellings, so a species whose id and name both start this way is
        // counted once and can still be the sole candidate.
        if (id.starts_with(wanted) || shown.starts_with(wanted))
            search.candidates.push_back(i);
    }
    if (search.candidates.size() == 1)
        search.found = static_cast<std::int32_t>(search.candidates.front());
    return search;
}

// Lists ids, since a typed id is matched exactly. Nine candidates show the first six; the caller's
// reply gives the full number.
std::string CandidateList(const std::vector<game::CreatureSpecies>& species, const std::vector<std::size_t>& candidates)
{
    std::string list;
    for (std::size_t i = 0; i < candidates.size() && i < kCandidatesShown; ++i) {
        if (i > 0)
            list += ", ";
        list += species[candidates[i]].id;
    }
    return list;
}

// Needs world, creatures and species to be set and the index to be inside the list;
// RunSpawnCommand checks these before the call.
std::int32_t SummonAround(const CheatWorld& cheats, const Vector3& centre, std::uint32_t index, std::int32_t level,
                          std::int32_t count)
{
    const game::CreatureSpecies& species = (*cheats.species)[index];
    const float scale = species.unique.valid ? species.boss.scale : 1.0f;
    std::int32_t summoned = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // The first creature stands at 0.7 radians: round a centre of x 100, z 50 that is about x
        // 102.3, z 51.9. The next is at about 3.1 radians, on nearly the opposite side. The ring
        // keeps the centre's height.
        const float angle = static_cast<float>(i) * kSpawnAngleStep + kSpawnFirstAngle;
        const Vector3 at{centre.x + std::cos(angle) * kSpawnRingBlocks, centre.y,
                         centre.z + std::sin(angle) * kSpawnRingBlocks};
        // An ordinary one-off: it never respawns and leaves when the player goes away.
        if (cheats.creatures->SpawnCreature(*cheats.species, *cheats.world, index, at,
                                            angle + std::numbers::pi_v<float>, level, scale, true) != 0)
            ++summoned;
    }
    // A zero from SpawnCreature is not counted, so the result may be less than the count asked
    // for, and 0 means nothing was placed.
    return summoned;
}

// Used both ways by FireCellBeside: the cell for the fire must pass and the block under it must
// fail.
bool CanHoldFire(BlockId block) { return IsAirOrLandPlant(block); }

// Three blocks toward +x from the feet, the first height from two above to four below
// whose cell takes fire over a block that neither burns nor is water.
Vector3i FireCellBeside(const World& world, const Vector3& feet)
{
    Vector3i cell{static_cast<std::int32_t>(std::floor(feet.x)) + kFireStepX,
                  static_cast<std::int32_t>(std::floor(feet.y)), static_cast<std::int32_t>(std::floor(feet.z))};
    // Feet in cell 70 try heights 72 down to 66. The bounds read cell.y on each pass, so it may be
    // changed only right before the break.
    for (std::int32_t y = cell.y + kFireSearchAbove; y >= cell.y - kFireSearchBelow; --y) {
        const BlockId under = world.GetBlock(cell.x, y - 1, cell.z);
        if (CanHoldFire(world.GetBlock(cell.x, y, cell.z)) && !CanHoldFire(under) && !IsWaterBlock(under)) {
            cell.y = y;
            break;
        }
    }
    // When no height fits, this is still the cell at the height of the feet, and LightFire decides
    // about it.
    return cell;
}

// Keeps the later casts to 32-bit cells in range, as converting a float that does not fit is
// undefined. The top bound is exclusive at kMaxBlockY + 1, so a height of kMaxBlockY and a half
// still counts as the top block.
bool WithinFireReach(float x, float y, float z)
{
    return std::fabs(x) < kFarthestFireBlocks && std::fabs(z) < kFarthestFireBlocks &&
           y >= static_cast<float>(kMinBlockY) && y < static_cast<float>(kMaxBlockY + 1);
}

// The typed cell (heights as shown, so 64 is added); none for a word that is no finite number.
std::optional<Vector3i> TypedFireCell(const CommandRun& run, const Vector3& feet)
{
    // The base for a relative height, on the shown scale: feet at 70.4 give 6, and 6 typed as it
    // stands leads back to cell 70.
    const float shownFeet = std::floor(feet.y) - static_cast<float>(kShownHeightOffset);
    const std::optional<float> x = ReadCheatCoordinate(run.arguments[0], feet.x);
    const std::optional<float> y = ReadCheatCoordinate(run.arguments[1], shownFeet);
    const std::optional<float> z = ReadCheatCoordinate(run.arguments[2], feet.z);
    // The two failures get different answers: no value brings the usage line, while a number out
    // of reach becomes a cell that LightFire turns down with kNoFireRoom.
    if (!x || !y || !z)
        return std::nullopt;
    const float height = *y + static_cast<float>(kShownHeightOffset);
    if (!WithinFireReach(*x, height, *z))
        return Vector3i{0, kMaxBlockY + 1, 0};  // no cell takes fire out there
    // Floored before the cast, so -0.5 falls in cell -1 and not in cell 0.
    return Vector3i{static_cast<std::int32_t>(std::floor(*x)), static_cast<std::int32_t>(std::floor(height)),
                    static_cast<std::int32_t>(std::floor(*z))};
}

std::string ShownCell(const Vector3i& cell)
{
    return std::to_string(cell.x) + ", " + std::to_string(cell.y - kShownHeightOffset) + ", " + std::to_string(cell.z);
}

void PutOutEveryFire(ChatCommandContext& context, const CheatWorld& cheats)
{
    // The changes are the fire's own writes: the frame's drain sends them to the peers.
    std::vector<BlockChange> changes;
    const std::uint32_t count = ExtinguishAll(cheats.fire, *cheats.world, changes);
    ReplyToCommand(context, "Apagados " + std::to_string(count) + " fuegos");
}

void LightFire(ChatCommandContext& context, const CheatWorld& cheats, const Vector3i& cell)
{
    World& world = *cheats.world;
    const bool inRange = cell.y >= kMinBlockY && cell.y <= kMaxBlockY;
    // An unloaded cell reads as air but keeps nothing written to it.
    if (!inRange || !IsFireAreaReady(world, cell) || !CanHoldFire(world.GetBlock(cell.x, cell.y, cell.z)) ||
        FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z) != nullptr) {
        ReplyToCommand(context, kNoFireRoom);
        return;
    }
    // The player's edit: the frame's drain sends it to the peers.
    world.SetBlock(cell.x, cell.y, cell.z, blocks::kFire, BlockEditCause::kHand);
    const std::string shown = "Fuego en (" + ShownCell(cell) + ")";
    // Protection does not stop the fire from being lit; it only adds to the reply that the fire
    // will not spread.
    ReplyToCommand(context, IsFireProtected(cheats.fire, world, cell)
                                ? shown + ": aquí no se extiende (pueblo, ciudad, estructura o mazmorra)"
                                : shown);
}

}  // namespace

// Takes hours outside one day: 50 moves the day on by 2 and sets 2 o'clock, while -1 sets 23 and
// leaves the day as it is. An hour that is not finite changes nothing.
void SetTimeOfDay(WorldClock& clock, float hour)
{
    if (!std::isfinite(hour))
        return;
    if (hour >= 24.0f)
        clock.day += static_cast<std::uint32_t>(std::floor(hour / 24.0f));
    float within = std::fmod(hour, 24.0f);
    // std::fmod keeps the sign of the hour, so a negative remainder has to be moved up by a day.
    if (within < 0.0f)
        within += 24.0f;
    // A remainder a hair under 0 rounds up to 24 when it is moved up.
    clock.hour = within >= 24.0f ? 0.0f : within;
}

void RunSpawnCommand(ChatCommandContext& context, const CommandRun& run)
{
    const CheatWorld* cheats = context.cheatWorld;
    std::vector<std::int64_t> numbers;
    std::size_t nameWords = run.arguments.size();
    // Numbers are taken from the end, two at most, and put in front so they keep the typed order:
    // "lobo 12 3" reads 3, then 12, and gives level 12 and count 3. What is left is the name, so a
    // name that ends in a number loses it to the level.
    while (nameWords > 0 && numbers.size() < 2) {
        const std::optional<std::int64_t> number = ReadWholeInteger(run.arguments[nameWords - 1]);
        if (!number)
            break;
        numbers.insert(numbers.begin(), *number);
        --nameWords;
    }
    const std::string name = JoinArguments(std::vector<std::string>(run.arguments.begin(), run.arguments.begin() + nameWords));
    if (name.empty()) {
        ReplyToCommand(context, kSpawnUsage);
        return;
    }
    // The pointers SummonAround follows are tested together here, before the zone level and the
    // species list are read.
    if (cheats == nullptr || cheats->world == nullptr || cheats->creatures == nullptr || cheats->species == nullptr) {
        ReplyToCommand(context, "No hay ningún bicho que se llame «" + name + "»");
        return;
    }
    const Vector3 centre = context.bodyPosition;
    // Without a typed level the zone's own is used, raised to at least 1. A typed one is clamped
    // while still 64 bits wide, so a huge number becomes 500 instead of wrapping when it is
    // narrowed.
    const std::int32_t level =
        numbers.empty() ? std::max(1, cheats->world->ZoneLevelAtPosition(centre, false))
                        : static_cast<std::int32_t>(std::clamp<std::int64_t>(numbers[0], 1, kMaxSpawnLevel));
    const std::int32_t count =
        numbers.size() < 2 ? 1 : static_cast<std::int32_t>(std::clamp<std::int64_t>(numbers[1], 1, kMaxSpawnCount));

    const std::vector<game::CreatureSpecies>& species = *cheats->species;
    const SpeciesSearch search = FindSpeciesByName(species, name);
    if (search.found < 0) {
        ReplyToCommand(context, search.candidates.empty()
                                    ? "No hay ningún bicho que se llame «" + name + "»"
                                    : "Hay varios (" + std::to_string(search.candidates.size()) +
                                          "): " + CandidateList(species, search.candidates));
        return;
    }
    const std::uint32_t index = static_cast<std::uint32_t>(search.found);
    const game::CreatureSpecies& chosen = species[index];
    const std::int32_t summoned = SummonAround(*cheats, centre, index, level, count);
    if (summoned == 0) {
        ReplyToCommand(context, "No hay sitio para «" + chosen.name + "» aquí" +
                                    (chosen.movementType == game::MovementType::kWater ? " (necesita agua cerca)" : ""));
        return;
    }
    LogPrintf("Invocado: %d × %s a nivel %d", summoned, chosen.id.c_str(), level);
    // Tells how many were placed, not how many were asked for: five asked and three placed reads
    // "3 ×".
    const std::string who = summoned > 1 ? std::to_string(summoned) + " × " + chosen.name : chosen.name;
    ReplyToCommand(context, "Sale " + who + " (" + chosen.id + ", nivel " + std::to_string(level) +
                                "); no reaparece y se va si te alejas");
}

void RunFireCommand(ChatCommandContext& context, const CommandRun& run)
{
    const CheatWorld* cheats = context.cheatWorld;
    const std::string first = FirstArgumentFolded(run);
    const bool putOut = first == "apagar" || first == "off";
    // No words means beside the player and three mean a cell. Turning away one or two here is what
    // lets TypedFireCell read arguments[0] to arguments[2]; words after the third are ignored.
    if (!putOut && (run.arguments.size() == 1 || run.arguments.size() == 2)) {
        ReplyToCommand(context, kFireUsage);
        return;
    }
    if (cheats == nullptr || cheats->world == nullptr) {
        ReplyToCommand(context, kNoFireRoom);
        return;
    }
    if (putOut) {
        PutOutEveryFire(context, *cheats);
        return;
    }
    if (run.arguments.empty()) {
        LightFire(context, *cheats, FireCellBeside(*cheats->world, context.bodyPosition));
        return;
    }
    const std::optional<Vector3i> cell = TypedFireCell(run, context.bodyPosition);
    if (!cell) {
        ReplyToCommand(context, kFireUsage);
        return;
    }
    LightFire(context, *cheats, *cell);
}

void RunTimeCommand(ChatCommandContext& context, const CommandRun& run)
{
    if (run.arguments.empty()) {
        ReplyToCommand(context, kTimeUsage);
        return;
    }
    const std::string first = FirstArgumentFolded(run);
    std::optional<float> hour;
    for (const NamedHour& named : kNamedHours) {
        if (named.word == first)
            hour = named.hour;
    }
    // A named hour wins; a number is tried only when no word matched, and has to lie in 0 to 24,
    // both included.
    if (!hour) {
        hour = ReadFiniteNumber(run.arguments.front());
        if (hour && (*hour < 0.0f || *hour > 24.0f))
            hour.reset();
    }
    if (!hour || context.cheatWorld == nullptr) {
        ReplyToCommand(context, kTimeUsage);
        return;
    }
    // 24 is turned into 0 before the call, because SetTimeOfDay would otherwise also add a day.
    SetTimeOfDay(context.cheatWorld->clock, *hour >= 24.0f ? 0.0f : *hour);
    // The reply drops the fraction: 13.5 sets the clock to half past one but is told as 13:00. The
    // remainder shows 24 as 0.
    const std::int32_t whole = static_cast<std::int32_t>(std::floor(*hour)) % 24;
    ReplyToCommand(context, "Son las " + std::to_string(whole) + ":00");
}

void RunWeatherCommand(ChatCommandContext& context, const CommandRun& run)
{
    const std::string first = FirstArgumentFolded(run);
    const NamedWeather* chosen = nullptr;
    for (const NamedWeather& named : kNamedWeathers) {
        if (named.word == first)
            chosen = &named;
    }
    // No argument arrives here as an empty word, which matches no row, so it gets the usage line
    // like an unknown word.
    if (chosen == nullptr || context.cheatWorld == nullptr) {
        ReplyToCommand(context, kWeatherUsage);
        return;
    }
    context.cheatWorld->weatherMode = chosen->mode;
    context.cheatWorld->weatherLabelTimer = kWeatherLabelSeconds;
    ReplyToCommand(context, "El clima cambia");
}
