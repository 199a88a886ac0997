/*
 * Turns the "boss" object of a JSON definition into a BossDefinition, stopping at the first
 * problem with a Spanish message for whoever wrote the file. ParseBossSection reads the phases
 * first and then the attacks, because an attack may name the phase it starts from and is checked
 * against the number of phases read. Each attack is built in layers: the base defaults, then those
 * of its kind, then the numbers in the file. The tables of kinds, defaults, number ranges and
 * min/max checks drive this work, so most changes to an attack are changes to table rows.
 */
#include "models/definitions/boss_section.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "models/definitions/section_reading.h"

namespace game {

namespace {

// One attack kind: its number, its "move" name and its default count.
struct BossKindRow {
    // This number ties the tables together: the kind defaults, the range checks and the two summon
    // rules all refer to an attack by it, so renumbering a row means changing those places too.
    std::uint8_t kind;
    std::string_view move;
    // Used when the file gives no "count". It does not pass through the 1 to 12 range applied to
    // the file's value, so plasma_water can start from 14.
    std::uint8_t count;
};

// The numbers are not positions: 6 and 35 are absent, so a row has to be searched for and cannot
// be indexed by its kind. The array size must follow the rows, since a missing row would leave an
// entry with an empty move name that the name search could match.
constexpr std::array<BossKindRow, 163> kBossKinds = {{
    {1, "swipe", 4},
    {2, "double_swipe", 4},
    {3, "charge", 4},
    {4, "slam", 4},
    {5, "roar", 4},
    {7, "pounce", 4},
    {8, "breath", 4},
    {9, "howl", 4},
    {10, "dodge", 4},
    {11, "stalk", 4},
    {12, "frost_howl", 4},
    {13, "soar", 4},
    {14, "dive", 4},
    {15, "grab", 4},
    {16, "gale", 4},
    {17, "lightning", 4},
    {18, "tempest", 4},
    {19, "perch", 4},
    {20, "crawl", 4},
    {21, "burrow", 4},
    {22, "bite", 4},
    {23, "coil", 4},
    {24, "lash", 4},
    {25, "spit", 3},
    {26, "emerge", 4},
    {27, "rest", 4},
    {28, "awaken", 4},
    {29, "smash", 4},
    {30, "sweep", 4},
    {31, "stomp", 4},
    {32, "boulder", 4},
    {33, "spikes", 3},
    {34, "exhaust", 3},
    {36, "fire_breath", 4},
    {37, "strafe", 4},
    {38, "land", 4},
    {39, "takeoff", 4},
    {40, "tail_whip", 4},
    {41, "geysers", 7},
    {42, "snap", 4},
    {43, "cauldron", 4},
    {44, "muster", 2},
    {45, "collapse", 4},
    {46, "rush", 4},
    {47, "cave_in", 4},
    {48, "bomb", 1},
    {49, "sabre", 4},
    {50, "hook", 4},
    {51, "cannons", 4},
    {52, "whirlpools", 3},
    {53, "mist", 4},
    {54, "lurk", 4},
    {55, "jaw", 4},
    {56, "harpoon", 4},
    {57, "breakout", 4},
    {58, "tail_lash", 4},
    {59, "pickaxe", 4},
    {60, "minecart", 4},
    {61, "overheat", 3},
    {62, "ram", 4},
    {63, "steam", 4},
    {64, "frenzy", 4},
    {65, "claws", 4},
    {66, "gaze", 4},
    {67, "serpents", 3},
    {68, "song", 4},
    {69, "orbs", 3},
    {70, "mud_hands", 4},
    {71, "cloud", 4},
    {72, "drain", 4},
    {73, "khopesh", 4},
    {74, "sunbeam", 4},
    {75, "wraps", 4},
    {76, "sandstorm", 4},
    {77, "scarabs", 10},
    {78, "trident", 4},
    {79, "throw", 4},
    {80, "current", 4},
    {81, "tidal_wave", 4},
    {82, "fang", 4},
    {83, "flyby", 4},
    {84, "acid", 5},
    {85, "spiral", 4},
    {86, "tusks", 4},
    {87, "trunk", 4},
    {88, "frost_blow", 4},
    {89, "shake_off", 4},
    {90, "stampede", 7},
    {91, "hammer", 4},
    {92, "anvil", 4},
    {93, "vent", 4},
    {94, "columns", 5},
    {95, "lava", 5},
    {96, "scythe", 4},
    {97, "crows", 4},
    {98, "blood_mark", 4},
    {99, "flock", 4},
    {100, "bone_bite", 4},
    {101, "broken_flight", 4},
    {102, "bone_walls", 4},
    {103, "caustic_ash", 6},
    {104, "sonar", 4},
    {105, "abyss_bite", 4},
    {106, "shards", 10},
    {107, "swallow", 4},
    {108, "toll", 4},
    {109, "amethyst_staff", 10},
    {110, "tempo", 5},
    {111, "counter_note", 4},
    {112, "blood_orbs", 3},
    {113, "blood_circle", 4},
    {114, "sacrifice", 4},
    {115, "red_core", 4},
    {116, "solar_trident", 4},
    {117, "statue_pose", 4},
    {118, "golden_rays", 5},
    {119, "crushing_whirlpools", 4},
    {120, "drill_charge", 4},
    {121, "excavate", 4},
    {122, "shrapnel", 6},
    {123, "seismic_waves", 3},
    {124, "celestial_arc", 4},
    {125, "gravity_well", 4},
    {126, "twin_tornadoes", 4},
    {127, "meteor_rain", 5},
    {128, "ring_bite", 4},
    {129, "rebirth", 4},
    {130, "wall_climb", 4},
    {131, "rock_rain", 8},
    {132, "neck_lash", 4},
    {133, "gulp_spit", 4},
    {134, "maelstrom", 4},
    {135, "crown_bolts", 6},
    {136, "halberd_storm", 4},
    {137, "lightning_step", 4},
    {138, "tesla_coils", 4},
    {139, "plasma_javelins", 3},
    {140, "magma_fists", 4},
    {141, "heartbeat", 4},
    {142, "basalt_rise", 3},
    {143, "lava_fissures", 5},
    {144, "magma_charge", 4},
    {145, "void_grasp", 4},
    {146, "antimatter", 4},
    {147, "tear_arena", 7},
    {148, "ring_roll", 4},
    {149, "ether_breath", 4},
    {150, "supernova", 3},
    {151, "six_wings", 6},
    {152, "dimensional_collapse", 4},
    {153, "foresight", 4},
    {154, "four_origins", 4},
    {155, "eight_tentacles", 2},
    {156, "plasma_water", 14},
    {157, "origin_fists", 3},
    {158, "remake", 8},
    {159, "element_shift", 4},
    {160, "alpha_stone", 4},
    {161, "genesis_sword", 4},
    {162, "blueprint", 4},
    {163, "void_weave", 3},
    {164, "divine_fury", 4},
    {165, "magnet", 4},
}};

// A default of a kind that differs from the base defaults.
struct KindDefault {
    // One kind may have several rows, one for each field it changes. Should two rows set the same
    // field of a kind, the later one wins, as they are applied in table order.
    std::uint8_t kind;
    // A pointer to member lets a single loop fill whichever float field the row names. The count
    // is not a float field of the attack, so its default sits in kBossKinds instead.
    float BossAttack::*field;
    float value;
};

// Fields not listed for a kind keep the value BossAttack itself starts with. These values also
// take part in the min/max checks: a bomb starts at min 3 and max 16, so a file that sets only
// "max" to 2 is refused.
constexpr KindDefault kKindDefaults[] = {
    {15, &BossAttack::damage, 0.0f},  // grab
    {16, &BossAttack::damage, 0.0f},  // gale
    {52, &BossAttack::damage, 0.0f},  // whirlpools
    {125, &BossAttack::damage, 0.0f},  // gravity_well
    {12, &BossAttack::slowSeconds, 0.0f},  // frost_howl
    {165, &BossAttack::chance, 0.0f},  // magnet
    // bomb
    {48, &BossAttack::windup, 1.4f}, {48, &BossAttack::damage, 1.3f}, {48, &BossAttack::radius, 3.0f},
    {48, &BossAttack::min, 3.0f}, {48, &BossAttack::max, 16.0f}, {48, &BossAttack::cooldown, 6.0f},
    {48, &BossAttack::angle, 50.0f}, {48, &BossAttack::delay, 1.0f},
    // minecart
    {60, &BossAttack::windup, 1.0f}, {60, &BossAttack::damage, 1.3f}, {60, &BossAttack::radius, 1.4f},
    {60, &BossAttack::min, 5.0f}, {60, &BossAttack::max, 24.0f}, {60, &BossAttack::speed, 3.5f},
    {60, &BossAttack::cooldown, 10.0f}, {60, &BossAttack::seconds, 6.0f},
    // frost_blow
    {88, &BossAttack::windup, 1.0f}, {88, &BossAttack::damage, 0.3f}, {88, &BossAttack::radius, 10.0f},
    {88, &BossAttack::min, 6.0f}, {88, &BossAttack::max, 14.0f}, {88, &BossAttack::cooldown, 9.0f},
    {88, &BossAttack::seconds, 1.2f}, {88, &BossAttack::slowSeconds, 4.0f}, {88, &BossAttack::angle, 50.0f},
    // stampede
    {90, &BossAttack::windup, 1.2f}, {90, &BossAttack::damage, 1.5f}, {90, &BossAttack::radius, 1.5f},
    {90, &BossAttack::min, 4.0f}, {90, &BossAttack::max, 24.0f}, {90, &BossAttack::speed, 3.0f},
    {90, &BossAttack::cooldown, 12.0f}, {90, &BossAttack::delay, 0.8f}, {90, &BossAttack::recover, 1.5f},
    // columns
    {94, &BossAttack::windup, 0.9f}, {94, &BossAttack::damage, 1.2f}, {94, &BossAttack::radius, 1.5f},
    {94, &BossAttack::max, 18.0f}, {94, &BossAttack::cooldown, 12.0f}, {94, &BossAttack::height, 3.0f},
    {94, &BossAttack::delay, 0.6f}, {94, &BossAttack::pool, 20.0f},
    // broken_flight
    {101, &BossAttack::windup, 1.2f}, {101, &BossAttack::damage, 1.2f}, {101, &BossAttack::radius, 6.0f},
    {101, &BossAttack::max, 20.0f}, {101, &BossAttack::stun, 1.0f}, {101, &BossAttack::cooldown, 14.0f},
    {101, &BossAttack::seconds, 1.0f}, {101, &BossAttack::height, 4.0f}, {101, &BossAttack::recover, 2.0f},
    // statue_pose
    {117, &BossAttack::windup, 0.8f}, {117, &BossAttack::damage, 1.3f}, {117, &BossAttack::radius, 6.0f},
    {117, &BossAttack::max, 16.0f}, {117, &BossAttack::cooldown, 20.0f}, {117, &BossAttack::seconds, 4.0f},
    {117, &BossAttack::push, 25.0f}, {117, &BossAttack::recover, 1.0f},
    // excavate
    {121, &BossAttack::windup, 1.2f}, {121, &BossAttack::damage, 1.5f}, {121, &BossAttack::radius, 3.0f},
    {121, &BossAttack::max, 24.0f}, {121, &BossAttack::speed, 4.0f}, {121, &BossAttack::cooldown, 12.0f},
    {121, &BossAttack::height, 6.0f}, {121, &BossAttack::delay, 1.0f}, {121, &BossAttack::recover, 1.0f},
    // shrapnel
    {122, &BossAttack::windup, 1.2f}, {122, &BossAttack::damage, 1.3f}, {122, &BossAttack::radius, 2.0f},
    {122, &BossAttack::min, 10.0f}, {122, &BossAttack::max, 32.0f}, {122, &BossAttack::cooldown, 10.0f},
    {122, &BossAttack::delay, 0.3f}, {122, &BossAttack::recover, 0.8f},
    // twin_tornadoes
    {126, &BossAttack::windup, 1.0f}, {126, &BossAttack::damage, 0.6f}, {126, &BossAttack::radius, 2.0f},
    {126, &BossAttack::cooldown, 16.0f}, {126, &BossAttack::seconds, 6.0f}, {126, &BossAttack::height, 8.0f},
    {126, &BossAttack::pull, 6.0f}, {126, &BossAttack::recover, 1.0f},
    // gulp_spit
    {133, &BossAttack::windup, 1.5f}, {133, &BossAttack::damage, 1.2f}, {133, &BossAttack::radius, 16.0f},
    {133, &BossAttack::cooldown, 12.0f}, {133, &BossAttack::seconds, 3.0f}, {133, &BossAttack::angle, 60.0f},
    {133, &BossAttack::push, 40.0f}, {133, &BossAttack::pull, 6.0f}, {133, &BossAttack::recover, 1.0f},
    // lightning_step
    {137, &BossAttack::windup, 0.8f}, {137, &BossAttack::damage, 1.2f}, {137, &BossAttack::radius, 2.6f},
    {137, &BossAttack::min, 6.0f}, {137, &BossAttack::max, 30.0f}, {137, &BossAttack::cooldown, 7.0f},
    {137, &BossAttack::push, 12.0f}, {137, &BossAttack::recover, 0.6f},
};

// The kinds whose range must run upwards (max above min), with the message when it does not.
struct RangeCheck {
    // Kinds that share one message. A kind found in no row may have a min equal to or above its
    // max without an error.
    std::initializer_list<std::uint8_t> kinds;
    std::string_view message;
};

// Row order matters: the first kRangeChecksBeforeSummons rows are tested before the summon list is
// read and the rest after it. A row inserted at the top would push the pounce and stalk row into
// the later group and change which error is reported first.
const RangeCheck kRangeChecks[] = {
    {{3}, "'boss.attacks': en la embestida, 'min' debe ser menor que 'max'"},
    {{7, 11}, "'boss.attacks': en stalk y pounce, 'min' debe ser menor que 'max'"},
    {{38, 39}, "'boss.attacks': en land y takeoff, 'min' debe ser menor que 'max' (los segundos en el aire y en tierra)"},
    {{32}, "'boss.attacks': en boulder, 'min' debe ser menor que 'max'"},
    {{20, 21, 25}, "'boss.attacks': en crawl, burrow y spit, 'min' debe ser menor que 'max'"},
    {{13}, "'boss.attacks': en soar, 'min' debe ser menor que 'max' (la altura de sus vueltas)"},
    {{46, 48}, "'boss.attacks': en rush y bomb, 'min' debe ser menor que 'max'"},
    {{50, 51, 54}, "'boss.attacks': en hook, cannons y lurk, 'min' debe ser menor que 'max'"},
    {{60, 62}, "'boss.attacks': en minecart y ram, 'min' debe ser menor que 'max'"},
    {{67, 69, 70, 71}, "'boss.attacks': en serpents, orbs, mud_hands y cloud, 'min' debe ser menor que 'max'"},
    {{75, 79}, "'boss.attacks': en wraps y throw, 'min' debe ser menor que 'max'"},
    {{88, 90}, "'boss.attacks': en frost_blow y stampede, 'min' debe ser menor que 'max'"},
    {{97}, "'boss.attacks': en crows, 'min' debe ser menor que 'max'"},
    {{101}, "'boss.attacks': en broken_flight, 'min' debe ser menor que 'max'"},
    {{109}, "'boss.attacks': en amethyst_staff, 'min' debe ser menor que 'max'"},
    {{112, 120, 121, 122},
     "'boss.attacks': en blood_orbs, drill_charge, excavate y shrapnel, 'min' debe ser menor que 'max'"},
    {{124, 128}, "'boss.attacks': en celestial_arc y ring_bite, 'min' debe ser menor que 'max'"},
    {{137, 144}, "'boss.attacks': en lightning_step y magma_charge, 'min' debe ser menor que 'max'"},
};

constexpr std::size_t kRangeChecksBeforeSummons = 2;
// This and kHowlKind repeat numbers from kBossKinds and must stay equal to the "muster" and "howl"
// rows there. The separate "frost_howl" kind, 12, is not bound by the summon rule.
constexpr std::uint8_t kMusterKind = 44;
constexpr std::uint8_t kHowlKind = 9;
// Compared with the size of the string, so it counts bytes: an accented letter in UTF-8 uses two
// of them. The limits are also written out as digits in the error messages, which have to be
// edited along with these constants.
constexpr std::size_t kMaxTitleBytes = 64;
constexpr std::size_t kMaxSayBytes = 96;
constexpr std::size_t kMaxSummons = 4;
// The largest accepted value before rounding: 12.4999 plus 0.5 is 12.9999, whose floor is 12,
// while 12.5 would become 13.
constexpr double kMaxCountBeforeRounding = 12.4999;

// The 163 names in table order, but snap before geysers, the last two joined by " o ".
std::string MoveListMessage()
{
    // The swap below works on this local list of views, so the table keeps its own order and the
    // names are not copied.
    std::vector<std::string_view> names;
    for (const BossKindRow& row : kBossKinds) {
        names.push_back(row.move);
    }
    const auto geysers = std::find(names.begin(), names.end(), "geysers");
    const auto snap = std::find(names.begin(), names.end(), "snap");
    // Both names must stay in the table, because the results of the two searches are used without
    // comparing them to the end.
    std::iter_swap(geysers, snap);
    std::string text = "'boss.attacks.move' debe ser ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The separator goes in front of each name but the first, so testing for the last name
            // here yields "divine_fury o magnet" at the end and commas elsewhere.
            text += i + 1 == names.size() ? " o " : ", ";
        }
        text += names[i];
    }
    return text;
}

