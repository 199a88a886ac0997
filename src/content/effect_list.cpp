/*
 * Turns the JSON of a combat effects list into checked records, and one record back into a Spanish
 * tooltip sentence. The table kEffectTypes drives the reading: ParseEffect finds a row by name and
 * takes from it which triggers and members the type accepts, while the tooltip uses the table only
 * to confirm that the enum value is known. ParseEffectList checks the list as a whole, then hands
 * its entries one by one to ParseEffect, which stops at the first fault with a Spanish message.
 * Nothing but constant tables is shared between calls.
 */
#include "content/effect_list.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/number_text.h"

namespace {

using game::EffectSpec;
using game::EffectTrigger;
using game::EffectType;

// What the reader demands of one effect type. The range applies only when readsValue is set, which
// is why stun can carry zeros there; needsSeconds makes a duration mandatory, and critRefused
// narrows firesOnStrike to plain hits.
struct EffectRow {
    std::string_view name;
    EffectType type;
    bool firesOnStrike;  // hit, and crit unless critRefused
    bool firesOnHurt;
    bool critRefused;
    bool readsValue;
    double minValue;
    double maxValue;
    bool needsSeconds;
};

// Rows stand in the order of the EffectType enumerators because RowOf uses the enum value as
// index: kSlow is 4 and its row is the fifth. A new type needs its row at the matching position
// and a larger array size, or the lookup by type would return another type's row.
constexpr std::array<EffectRow, 12> kEffectTypes = {{
    {"bleed", EffectType::kBleed, true, false, false, true, 0.01, 5, true},
    {"burn", EffectType::kBurn, true, false, false, true, 0.01, 5, true},
    {"poison", EffectType::kPoison, true, false, false, true, 0.01, 5, true},
    {"stun", EffectType::kStun, true, false, false, false, 0, 0, true},
    {"slow", EffectType::kSlow, true, false, false, true, 0.05, 0.95, true},
    {"knockback", EffectType::kKnockback, true, false, false, true, 0.5, 40, false},
    {"lifesteal", EffectType::kLifesteal, true, false, false, true, 0.01, 1, false},
    {"bonusVs", EffectType::kBonusVs, true, false, true, true, 0.01, 10, false},
    {"armorPierce", EffectType::kArmorPierce, true, false, true, true, 0.01, 1, false},
    {"thorns", EffectType::kThorns, false, true, false, true, 0.1, 100000, false},
    {"guardRanged", EffectType::kGuardRanged, false, true, false, true, 0.01, 0.8, false},
    {"spell", EffectType::kSpell, true, false, false, true, 0, 1000000, false},
}};

// The members an entry may have, whatever its type. A name outside this list refuses the entry,
// while a listed one that the type has no use for, such as a tag on stun, passes unread.
constexpr std::array<std::string_view, 7> kEffectMembers = {"on", "type", "chance", "value", "seconds", "tag", "spell"};

constexpr double kMaxEffectSeconds = 60.0;
constexpr std::size_t kMaxTagBytes = 32;

const EffectRow* FindEffectType(std::string_view name)
{
    for (const EffectRow& row : kEffectTypes) {
        if (row.name.size() == name.size() && row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// Lookup by position instead of by name. The bound check gives null for an enum value past the
// table, which DescribeEffects answers with an empty sentence.
const EffectRow* RowOf(EffectType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kEffectTypes.size() ? &kEffectTypes[index] : nullptr;
}

bool IsEffectMember(std::string_view name)
{
    return std::find(kEffectMembers.begin(), kEffectMembers.end(), name) != kEffectMembers.end();
}

// A string member, or the empty text for any other value.
std::string_view StringMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && member->kind == data::kJsonString ? std::string_view(member->text) : std::string_view();
}

bool IsValidTag(std::string_view tag)
{
    if (tag.empty() || tag.size() > kMaxTagBytes) {
        return false;
    }
    return std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// Reads one entry; false with the message at its first fault.
bool ParseEffect(const data::JsonValue& element, EffectSpec& effect, std::string& message)
{
    if (element.kind != data::kJsonObject) {
        message = "cada efecto es un {...}";
        return false;
    }
    // Unknown members are refused before anything is read, so a misspelt 'chanse' is reported
    // instead of quietly leaving the default chance.
    for (const std::string& key : element.keys) {
        if (!IsEffectMember(key)) {
            message = "'effects." + key + "' no existe";
            return false;
        }
    }

    const std::string_view typeName = StringMember(element, "type");
    const EffectRow* row = FindEffectType(typeName);
    if (row == nullptr) {
        message = "el efecto '";
        message += typeName;
        message += "' no existe (bleed, burn, poison, stun, slow, knockback, lifesteal, bonusVs, armorPierce, thorns, "
                   "guardRanged, spell)";
        return false;
    }
    effect.type = row->type;

    const data::JsonValue* on = element.Find("on");
    if (on != nullptr && on->kind == data::kJsonString) {
        if (on->text == "hit") {
            effect.on = EffectTrigger::kHit;
        } else if (on->text == "crit") {
            effect.on = EffectTrigger::kCrit;
        } else if (on->text == "hurt") {
            effect.on = EffectTrigger::kHurt;
        } else {
            message = "'on' debe ser hit, crit o hurt";
            return false;
        }
        // Hit and crit both count as striking. Thorns with 'hit' is refused because its row has
        // only firesOnHurt, and burn with 'hurt' for the opposite reason.
        const bool matchesSide = effect.on == EffectTrigger::kHurt ? row->firesOnHurt : row->firesOnStrike;
        if (!matchesSide) {
            message = "el efecto '";
            message += row->name;
            message += "' no se dispara con '" + on->text + "'";
            return false;
        }
    } else {
        // An 'on' that is no string lands here too. thorns and guardRanged default to being
        // struck, the other types to a plain hit.
        effect.on = row->firesOnHurt ? EffectTrigger::kHurt : EffectTrigger::kHit;
    }
    if (effect.on == EffectTrigger::kCrit && row->critRefused) {
        message = "'";
        message += row->name;
        message += "' sólo va con 'on': 'hit'";
        return false;
    }

    if (const data::JsonValue* chance = element.Find("chance"); chance != nullptr && chance->kind == data::kJsonNumber) {
        // The negated test also refuses NaN, which a check for "at most 0 or above 1" would let
        // through. A 'chance' that is no number is ignored and leaves 1.
        if (!(chance->number > 0.0 && chance->number <= 1.0)) {
            message = "'chance' debe estar entre 0 y 1";
            return false;
        }
        effect.chance = static_cast<float>(chance->number);
    }

    // Required once the type reads it: there is no default strength. For stun the whole block is
    // skipped and value stays 0.
    if (row->readsValue) {
        const data::JsonValue* value = element.Find("value");
        if (value == nullptr || !IsNumberWithin(*value, row->minValue, row->maxValue)) {
            message = "'value' de '";
            message += row->name;
            message += "' debe estar entre " + FormatGeneral(row->minValue) + " y " + FormatGeneral(row->maxValue);
            return false;
        }
        effect.value = static_cast<float>(value->number);
    }

    if (row->needsSeconds) {
        const data::JsonValue* seconds = element.Find("seconds");
        if (seconds == nullptr || seconds->kind != data::kJsonNumber ||
            !(seconds->number > 0.0 && seconds->number <= kMaxEffectSeconds)) {
            message = "'";
            message += row->name;
            message += "' necesita 'seconds' entre 0 y 60";
            return false;
        }
        effect.seconds = static_cast<float>(seconds->number);
    }

    if (row->type == EffectType::kBonusVs) {
        const std::string_view tag = StringMember(element, "tag");
        if (!IsValidTag(tag)) {
            message = "'bonusVs' necesita 'tag' (minúsculas, p. ej. \"undead\")";
            return false;
        }
        effect.tag.assign(tag);
    }

    if (row->type == EffectType::kSpell) {
        effect.spell = game::ParseSpellId(StringMember(element, "spell"));
        if (effect.spell == game::SpellId::kNone) {
            message = "'spell' necesita 'spell' con un hechizo del juego (p. ej. \"star_fall\")";
            return false;
        }
    }
    return true;
}

std::string_view TriggerWord(EffectTrigger on)
{
    switch (on) {
    case EffectTrigger::kHit:
        return "Al golpear";
    case EffectTrigger::kCrit:
        return "Con crítico";
    case EffectTrigger::kHurt:
        return "Al recibir";
    }
    return "";
}

// The creature tags the tooltip names in Spanish; any other shows as written.
std::string_view TagName(std::string_view tag)
{
    if (tag == "undead") return "no muertos";
    if (tag == "beast") return "bestias";
    if (tag == "demon") return "demonios";
    return tag;
}

// "%.0f" of a float value, promoted as printf promotes it.
std::string Whole(float value)
{
    return FormatWhole(static_cast<double>(value));
}

std::string General(float value)
{
    return FormatGeneral(static_cast<double>(value));
}

}  // namespace

bool ParseEffectList(const data::JsonValue& effects, game::EffectList& list, std::string& message)
{
    // Emptied before the checks, so a value of the wrong shape leaves no entries of an earlier
    // call behind.
    list.clear();
    if (effects.kind != data::kJsonArray) {
        message = "'effects' debe ser una lista [{...}]";
        return false;
    }
    // The count is checked before reading, so nine entries give an empty list and not the first
    // eight.
    if (effects.values.size() > game::kMaxEffects) {
        message = "'effects' admite como mucho 8 efectos";
        return false;
    }
    for (const data::JsonValue& element : effects.values) {
        // A fresh record for each entry keeps absent members at their defaults instead of
        // inheriting from the entry before; a faulty entry is not appended.
        EffectSpec effect;
        if (!ParseEffect(element, effect, message)) {
            return false;
        }
        list.push_back(std::move(effect));
    }
    return true;
}

// Builds a lead from trigger and chance, then lets the type pick the rest. A lifesteal of value
// 0.1 and chance 0.25 on hit gives "Al golpear: 25 % de cura el 10 % del daño"; with chance 1 the
// "25 % de " part is dropped.
std::string DescribeEffects(const game::EffectSpec& effect)
{
    const EffectRow* row = RowOf(effect.type);
    if (row == nullptr) {
        return std::string();
    }
    // "<trigger>: <chance>" leads every sentence but bonusVs, armorPierce and guardRanged.
    std::string lead(TriggerWord(effect.on));
    lead += ": ";
    if (effect.chance < 1.0f) {
        lead += Whole(effect.chance * 100.0f) + " % de ";
    }
    // Most types store a fraction and show it as a percentage; thorns and spell print value
    // itself, as their numbers are amounts of damage.
    const float percent = effect.value * 100.0f;
    std::string sentence;
    switch (effect.type) {
    case EffectType::kBleed:
        sentence = lead + "sangrado (" + Whole(percent) + " %/s, " + General(effect.seconds) + " s)";
        break;
    case EffectType::kBurn:
        sentence = lead + "quemadura (" + Whole(percent) + " %/s, " + General(effect.seconds) + " s)";
        break;
    case EffectType::kPoison:
        sentence = lead + "veneno (" + Whole(percent) + " %/s, " + General(effect.seconds) + " s)";
        break;
    case EffectType::kStun:
        sentence = lead + "aturdir " + General(effect.seconds) + " s";
        break;
    case EffectType::kSlow:
        // Shown as the complement: a value of 0.3 reads as slowed by 70 %, so a smaller value
        // means a stronger slow.
        sentence = lead + "ralentiza un " + Whole(100.0f - percent) + " % " + General(effect.seconds) + " s";
        break;
    case EffectType::kKnockback:
        sentence = lead + "empuja lejos";
        break;
    case EffectType::kLifesteal:
        sentence = lead + "cura el " + Whole(percent) + " % del daño";
        break;
    case EffectType::kBonusVs:
        sentence = "+" + Whole(percent) + " % de daño a ";
        sentence += TagName(effect.tag);
        break;
    case EffectType::kArmorPierce:
        sentence = "Ignora el " + Whole(percent) + " % de la armadura";
        break;
    case EffectType::kThorns:
        sentence = lead + "devuelve " + Whole(effect.value) + " de daño";
        break;
    case EffectType::kGuardRanged:
        sentence = "-" + Whole(percent) + " % de daño a distancia";
        break;
    case EffectType::kSpell:
        sentence = lead + "lanzar ";
        sentence += game::SpellDisplayName(effect.spell);
        sentence += " (" + Whole(effect.value) + " de daño)";
        break;
    }
    if (sentence.size() > game::kMaxEffectSentenceBytes) {
        sentence.resize(game::kMaxEffectSentenceBytes);
    }
    return sentence;
}

// Adds the guards up and caps only the total: 0.5 and 0.2 give 0.7, 0.5 and 0.5 give 0.8. An empty
// list gives 0. The chance of an entry plays no part in the sum.
float RangedGuardFraction(const game::EffectList& list)
{
    float sum = 0.0f;
    for (const EffectSpec& effect : list) {
        if (effect.type == EffectType::kGuardRanged) {
            sum += effect.value;
        }
    }
    return std::min(game::kMaxRangedGuard, sum);
}
