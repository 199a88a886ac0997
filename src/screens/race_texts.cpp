/*
 * Supplies the Spanish texts that describe races and their looks. A fixed table, searched by id,
 * answers for the built-in races; for other ids the functions fall back on the id or on the
 * species' own name and description. The bonus line is different: with a rule table it is built
 * from the race's actual numbers, and the fixed wording serves only when no rules are given.
 */
#include "screens/race_texts.h"

#include <array>
#include <cmath>

#include "models/definitions/creature_species.h"
#include "rules/race_traits.h"

namespace screens {
namespace {

// A multiplier closer to 1 than this counts as unchanged and gets no piece, which absorbs float
// error.
constexpr float kNeutralTolerance = 0.001f;
constexpr char kPieceSeparator[] = " · ";
constexpr char kBalancedLine[] = "Equilibrado: sin modificadores";
constexpr char kOriginalLook[] = "aspecto original";

// Each row holds id, name, description and bonus text, in that order. The array size is written
// out, so it must change with the rows: one row too many does not compile, and one too few leaves
// a blank entry at the end.
constexpr std::array<BuiltinRaceText, 10> kBuiltinRaceTexts{{
    {"human", "Humano", "Colono de la pólvora: proporciones clásicas y gran adaptabilidad.",
     "+15% Exp ganada · +20% Recarga a distancia"},
    {"elf", "Elfo Silvano", "Esbelto y silencioso guardián de los bosques ancestrales.",
     "+15% Velocidad · +20% Salto · Sigilo forestal"},
    {"dwarf", "Enano Profundo", "Robusto minero y forjador legendario de gemas y metales.",
     "+20% Salud máx · +15% Armadura · Maestro artesano"},
    {"orc", "Orco de Guerra", "Coloso imponente curtido en mil batallas territoriales.",
     "+25% Daño físico · +10% Salud · Furia marcial"},
    {"undead", "No-muerto Arcano", "Renacido espectral imbuido con la esencia de las sombras.",
     "+30% Resistencia sombra · Inmune al ahogo"},
    {"frogman", "Hombre Rana", "Ágil anfibio fluvial con reflejos sobrehumanos y salto.",
     "+50% Velocidad en agua · Salto acrobático"},
    {"avian", "Aviano Alado", "Criatura plumífera grácil dotada de visión panorámica.",
     "+35% Salto alto y caída lenta · Gran visión"},
    {"sylva", "Sylva del Bosque", "Espíritu vegetal viviente en armonía con la flora y el sol.",
     "+20% Regeneración en biomas verdes · Magia natural"},
    {"goblin", "Goblin Astuto", "Pequeño, rápido y con un olfato sobrenatural para el botín.",
     "+20% Velocidad · Mayor probabilidad de botín"},
    {"golem", "Gólem Rúnico", "Guardián de piedra y núcleo cristalino impenetrable.",
     "+40% Armadura · Gran resistencia al daño"},
}};

// The separator goes in only ahead of a second or later piece, so a line never starts or ends with
// it.
void AppendPiece(std::string& line, std::string_view piece)
{
    if (!line.empty())
        line += kPieceSeparator;
    line += piece;
}

}  // namespace

// Compares ids exactly, upper and lower case included. The pointer leads into the constant table,
// so it stays valid and the caller must not free it; an unknown id gives null.
const BuiltinRaceText* FindBuiltinRaceText(std::string_view raceId)
{
    for (const BuiltinRaceText& row : kBuiltinRaceTexts) {
        if (row.id == raceId)
            return &row;
    }
    return nullptr;
}

std::string RaceListName(std::string_view raceId)
{
    const BuiltinRaceText* row = FindBuiltinRaceText(raceId);
    // An id outside the table is shown as it is, since no species is at hand here to give a name.
    return std::string(row != nullptr ? row->name : raceId);
}

std::string RaceFormName(const game::CreatureSpecies& race)
{
    const BuiltinRaceText* row = FindBuiltinRaceText(race.id);
    // The table's name takes precedence over the one stored in the species.
    return row != nullptr ? std::string(row->name) : race.name;
}

std::string RaceDescription(const game::CreatureSpecies& race)
{
    const BuiltinRaceText* row = FindBuiltinRaceText(race.id);
    return row != nullptr ? std::string(row->description) : race.description;
}

void AppendModifierPercent(std::string& line, std::string_view word, float multiplier)
{
    if (std::fabs(multiplier - 1.0f) < kNeutralTolerance)
        return;
    // Rounded in double: 1.125f holds 12.5 exactly and must give 13.
    const long percent = std::lround((static_cast<double>(multiplier) - 1.0) * 100.0);
    // A negative number brings its own minus sign, so only the plus is added: 1.15 gives "+15%"
    // and 0.9 gives "-10%".
    std::string piece = percent > 0 ? "+" : "";
    piece += std::to_string(percent);
    piece += "% ";
    piece += word;
    AppendPiece(line, piece);
}

std::string BuildRaceBonusLine(const game::RaceTable* raceRules, std::string_view raceId,
                               std::string_view fallbackText)
{
    // Without rules there are no numbers to show, so the caller's text is returned unchanged.
    if (raceRules == nullptr)
        return std::string(fallbackText);
    const game::RaceTraits& race = *game::FindRace(*raceRules, raceId);
    std::string line;
    AppendModifierPercent(line, "vida", race.health);
    AppendModifierPercent(line, "daño", race.damage);
    AppendModifierPercent(line, "armadura", race.armor);
    AppendModifierPercent(line, "regeneración", race.regen);
    AppendModifierPercent(line, "velocidad", race.speed);
    // Traits follow the multipliers in slot order. Any value above zero adds the trait's name; its
    // strength is not shown.
    for (std::uint8_t slot = 0; slot < game::kRaceTraitCount; ++slot) {
        if (race.traits[slot] > 0.0f)
            AppendPiece(line, game::TraitDisplayName(slot));
    }
    // Nothing was appended, so each multiplier is neutral and no trait is active.
    return line.empty() ? std::string(kBalancedLine) : line;
}

std::string RaceBonusText(const game::RaceTable* raceRules, std::string_view raceId)
{
    const BuiltinRaceText* row = FindBuiltinRaceText(raceId);
    // The table's bonus text goes along only as the fallback. An id outside the table, without
    // rules, gives an empty text.
    return BuildRaceBonusLine(raceRules, raceId, row != nullptr ? row->bonus : std::string_view());
}

// Names just the first option that differs from choice 0. Entry i of choices is an index into the
// names of option i: choices of 0, 2, 1 give the second option with its name number 2, and the
// third goes unmentioned.
std::string AppearanceLabel(const game::CreatureSpecies* race, const std::vector<std::uint8_t>& choices)
{
    if (race != nullptr) {
        // The two lists may differ in length, so the loop stops at the shorter one.
        for (std::size_t i = 0; i < choices.size() && i < race->appearance.size(); ++i) {
            const game::AppearanceOption& option = race->appearance[i];
            // A choice beyond the option's names is passed over like a 0, and the search goes on.
            if (choices[i] != 0 && choices[i] < option.choiceNames.size())
                return option.name + ": " + option.choiceNames[choices[i]];
        }
    }
    return kOriginalLook;
}

bool IsBlankText(std::string_view text)
{
    // An empty text counts as blank too, because the search finds nothing in it.
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

}  // namespace screens