// Returns false so that a caller can store the message and leave in one statement. The message is
// taken by value, so it may be built from the old contents of `error`, as the effects branch of
// ReadPhase does.
bool Fail(std::string& error, std::string message)
{
    error = std::move(message);
    return false;
}

// ReadBossNumber with its message under a prefix.
bool ReadNumber(const data::JsonValue& object, std::string_view key, double min, double max, float& out,
                std::string& error, std::string_view prefix)
{
    if (!ReadBossNumber(object, key, min, max, out, error)) {
        // The joined text is a new string finished before the assignment, so reading `error` while
        // replacing it is well defined.
        error = std::string(prefix) + error;
        return false;
    }
    return true;
}

// `previousBelow` is the threshold of the phase before, or 1 for the first. Only "below" is
// required: an absent number leaves the field as BossPhase initialises it, and absent "say" or
// "effects" add nothing.
bool ReadPhase(const data::JsonValue& phase, float previousBelow, BossPhase& out, std::string& error)
{
    if (phase.kind != data::kJsonObject) {
        return Fail(error, "cada fase es un {...}");
    }
    // Unknown keys are refused rather than skipped, so a misspelt optional key gives an error
    // instead of quietly leaving its default in place. A new phase key has to be added to this
    // list as well as read below.
    if (const std::string* key = FirstUnknownKey(phase, {"below", "damage", "armor", "speed", "say", "effects"})) {
        return Fail(error, "'boss.phases." + *key + "' no existe");
    }
    const data::JsonValue* below = phase.Find("below");
    // Both ends are excluded, and the test is written as a negated range so that a NaN, which
    // fails any comparison, is refused too.
    if (below == nullptr || below->kind != data::kJsonNumber || !(below->number > 0.0 && below->number < 1.0)) {
        return Fail(error, "cada fase necesita 'below' entre 0 y 1 (la parte de la vida que la activa)");
    }
    out.below = static_cast<float>(below->number);
    // Compared after narrowing to float, the form BossPhaseForHealth uses. A double just under 1
    // that rounds to 1.0f is caught here for the first phase, as are two thresholds that round to
    // the same float. The strict descent is what lets that function stop at the first phase not
    // reached.
    if (!(out.below < previousBelow)) {
        return Fail(error, "'boss.phases': cada 'below' debe ser menor que el anterior");
    }
    if (!ReadNumber(phase, "damage", 0.1, 10.0, out.damage, error, "fase: ") ||
        !ReadNumber(phase, "armor", 0.1, 10.0, out.armor, error, "fase: ") ||
        !ReadNumber(phase, "speed", 0.2, 4.0, out.speed, error, "fase: ")) {
        return false;
    }
    // A "say" that is not a string is passed over without an error, unlike a number of the wrong
    // type, which ReadNumber refuses.
    if (const data::JsonValue* say = phase.Find("say"); say != nullptr && say->kind == data::kJsonString) {
        if (say->text.size() > kMaxSayBytes) {
            return Fail(error, "'boss.phases.say' es demasiado largo (96 como mucho)");
        }
        out.say = say->text;
    }
    if (const data::JsonValue* effects = phase.Find("effects")) {
        if (!ParseEffectList(*effects, out.effects, error)) {
            return Fail(error, "fase: " + error);
        }
    }
    return true;
}

