/*
 * Turns an item's numbers into finished Spanish text lines, pushed in display order onto a vector
 * of strings. Row tables pair a stat with its form and word; AppendSignedLines walks them, and
 * AppendStatLines places the stats that need a sentence of their own between the two tables.
 * DescribeItemStats passes the upgrade factors, while DescribeStats (set bonuses and food) and
 * AffixTooltipLines pass factors of 1. The only state that outlives a call is the use-key label,
 * which SetUseKeyLabel writes and the block and eating lines read.
 */
#include "rules/item_tooltips.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "content/effect_list.h"
#include "rules/equipment_upgrades.h"
#include "rules/rarity_rolls.h"
#include "rules/rarity_rules.h"

namespace game {

namespace {

// Counts bytes, not letters: accented letters take two in UTF-8, and the terminator takes one, so
// a line holds at most 95 bytes of text.
constexpr std::size_t kTooltipLineBytes = 96;
constexpr const char* kSubLineIndent = "  ";

// The one label the session keeps up to date; read only on the main thread. Process-wide, as
// every tooltip of the run reads it.
std::string& UseKeyLabelStore()
{
    // Built on the first call and kept for the rest of the run, so references to it stay valid
    // between frames.
    static std::string label;
    return label;
}

// printf-style, so each argument must match its conversion: floats arrive as double, strings must
// be passed as C strings, and a literal percent sign is written %%.
std::string FormatLine(const char* format, ...)
{
    char buffer[kTooltipLineBytes];
    va_list arguments;
    va_start(arguments, format);
    // Text longer than the buffer is cut and still terminated; nothing is written past the end.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

enum class LineForm : std::uint8_t {
    kPooled,   // "%+.1f <word>", a positive value times the power factor
    kPercent,  // "%+.1f % <word>", a positive value times the level factor, in percent
};

// One table row; the word goes after the number as it stands, so it carries no sign or unit of its
// own.
struct SignedStatLine {
    StatId stat;
    LineForm form;
    const char* word;
};

// The row order is the order on screen. A stat missing from both tables shows only if
// AppendStatLines or DescribeItemStats handles it by name.
constexpr SignedStatLine kLeadingLines[] = {
    {StatId::kArmor, LineForm::kPooled, "armadura"},
    {StatId::kHealth, LineForm::kPooled, "vida"},
    {StatId::kRegen, LineForm::kPooled, "vida por segundo"},
    {StatId::kMana, LineForm::kPooled, "maná"},
    {StatId::kManaRegen, LineForm::kPooled, "maná por segundo"},
    {StatId::kStamina, LineForm::kPooled, "estamina"},
    {StatId::kDamage, LineForm::kPercent, "daño"},
    {StatId::kAttackSpeed, LineForm::kPercent, "velocidad de ataque"},
    {StatId::kMoveSpeed, LineForm::kPercent, "velocidad"},
    {StatId::kCritChance, LineForm::kPercent, "probabilidad de crítico"},
    {StatId::kCritDamage, LineForm::kPercent, "daño crítico"},
    {StatId::kDodge, LineForm::kPercent, "esquiva"},
    {StatId::kMineSpeed, LineForm::kPercent, "velocidad de minado"},
    {StatId::kStaminaRegen, LineForm::kPercent, "recuperación de estamina"},
    {StatId::kSwimSpeed, LineForm::kPercent, "velocidad de nado"},
};

// Kept apart from the leading rows because these lines come after the light, water, spell, magnet
// and flight lines.
constexpr SignedStatLine kResistLines[] = {
    {StatId::kResistFire, LineForm::kPercent, "resistencia al fuego"},
    {StatId::kResistIce, LineForm::kPercent, "resistencia al hielo"},
    {StatId::kResistLightning, LineForm::kPercent, "resistencia al rayo"},
    {StatId::kResistPoison, LineForm::kPercent, "resistencia al veneno"},
    {StatId::kResistShadow, LineForm::kPercent, "resistencia a la sombra"},
    {StatId::kResistHoly, LineForm::kPercent, "resistencia a lo sagrado"},
};

// A NaN counts as not 0, so a broken value shows rather than hides.
void AppendSignedLines(const StatBlock& stats, const SignedStatLine* rows, std::size_t count, float power,
                       float levelFactor, TooltipLines& lines)
{
    for (std::size_t i = 0; i < count; ++i) {
        const float v = stats[rows[i].stat];
        if (v == 0.0f) {
            continue;
        }
        // Upgrades enlarge bonuses but not penalties: with a power of 1.5, armour 10 gives "+15.0
        // armadura" while -10 stays "-10.0 armadura".
        if (rows[i].form == LineForm::kPooled) {
            lines.push_back(FormatLine("%+.1f %s", v > 0.0f ? v * power : v, rows[i].word));
        } else {
            // Percent stats are stored as fractions: 0.05 with a level factor of 1.2 gives "+6.0 %
            // daño", and -0.05 gives "-5.0 %".
            lines.push_back(FormatLine("%+.1f %% %s", (v > 0.0f ? v * levelFactor : v) * 100.0f, rows[i].word));
        }
    }
}

// The two lists must be different vectors, since appending to the one being walked could
// invalidate the loop.
void AppendSubLines(const TooltipLines& from, TooltipLines& to)
{
    for (const std::string& line : from) {
        to.push_back(kSubLineIndent + line);
    }
}

void AppendEffectLines(const EffectList& effects, const char* indent, TooltipLines& lines)
{
    for (const EffectSpec& effect : effects) {
        lines.push_back(indent + DescribeEffects(effect));
    }
}

}  // namespace

// Appends without clearing, so callers can put their own lines before and after. Block and glide
// stats are not printed here; DescribeItemStats adds them, and they stay silent in set, food and
// affix lines.
void AppendStatLines(const StatBlock& stats, float power, float levelFactor, TooltipLines& lines)
{
    AppendSignedLines(stats, kLeadingLines, std::size(kLeadingLines), power, levelFactor, lines);
    // This and the other sentence lines below test for above 0, so a negative or NaN value gives
    // no line; the spell cost is the exception. They also print the stat without either upgrade
    // factor.
    if (stats[StatId::kLight] > 0.0f) {
        lines.push_back(FormatLine("Da luz propia (radio %.0f)", stats[StatId::kLight]));
    }
    if (stats[StatId::kWaterVision] > 0.0f) {
        lines.push_back(FormatLine("Ves %.0f m más bajo el agua", stats[StatId::kWaterVision]));
    }
    const bool breathes = stats[StatId::kWaterBreathing] > 0.0f;
    if (breathes) {
        lines.push_back("Respira bajo el agua");
    }
    // Extra air means nothing to a wearer who already breathes under water, so that line is left
    // out.
    if (!breathes && stats[StatId::kAirTime] > 0.0f) {
        lines.push_back(FormatLine("+%.0f s de aire bajo el agua", stats[StatId::kAirTime]));
    }
    const float spellCost = stats[StatId::kSpellCost];
    // A positive value is a saving, hence the printed minus: 0.1 with a level factor of 1.5 reads
    // "-15.0 %". A value of -0.1 reads "+10.0 %".
    if (spellCost > 0.0f) {
        lines.push_back(FormatLine("-%.1f %% coste de hechizos", spellCost * levelFactor * 100.0f));
    } else if (spellCost != 0.0f) {
        // A negative cost saving (an affix with a negative minimum) makes spells dearer; shown unscaled.
        lines.push_back(FormatLine("+%.1f %% coste de hechizos", -spellCost * 100.0f));
    }
    if (stats[StatId::kMagnet] > 0.0f) {
        lines.push_back(FormatLine("Atrae el botín desde %.0f bloques", stats[StatId::kMagnet]));
    }
    if (stats[StatId::kFly] > 0.0f) {
        lines.push_back("Vuela: mantén Saltar en el aire (gasta estamina)");
    }
    AppendSignedLines(stats, kResistLines, std::size(kResistLines), power, levelFactor, lines);
}

// Both factors are 1, so the stats read exactly as stored; an item's upgrade level does not reach
// the set bonus or food lines built from this.
TooltipLines DescribeStats(const StatBlock& stats)
{
    TooltipLines lines;
    AppendStatLines(stats, 1.0f, 1.0f, lines);
    return lines;
}

// Builds one line at most for each filled affix position, in position order. Two affixes on the
// same stat stay two lines instead of being summed.
TooltipLines AffixTooltipLines(const RarityRules& rules, const ItemDefinition& item, const ItemStack& stack)
{
    TooltipLines lines;
    for (std::uint32_t slot = 0; slot < kAffixPositions; ++slot) {
        const std::uint8_t index = stack.affixes[slot];
        StatId stat{};
        // Stored indices start at 1, with 0 for no affix; index 3 reads rules.affixes[2]. An index
        // past the loaded list, or an affix whose stat has no slot, is passed over, and the size
        // check must come before the lookup.
        if (index == 0 || index > rules.affixes.size() || !AffixStatSlot(rules.affixes[index - 1u].stat, stat)) {
            continue;
        }
        // A block of zeros, blockMove included, so only the affix's own stat can give a line.
        StatBlock single;
        single.values.fill(0.0f);
        single[stat] = AffixValue(rules, item, stack, slot);
        AppendStatLines(single, 1.0f, 1.0f, lines);
    }
    return lines;
}

void SetUseKeyLabel(std::string_view label)
{
    std::string& stored = UseKeyLabelStore();
    // The session calls this each frame, so the text is rewritten only when it differs.
    if (stored != label) {
        stored.assign(label);
    }
}

const std::string& UseKeyLabel()
{
    return UseKeyLabelStore();
}

}  // namespace game

using namespace game;

// Builds the lines in a fixed order: upgrade, weapon damage, stats, gliding, block, effects, set.
// Everything is computed from copies; the item and the stack are left untouched.
TooltipLines DescribeItemStats(const ItemDefinition& item, std::uint8_t level, const std::vector<EquipmentSet>* sets,
                               const RarityRules* rules, const ItemStack* stack)
{
    TooltipLines lines;
    StatBlock stats = item.equipStats;
    // Both are needed to work out rarity; with either one null the plain stats of the definition
    // are shown.
    if (rules != nullptr && stack != nullptr) {
        // The rarity bonus shows here; the affixes get lines of their own.
        ItemStack withoutAffixes = *stack;
        withoutAffixes.affixes.fill(0);
        stats = RarityAdjustedStats(*rules, item, withoutAffixes);
    }
    const float power = UpgradePower(level);
    const float levelFactor = UpgradeLevelFactor(level);
    if (level != 0) {
        lines.push_back(FormatLine("Mejora: +%u (x%.2f poder)", static_cast<unsigned>(level), power));
    }
    if (item.weaponKind != WeaponKind::kNone && item.damage > 0.0f) {
        // Weapon damage lies outside the stat block, so rarity has to be applied here as well: 20
        // damage with rarity 1.5 and power 1.2 reads "Daño 36".
        const float rarity = rules != nullptr && stack != nullptr ? RarityFactor(*rules, *stack) : 1.0f;
        lines.push_back(FormatLine("Daño %.0f", item.damage * rarity * power));
    }
    AppendStatLines(stats, power, levelFactor, lines);
    // The fall speed is shown as stored, but each upgrade level adds 2 % to the speed factor: 1.5
    // at level 5 reads "x1.65".
    if (stats[StatId::kGlideFall] > 0.0f) {
        lines.push_back(FormatLine("Planea (cae %g b/s, vel. x%.2f)", stats[StatId::kGlideFall],
                                   (1.0f + 0.02f * level) * stats[StatId::kGlideSpeed]));
    }
    // The glider's figures come from the definition itself, so neither rarity nor upgrade level
    // changes them.
    if (item.hasHangGlider) {
        lines.push_back("Ala delta: Saltar en el aire la abre y la cierra");
        lines.push_back(FormatLine("Planea %g:1 a %.0f b/s; en picado, hasta %.0f", item.gliderRatio, item.gliderSpeed,
                                   item.gliderMaxSpeed));
        lines.push_back("Mira abajo para picar y arriba para remontar");
        if (item.gliderStamina > 0.0f) {
            lines.push_back(FormatLine("Gasta %g de estamina por segundo", item.gliderStamina));
        }
    }
    // The blocked share is a fraction, 0.5 reading as 50 %, and is not scaled by the upgrade
    // factors.
    if (stats[StatId::kBlock] > 0.0f) {
        const float percent = stats[StatId::kBlock] * 100.0f;
        const std::string& label = UseKeyLabel();
        lines.push_back(label.empty() ? FormatLine("Clic der.: para el %.0f %% del daño de frente", percent)
                                      : FormatLine("%s: para el %.0f %% del daño de frente", label.c_str(), percent));
    }
    AppendEffectLines(item.effects, "", lines);
    if (sets != nullptr && !item.setId.empty()) {
        // There is no early exit, so each entry with a matching id gets its heading, bonus and
        // effects.
        for (const EquipmentSet& set : *sets) {
            if (set.id != item.setId) {
                continue;
            }
            lines.push_back(FormatLine("Conjunto: %s (%u piezas)", set.name.c_str(), static_cast<unsigned>(set.pieces)));
            AppendSubLines(DescribeStats(set.bonus), lines);
            AppendEffectLines(set.effects, kSubLineIndent, lines);
        }
    }
    return lines;
}

// Instant restores come first, then timed effects, then the permanent bonus, and the key hint
// closes the list even when the food does nothing else.
TooltipLines DescribeFoodEffects(const ItemDefinition& item)
{
    TooltipLines lines;
    if (!item.isFood) {
        return lines;
    }
    const std::pair<const char*, float> restores[] = {{"Cura", item.heal}, {"Maná", item.mana}, {"Estamina", item.stamina}};
    for (const auto& [word, amount] : restores) {
        if (amount > 0.0f) {
            lines.push_back(FormatLine("%s %.0f", word, amount));
        }
    }
    // Without a duration the timed stats and effects are left out altogether. From 60 seconds on
    // the time is given in rounded minutes: 90 seconds reads "2 min", 45 seconds stays "45 s".
    if (item.seconds > 0.0f) {
        const float minutes = item.seconds / 60.0f;
        lines.push_back(minutes >= 1.0f ? FormatLine("Durante %.0f min:", minutes)
                                        : FormatLine("Durante %.0f s:", item.seconds));
        AppendSubLines(DescribeStats(item.foodStats), lines);
        AppendEffectLines(item.foodEffects, kSubLineIndent, lines);
    }
    if (item.hasPermanent) {
        lines.push_back("Para siempre, la primera vez:");
        AppendSubLines(DescribeStats(item.permanentStats), lines);
    }
    const std::string& label = UseKeyLabel();
    lines.push_back(label.empty() ? std::string("Clic derecho: comer") : label + ": comer");
    return lines;
}

// The table order is the numbering of worn positions, so names must not be reordered. Positions 5
// and 6 are both rings and share a name; 7 gives "Alas".
std::string_view EquipSlotName(std::uint8_t position)
{
    constexpr std::array<std::string_view, 11> kNames = {"Casco", "Pechera", "Piernas", "Botas",   "Amuleto", "Anillo",
                                                         "Anillo", "Alas",   "Escudo",  "Mochila", "Bolsa"};
    return position < kNames.size() ? kNames[position] : std::string_view();
}