// A number of the attack table: its key, its range and the field it fills.
struct AttackNumber {
    // The key must also be in the list of known keys in ReadAttack, otherwise a file using it is
    // refused before this table is consulted.
    std::string_view key;
    double min;
    double max;
    // A null here sends the value to a local variable of ReadAttack, which converts it to an
    // integer afterwards.
    float BossAttack::*field;  // null for from and count, read apart
};

// Read from top to bottom, so when several numbers of one attack are out of range, the error names
// the one listed first here, whatever their order in the file. The bounds are inclusive and apply
// only to values present in the file, not to defaults.
const AttackNumber kAttackNumbers[] = {
    {"from", 0, 4, nullptr},
    {"windup", 0, 5, &BossAttack::windup},
    {"damage", 0, 10, &BossAttack::damage},
    {"radius", 1, 40, &BossAttack::radius},
    {"min", 0, 64, &BossAttack::min},
    {"max", 1, 64, &BossAttack::max},
    {"speed", 1, 5, &BossAttack::speed},
    {"stun", 0, 8, &BossAttack::stun},
    {"cooldown", 0, 120, &BossAttack::cooldown},
    {"seconds", 0.2, 8, &BossAttack::seconds},
    {"slowSeconds", 0, 10, &BossAttack::slowSeconds},
    {"chance", 0, 1, &BossAttack::chance},
    {"angle", 5, 180, &BossAttack::angle},
    {"ice", 0, 120, &BossAttack::ice},
    {"height", 2, 40, &BossAttack::height},
    {"push", 0, 45, &BossAttack::push},
    {"delay", 0.3, 5, &BossAttack::delay},
    {"count", 1, 12, nullptr},
    {"escape", 0.01, 0.5, &BossAttack::escape},
    {"pool", 1, 30, &BossAttack::pool},
    {"pull", 0, 20, &BossAttack::pull},
    {"weak", 1, 5, &BossAttack::weak},
    {"burn", 0, 60, &BossAttack::burn},
    {"recover", 0, 5, &BossAttack::recover},
};

// `phaseCount` is the number of phases already accepted for this boss. On failure `out` may be
// partly filled; the caller drops it and adds only attacks that returned true.
bool ReadAttack(const data::JsonValue& attack, std::size_t phaseCount, BossAttack& out, std::string& error)
{
    if (attack.kind != data::kJsonObject) {
        return Fail(error, "cada ataque de 'boss.attacks' es un {...}");
    }
    if (const std::string* key = FirstUnknownKey(
            attack, {"move", "from", "windup", "damage", "radius", "min", "max", "speed", "stun", "cooldown",
                     "seconds", "slowSeconds", "chance", "angle", "ice", "summon", "height", "push", "delay",
                     "count", "escape", "pool", "pull", "weak", "burn", "recover"})) {
        return Fail(error, "'boss.attacks." + *key + "' no existe");
    }
    const data::JsonValue* move = attack.Find("move");
    // Stays null when "move" is missing, is not a string or matches no name exactly, so the three
    // cases share one message that lists the valid moves.
    const BossKindRow* row = nullptr;
    if (move != nullptr && move->kind == data::kJsonString) {
        const auto found = std::find_if(std::begin(kBossKinds), std::end(kBossKinds),
                                        [&](const BossKindRow& entry) { return entry.move == move->text; });
        row = found != std::end(kBossKinds) ? &*found : nullptr;
    }
    if (row == nullptr) {
        return Fail(error, MoveListMessage());
    }
    // The order of these layers matters: the reset gives base values, the kind's defaults go over
    // them, and the file's numbers come last. Applying the kind defaults after the numbers would
    // overwrite what the file asked for.
    out = BossAttack{};
    out.kind = row->kind;
    for (const KindDefault& entry : kKindDefaults) {
        if (entry.kind == row->kind) {
            out.*entry.field = entry.value;
        }
    }
    // Both are held as floats because ReadBossNumber writes floats; they become integers once they
    // have been checked. An absent "from" means 0, and an absent "count" keeps the kind's own.
    float from = 0.0f;
    float count = static_cast<float>(row->count);
    for (const AttackNumber& number : kAttackNumbers) {
        // A row with a null field that is not "from" lands in `count`, so a further integer key
        // needs its own case here.
        float& target = number.field != nullptr ? out.*number.field : number.key == "from" ? from : count;
        // The count is rounded to a whole number, so anything that rounds to 12 or less is in range.
        const double max = number.key == "count" ? kMaxCountBeforeRounding : number.max;
        if (!ReadBossNumber(attack, number.key, number.min, max, target, error)) {
            // Rebuilt from the table row instead of extending the text already in `error`, so that
            // a bad count is reported with the limit 12 and not 12.4999.
            error = "ataque: " + RangeMessage("boss", number.key, number.min, number.max);
            return false;
        }
    }
    // Compared before the fraction is cut off: with two phases, 2 is accepted and 2.5 refused.
    // Zero passes even for a boss without phases.
    if (from > static_cast<float>(phaseCount)) {
        return Fail(error, "'boss.attacks.from': el jefe no tiene tantas fases");
    }
    out.from = static_cast<std::int32_t>(from);
    // Unlike "from", which is truncated (1.5 becomes 1), the count is rounded to nearest with
    // halves going up: 2.5 becomes 3. Its lower bound is tested before rounding, so 0.6 is refused
    // although it would round to 1.
    out.count = static_cast<std::uint32_t>(std::floor(count + 0.5f));
    // Equal values fail as well, since max has to be strictly above min. The test runs on the
    // merged values, so a default can clash with a number from the file.
    const auto failsRangeCheck = [&](const RangeCheck& check) {
        return std::find(check.kinds.begin(), check.kinds.end(), out.kind) != check.kinds.end() &&
               !(out.max > out.min);
    };
    // The charge, pounce and stalk ranges are tested before the summons, the others after.
    for (std::size_t i = 0; i < kRangeChecksBeforeSummons; ++i) {
        if (failsRangeCheck(kRangeChecks[i])) {
            return Fail(error, std::string(kRangeChecks[i].message));
        }
    }
    if (const data::JsonValue* summon = attack.Find("summon")) {
        if (summon->kind != data::kJsonArray || summon->values.size() > kMaxSummons) {
            return Fail(error, "'boss.attacks.summon' debe ser una lista de hasta 4 especies");
        }
        // Ids are kept in file order, duplicates included. Only their form is checked, 1 to 64
        // bytes of text; whether a species with that id exists is not looked up here.
        for (const data::JsonValue& id : summon->values) {
            if (id.kind != data::kJsonString || id.text.empty() || id.text.size() > 64) {
                return Fail(error, "'boss.attacks.summon': cada una, el id de una especie");
            }
            out.summon.push_back(id.text);
        }
    }
    for (std::size_t i = kRangeChecksBeforeSummons; i < std::size(kRangeChecks); ++i) {
        if (failsRangeCheck(kRangeChecks[i])) {
            return Fail(error, std::string(kRangeChecks[i].message));
        }
    }
    // Testing the filled list covers both a missing "summon" and an empty array, which by itself
    // is accepted for other kinds.
    if (out.kind == kMusterKind && out.summon.empty()) {
        return Fail(error, "'boss.attacks': la guardia (muster) necesita 'summon'");
    }
    if (out.kind == kHowlKind && out.summon.empty()) {
        return Fail(error, "'boss.attacks': el aullido de la manada (howl) necesita 'summon'");
    }
    return true;
}

}  // namespace

// An absent key counts as success and leaves `out` as it was, which is how defaults survive:
// callers put the default in `out` beforehand. A present value of another type, null included, is
// an error.
bool ReadBossNumber(const data::JsonValue& object, std::string_view key, double min, double max, float& out,
                    std::string& error)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) {
        return true;
    }
    // The bounds are inclusive and tested on the double, before narrowing. The negated form also
    // turns away NaN.
    if (value->kind != data::kJsonNumber || !(value->number >= min && value->number <= max)) {
        error = RangeMessage("boss", key, min, max);
        return false;
    }
    out = static_cast<float>(value->number);
    return true;
}

// Returns false at the first error, with `error` set and `out` possibly holding the parts read so
// far, so callers should use `out` only after true.
bool ParseBossSection(const data::JsonValue& boss, BossDefinition& out, std::string& error)
{
    // Reset before any check, so nothing from an earlier parse into the same object survives, even
    // when this one fails.
    out = BossDefinition{};
    if (boss.kind != data::kJsonObject) {
        return Fail(error, "'boss' debe ser un objeto {...}");
    }
    if (const std::string* key =
            FirstUnknownKey(boss, {"title", "scale", "radius", "phases", "ravage", "breakRoom", "attacks"})) {
        return Fail(error, "'boss." + *key + "' no existe");
    }
    // As with a phase's "say", a title of another type is ignored, while one that is too long
    // stops the parse.
    if (const data::JsonValue* title = boss.Find("title"); title != nullptr && title->kind == data::kJsonString) {
        if (title->text.size() > kMaxTitleBytes) {
            return Fail(error, "'boss.title' es demasiado largo (64 como mucho)");
        }
        out.title = title->text;
    }
    if (!ReadBossNumber(boss, "scale", 0.5, 6.0, out.scale, error) ||
        !ReadBossNumber(boss, "radius", 8.0, 256.0, out.radius, error)) {
        return false;
    }
    if (const data::JsonValue* phases = boss.Find("phases")) {
        if (phases->kind != data::kJsonArray) {
            return Fail(error, "'boss.phases' debe ser una lista [{...}]");
        }
        if (phases->values.size() > kMaxBossPhases) {
            return Fail(error, "'boss.phases' admite como mucho 4 fases");
        }
        // Starting at 1 makes the first phase obey the same descending rule as the rest.
        // Thresholds 0.7, 0.4, 0.1 pass in turn; 0.4 followed by 0.7 fails at the second.
        float previous = 1.0f;
        for (const data::JsonValue& element : phases->values) {
            BossPhase phase;
            if (!ReadPhase(element, previous, phase, error)) {
                return false;
            }
            // Must be read before the move on the next line hands the phase over to the list.
            previous = phase.below;
            out.phases.push_back(std::move(phase));
        }
    }
    // Only the JSON value true switches a flag on. A missing key, the number 1 or the text "true"
    // all give false without an error.
    const auto literalTrue = [&](std::string_view key) {
        const data::JsonValue* value = boss.Find(key);
        return value != nullptr && value->kind == data::kJsonBool && value->boolean;
    };
    out.ravage = literalTrue("ravage");
    out.breakRoom = literalTrue("breakRoom");
    if (const data::JsonValue* attacks = boss.Find("attacks")) {
        if (attacks->kind != data::kJsonArray || attacks->values.size() > kMaxBossAttacks) {
            return Fail(error, "'boss.attacks' debe ser una lista de hasta 12 ataques [{...}]");
        }
        // Runs after the phase loop because each attack's "from" is checked against the final size
        // of out.phases. List order is kept, and FindBossAttack returns the first of a kind, so
        // when a kind is repeated the earlier entry is the one it finds.
        for (const data::JsonValue& element : attacks->values) {
            BossAttack attack;
            if (!ReadAttack(element, out.phases.size(), attack, error)) {
                return false;
            }
            out.attacks.push_back(std::move(attack));
        }
    }
    // Set last, so a parse that stopped at an error does not reach it.
    out.present = true;
    return true;
}

}  // namespace game
