/*
 * Holds the table of editable rows for each kind of element and turns the right one into the sheet
 * the editor shows. The tables are compile-time arrays of RowSpec, written as a base row plus
 * chained modifiers; ElementFieldSheet picks by kind and AppendRows copies the specs into FieldRow
 * objects that own their column lists. Only an item's sheet depends on the document, through the
 * sections it has. The range each row carries is what IsWithinRange tests and what OutOfRangeText
 * puts into words, so the check and the message use the same bounds.
 */
#include "mods/editor/field_sheets.h"

#include <array>
#include <charconv>
#include <span>

#include "mods/check/check_findings.h"
#include "mods/editor/loader_ranges.h"

namespace mods {
namespace {

// Each value is a separate bit, so a row can combine several with | in one Flags call. AppendRows
// unpacks them into the bools of FieldRow; a new flag needs a free bit here and a line there.
enum RowFlag : std::uint8_t {
    kEnglish = 1,
    kRequired = 2,
    kAllowNone = 4,
    kAllBiomes = 8,
    kModelName = 16,
};

// One row of a sheet's table, built as Row(...) followed by what the row has beyond its kind,
// key and labels. A RowList row names its columns and its add entry.
struct RowSpec {
    FieldKind kind = FieldKind::Heading;
    const char* key = "";
    const char* labelEs = "";
    const char* labelEn = "";
    PickListId list{};
    const char* hintEs = "";
    const char* hintEn = "";
    std::uint8_t flags = 0;
    ValueRange range;
    // A view, not a copy: the columns must be a constant with static storage, as the k...Columns
    // arrays are. A vector here would keep the tables from being constexpr, since its heap memory
    // cannot outlive constant evaluation.
    std::span<const SubFieldRow> subRows;
    const char* addEs = "";
    const char* addEn = "";

    // Like the other modifiers, returns a changed copy and leaves the original alone. That lets
    // calls be chained in a constant initializer, and lets a shared row be extended without
    // affecting its other uses.
    constexpr RowSpec Hint(const char* es, const char* en) const
    {
        RowSpec row = *this;
        row.hintEs = es;
        row.hintEn = en;
        return row;
    }
    constexpr RowSpec From(PickListId pickList) const
    {
        RowSpec row = *this;
        row.list = pickList;
        return row;
    }
    // Replaces the whole set instead of adding to it, so of two chained calls only the last one
    // counts. Pass combined flags in a single call.
    constexpr RowSpec Flags(std::uint8_t rowFlags) const
    {
        RowSpec row = *this;
        row.flags = rowFlags;
        return row;
    }
    constexpr RowSpec Within(ValueRange valueRange) const
    {
        RowSpec row = *this;
        row.range = valueRange;
        return row;
    }
    // Sets the columns together with the text of the add entry in both languages, since a row list
    // needs both.
    constexpr RowSpec Columns(std::span<const SubFieldRow> columns, const char* es, const char* en) const
    {
        RowSpec row = *this;
        row.subRows = columns;
        row.addEs = es;
        row.addEn = en;
        return row;
    }
};

// The starting point of each spec. What is not passed keeps its default: no hint, no flags, no
// columns and a range that accepts any number.
constexpr RowSpec Row(FieldKind kind, const char* key, const char* labelEs, const char* labelEn)
{
    RowSpec row;
    row.kind = kind;
    row.key = key;
    row.labelEs = labelEs;
    row.labelEn = labelEn;
    return row;
}

// The key stays empty because a title has no value in the document.
constexpr RowSpec Heading(const char* titleEs, const char* titleEn)
{
    return Row(FieldKind::Heading, "", titleEs, titleEn);
}

// The text travels in the label fields, which is where the sheet view reads a note from.
constexpr RowSpec Note(const char* textEs, const char* textEn)
{
    return Row(FieldKind::Note, "", textEs, textEn);
}

// The default and the range are both in stored form, so for a Percent column 1 means 100 %. The
// list keeps its default here; PickColumn is the one that sets it.
constexpr SubFieldRow Column(const char* labelEs, const char* labelEn, const char* key, FieldKind kind,
                             double defaultValue, ValueRange range)
{
    SubFieldRow column;
    column.labelEs = labelEs;
    column.labelEn = labelEn;
    column.key = key;
    column.kind = kind;
    column.defaultValue = defaultValue;
    column.range = range;
    return column;
}

// A Pick column: a new row takes the first choice of its list, so its default stays 0.
constexpr SubFieldRow PickColumn(const char* labelEs, const char* labelEn, const char* key, PickListId list)
{
    SubFieldRow column = Column(labelEs, labelEn, key, FieldKind::Pick, 0, ValueRange{});
    column.list = list;
    return column;
}

// The name rows every kind but a recipe opens with: the element's own and its English one.
constexpr RowSpec kNameRow = Row(FieldKind::Text, "name", "Nombre", "Name").Flags(kRequired);
// Has the same key as kNameRow without a clash: the kEnglish flag sends it to the English
// translation document, where the key is a member name and not a path into the element.
constexpr RowSpec kEnglishNameRow = Row(FieldKind::Text, "name", "Nombre en inglés", "English name").Flags(kEnglish);
constexpr RowSpec kDescriptionRow = Row(FieldKind::LongText, "description", "Descripción", "Description");
constexpr RowSpec kEnglishDescriptionRow =
    Row(FieldKind::LongText, "description", "Descripción en inglés", "English description").Flags(kEnglish);

// The section that every item gets. The array size is deduced, so rows can be added without
// touching a count. The hints are plain text and do not follow the range: if the loader's stack
// limit changes, kMaxStackRange moves with it but the words "1 to 999" have to be edited by hand.
constexpr std::array kItemGeneral = {
    Heading("General", "General"),
    kNameRow,
    kEnglishNameRow,
    Row(FieldKind::Pick, "color", "Color del icono", "Icon color")
        .From(PickListId::Blocks)
        .Hint("un bloque con ese color", "a block with that color"),
    Row(FieldKind::Integer, "maxStack", "Cuántos caben en un hueco", "How many fit in a slot")
        .Hint("de 1 a 999", "1 to 999")
        .Within(kMaxStackRange),
    Row(FieldKind::Text, "model", "Modelo", "Model")
        .Hint("carpeta/nombre de mods/models, sin .vox", "folder/name in mods/models, no .vox")
        .Flags(kModelName),
};

// Shown only for an item whose document has a "weapon" member. The dotted keys step into that
// object, so "weapon.damage" is the member "damage" inside "weapon". The two picks draw on fixed
// kinds of choice and have no range, while the numbers are each bounded by the loader's limits.
constexpr std::array kItemWeapon = {
    Heading("Arma", "Weapon"),
    Row(FieldKind::Pick, "weapon.style", "Cómo golpea", "How it hits").From(PickListId::WeaponStyle),
    Row(FieldKind::Pick, "weapon.type", "Tipo de arma", "Weapon type").From(PickListId::WeaponType),
    Row(FieldKind::Number, "weapon.damage", "Daño", "Damage")
        .Hint("la espada corta de hierro hace 10", "the short iron sword does 10")
        .Within(kWeaponDamageRange),
    Row(FieldKind::Number, "weapon.cooldown", "Segundos entre golpes", "Seconds between hits")
        .Hint("de 0.05 a 10", "0.05 to 10")
        .Within(kWeaponCooldownRange),
    Row(FieldKind::Number, "weapon.reach", "Alcance (metros)", "Reach (meters)")
        .Hint("de 0.5 a 8", "0.5 to 8")
        .Within(kWeaponReachRange),
    Row(FieldKind::Integer, "weapon.arc", "Ancho del barrido (grados)", "Swing width (degrees)")
        .Hint("de 5 a 360", "5 to 360")
        .Within(kWeaponArcRange),
};

// The three amounts share one range, which starts at 0. The hint on mana and stamina tells the
// player that the field may stay empty, which stands for no effect.
constexpr std::array kItemFood = {
    Heading("Comida", "Food"),
    Row(FieldKind::Number, "food.heal", "Vida que cura", "Health it heals")
        .Hint("la carne asada cura 18", "roast meat heals 18")
        .Within(kFoodRestoreRange),
    Row(FieldKind::Number, "food.mana", "Maná", "Mana").Hint("vacío: nada", "empty: none").Within(kFoodRestoreRange),
    Row(FieldKind::Number, "food.stamina", "Aguante", "Stamina")
        .Hint("vacío: nada", "empty: none")
        .Within(kFoodRestoreRange),
};

// Shown only for an item with a "tool" member. The grade is an Integer row, so a typed fraction is
// rounded to a whole grade, while the interval keeps its decimals.
constexpr std::array kItemTool = {
    Heading("Herramienta", "Tool"),
    Row(FieldKind::Number, "tool.mineInterval", "Segundos por golpe al picar", "Seconds per hit when mining")
        .Hint("de 0.05 a 5", "0.05 to 5")
        .Within(kMineIntervalRange),
    Row(FieldKind::Integer, "tool.grade", "Nivel", "Grade").Hint("de 0 a 6", "0 to 6").Within(kToolGradeRange),
};

// A new ingredient starts as the first entry of the item list with an amount of 1, the lowest its
// range accepts. The array is a named constant because the recipe row only keeps a span to it.
constexpr std::array kIngredientColumns = {
    PickColumn("Objeto", "Item", "item", PickListId::Items),
    Column("Cantidad", "Amount", "count", FieldKind::Integer, 1, kIngredientCountRange),
};

// The one sheet without name rows: a recipe is described by what it makes. The ingredients are an
// array of objects, so they take a single RowList row here and are edited one by one through their
// columns.
constexpr std::array kRecipeSheet = {
    Heading("Receta", "Recipe"),
    Row(FieldKind::Pick, "result", "Qué fabrica", "What it makes").From(PickListId::Items),
    Row(FieldKind::Integer, "count", "Cuántos salen", "How many it makes").Within(kRecipeCountRange),
    Row(FieldKind::Pick, "station", "Dónde se fabrica", "Where it's made").From(PickListId::Stations),
    Row(FieldKind::RowList, "ingredients", "Ingredientes", "Ingredients")
        .Columns(kIngredientColumns, "Añadir un ingrediente", "Add an ingredient"),
};

// A new drop is exactly one piece of the first listed item, every time: min 1, max 1 and chance 1.
// The chance is a stored fraction shown as a percentage, so that last default reads as 100, and a
// drop of one in four is typed as 25 and stored as 0.25.
constexpr std::array kLootColumns = {
    PickColumn("Objeto", "Item", "item", PickListId::Items),
    Column("Mínimo", "Min", "min", FieldKind::Integer, 1, kLootCountRange),
    Column("Máximo", "Max", "max", FieldKind::Integer, 1, kLootCountRange),
    Column("Probabilidad", "Chance", "chance", FieldKind::Percent, 1, kLootChanceRange),
};

// Rows appear in this order, and each title covers the rows down to the next title. Armor, damage
// and regeneration share one range from 0 up, while health has its own lower bound. Biomes and
// loot are arrays with their own kinds of editor, so they carry no number range on the row; the
// loot bounds sit on its columns.
constexpr std::array kCreatureSheet = {
    Heading("General", "General"),
    kNameRow,
    kEnglishNameRow,
    kDescriptionRow,
    kEnglishDescriptionRow,
    Row(FieldKind::Pick, "temper", "Carácter", "Temper").From(PickListId::Temper),
    Heading("Fuerza", "Strength"),
    Row(FieldKind::Integer, "stats.health", "Vida", "Health")
        .Hint("el jabalí del juego tiene 28", "the game's boar has 28")
        .Within(kCreatureHealthRange),
    Row(FieldKind::Number, "stats.armor", "Armadura", "Armor").Within(kCreatureStatRange),
    Row(FieldKind::Number, "stats.damage", "Daño", "Damage").Hint("por golpe", "per hit").Within(kCreatureStatRange),
    Row(FieldKind::Number, "stats.regen", "Se cura por segundo", "Heals per second").Within(kCreatureStatRange),
    Row(FieldKind::Integer, "stats.level", "Nivel", "Level").Hint("de 1 a 500", "1 to 500").Within(kCreatureLevelRange),
    Row(FieldKind::Number, "movement.speed", "Velocidad", "Speed")
        .Hint("de 0 a 20 (el jabalí: 3.2)", "0 to 20 (the boar: 3.2)")
        .Within(kCreatureSpeedRange),
    Heading("Dónde vive", "Where it lives"),
    Row(FieldKind::BiomeSet, "spawn.biomes", "Biomas", "Biomes"),
    Row(FieldKind::Integer, "spawn.count", "Cuántas alrededor del jugador", "How many around the player")
        .Hint("0 = sólo en hordas y mazmorras", "0 = only in hordes and dungeons")
        .Within(kSpawnCountRange),
    Row(FieldKind::Integer, "spawn.group", "En grupos de", "In groups of")
        .Hint("de 1 a 16", "1 to 16")
        .Within(kSpawnGroupRange),
    Heading("Qué suelta", "What it drops"),
    Row(FieldKind::RowList, "loot", "Botín", "Loot").Columns(kLootColumns, "Añadir algo que suelta", "Add a drop"),
    Note("Su aspecto es el de la criatura que copiaste: sus piezas y modelos .vox están en su archivo.",
         "Its look is the one of the creature you copied: its parts and .vox models are in its file."),
};

// Weights are relative and need not add up to 100. A new troop gets 50, so beside troops of 70 and
// 30 it makes up 50 of 150, about a third of the horde. It also starts at level 1.
constexpr std::array kTroopColumns = {
    PickColumn("Criatura", "Creature", "mob", PickListId::Creatures),
    Column("Peso", "Weight", "weight", FieldKind::Number, 50, kTroopWeightRange),
    Column("Desde nivel", "From level", "fromLevel", FieldKind::Integer, 1, kTroopFromLevelRange),
};

// countScale multiplies the usual number, so 2 means twice as many and 0.5 half. It changes the
// size of the horde, while the weights in the troop rows only divide that number among the
// creatures.
constexpr std::array kHordeSheet = {
    Heading("Horda", "Horde"),
    kNameRow,
    kEnglishNameRow,
    Row(FieldKind::Number, "countScale", "Cuántos salen (multiplicador)", "How many (multiplier)")
        .Hint("1 = lo normal; de 0.01 a 20", "1 = normal; 0.01 to 20")
        .Within(kHordeCountScaleRange),
    Row(FieldKind::RowList, "units", "Tropas", "Troops").Columns(kTroopColumns, "Añadir una tropa", "Add a troop"),
    Note("El peso dice cuántas salen de cada una: con 70 y 30, de cada 10, unas 7 y 3.",
         "The weight says how many of each show up: with 70 and 30, out of 10, about 7 and 3."),
};

// One block choice of the dungeon's look. kAllowNone marks the row as one that may be left without
// a block. The flag is set here for all theme rows, so a Flags call added to one of them would
// drop it.
constexpr RowSpec ThemeRow(const char* key, const char* labelEs, const char* labelEn)
{
    return Row(FieldKind::Pick, key, labelEs, labelEn).From(PickListId::Blocks).Flags(kAllowNone);
}

// The dungeon reader clamps floors, rooms and weight instead of refusing them: no range there.
constexpr std::array kDungeonSheet = {
    Heading("Mazmorra", "Dungeon"),
    kNameRow,
    kEnglishNameRow,
    Row(FieldKind::Pick, "style", "Estilo", "Style").From(PickListId::DungeonStyle),
    Row(FieldKind::Pick, "faction", "Enemigos (horda)", "Enemies (horde)").From(PickListId::Hordes),
    Row(FieldKind::Pick, "boss", "Jefe", "Boss").From(PickListId::Bosses).Flags(kAllowNone),
    Row(FieldKind::Integer, "level", "Nivel", "Level").Hint("de 1 a 500", "1 to 500").Within(kDungeonLevelRange),
    Row(FieldKind::Integer, "floors", "Pisos", "Floors").Hint("de 1 a 5", "1 to 5"),
    Row(FieldKind::Integer, "rooms", "Salas", "Rooms").Hint("de 2 a 14", "2 to 14"),
    Row(FieldKind::Number, "km.0", "Desde (km del inicio)", "From (km from spawn)"),
    Row(FieldKind::Number, "km.1", "Hasta (km del inicio)", "Up to (km from spawn)"),
    Row(FieldKind::Integer, "weight", "Cuánto sale", "How often")
        .Hint("frente a las demás; de 0 a 1000 (10 lo normal)", "compared to others; 0 to 1000 (10 is normal)"),
    Heading("Dónde sale", "Where it appears"),
    Row(FieldKind::BiomeSet, "biomes", "Biomas", "Biomes").Flags(kAllBiomes),
    Heading("Bloques", "Blocks"),
    ThemeRow("theme.wall", "Pared", "Wall"),
    ThemeRow("theme.wallAlt", "Pared (otra)", "Wall (alt)"),
    ThemeRow("theme.floor", "Suelo", "Floor"),
    ThemeRow("theme.ceiling", "Techo", "Ceiling"),
    ThemeRow("theme.pillar", "Columnas", "Pillars"),
    ThemeRow("theme.light", "Luz", "Light"),
    ThemeRow("theme.accent", "Adorno", "Decoration"),
};

// A factor on a human's value, where 1 changes nothing: 1.2 gives 20 % more and 0.95 gives 5 %
// less. The modifiers share one range, so a row added through here is bounded without further
// work.
constexpr RowSpec ModifierRow(const char* key, const char* labelEs, const char* labelEn)
{
    return Row(FieldKind::Number, key, labelEs, labelEn).Within(kRaceModifierRange);
}

// `trait` is the key under "traits", whose bound the race reader's table holds.
constexpr RowSpec TraitRow(const char* key, const char* trait, const char* labelEs, const char* labelEn)
{
    return Row(FieldKind::Number, key, labelEs, labelEn).Within(RaceTraitRange(trait));
}

// The two number sections count differently: a modifier is a factor, so +15 % is 1.15, while a
// trait such as xpBonus is the added share, so +15 % is 0.15. Each trait row names its trait
// twice, once as a path for the document and once as the bare key for the bounds table. The two
// must agree, because a key the table does not hold yields an open range and no error.
constexpr std::array kRaceSheet = {
    Heading("Raza", "Race"),
    kNameRow,
    kEnglishNameRow,
    kDescriptionRow,
    kEnglishDescriptionRow,
    Heading("Fuerza (1 = como un humano)", "Strength (1 = like a human)"),
    ModifierRow("modifiers.health", "Vida", "Health").Hint("1.2 = +20 %; vacío: 1", "1.2 = +20 %; empty: 1"),
    ModifierRow("modifiers.damage", "Daño", "Damage").Hint("0.95 = -5 %", "0.95 = -5 %"),
    ModifierRow("modifiers.armor", "Armadura", "Armor"),
    ModifierRow("modifiers.regen", "Se cura", "Healing"),
    ModifierRow("modifiers.speed", "Velocidad", "Speed"),
    Heading("Rasgos (vacío: no lo tiene)", "Traits (empty: doesn't have it)"),
    TraitRow("traits.xpBonus", "xpBonus", "Mente Adaptable (experiencia)", "Adaptable Mind (experience)")
        .Hint("0.15 = +15 %; hasta 1", "0.15 = +15 %; up to 1"),
    TraitRow("traits.rangedCooldown", "rangedCooldown", "Disciplina Balística (recarga)",
             "Ballistic Discipline (reload)")
        .Hint("0.2 = +20 %; hasta 1", "0.2 = +20 %; up to 1"),
    TraitRow("traits.swimSpeed", "swimSpeed", "Anfibio (nado)", "Amphibian (swimming)")
        .Hint("0.6 = +60 %; hasta 3", "0.6 = +60 %; up to 3"),
    TraitRow("traits.jumpBoost", "jumpBoost", "Salto Elástico (salto)", "Elastic Jump (jump)")
        .Hint("0.45 = +45 %; hasta 3", "0.45 = +45 %; up to 3"),
    TraitRow("traits.battleThirst", "battleThirst", "Sed de Batalla (daño herido)", "Battle Thirst (damage when hurt)")
        .Hint("hasta 2", "up to 2"),
    TraitRow("traits.nightVigor", "nightVigor", "Vigor Nocturno (de noche)", "Night Vigor (at night)")
        .Hint("hasta 1", "up to 1"),
    TraitRow("traits.fallImmune", "fallImmune", "Alas (mitad de daño por caída)", "Wings (half fall damage)")
        .Hint("1 = sí", "1 = yes"),
    TraitRow("traits.floraRegen", "floraRegen", "Sintonía Silvestre (se cura en el bosque)",
             "Wild Attunement (heals in forests)")
        .Hint("hasta 3", "up to 3"),
    TraitRow("traits.breathHold", "breathHold", "Aliento Largo (aire bajo el agua)", "Long Breath (air underwater)")
        .Hint("1 = el doble; hasta 10", "1 = double; up to 10"),
    Heading("Aspecto", "Look"),
    Row(FieldKind::Number, "voxelSize", "Tamaño de los vóxeles", "Voxel size")
        .Hint("0.1 lo normal", "0.1 is normal")
        .Within(kRaceVoxelSizeRange),
    Note("Sus modelos .vox están en mods/models/<tu mod>/<la raza> y su árbol de habilidades en mods/skills.",
         "Its .vox models are in mods/models/<your mod>/<the race> and its skill tree in mods/skills."),
};

// Adds to the end of the sheet and never clears it, which lets an item's sheet be put together
// from several tables. The texts are string literals, so copying the pointers is enough. A field
// added to RowSpec has no effect until it is also copied here.
void AppendRows(std::vector<FieldRow>& sheet, std::span<const RowSpec> specs)
{
    for (const RowSpec& spec : specs) {
        // A title needs only its two labels; the other fields keep the defaults of FieldRow.
        if (spec.kind == FieldKind::Heading) {
            AddHeading(sheet, spec.labelEs, spec.labelEn);
            continue;
        }
        FieldRow row;
        row.kind = spec.kind;
        row.labelEs = spec.labelEs;
        row.labelEn = spec.labelEn;
        row.key = spec.key;
        row.list = spec.list;
        row.hintEs = spec.hintEs;
        row.hintEn = spec.hintEn;
        row.english = (spec.flags & kEnglish) != 0;
        row.required = (spec.flags & kRequired) != 0;
        row.allowNone = (spec.flags & kAllowNone) != 0;
        row.allBiomes = (spec.flags & kAllBiomes) != 0;
        // Copies the columns from the constant table into the row's own vector. Rows without
        // columns have an empty span and get an empty vector.
        row.subRows.assign(spec.subRows.begin(), spec.subRows.end());
        row.addEs = spec.addEs;
        row.addEn = spec.addEn;
        row.range = spec.range;
        row.modelName = (spec.flags & kModelName) != 0;
        sheet.push_back(std::move(row));
    }
}

// The general rows come first, then weapon, food and tool in that fixed order, whatever the order
// in the file. The sections do not exclude each other: an item with "weapon" and "food" gets three
// tables, and one with neither of them nor "tool" gets the general rows alone.
void AppendItemRows(std::vector<FieldRow>& sheet, const data::JsonNode& doc)
{
    AppendRows(sheet, kItemGeneral);
    // Whatever the member holds, its presence says which sections the item has.
    if (doc.Find("weapon") != nullptr) {
        AppendRows(sheet, kItemWeapon);
    }
    if (doc.Find("food") != nullptr) {
        AppendRows(sheet, kItemFood);
    }
    if (doc.Find("tool") != nullptr) {
        AppendRows(sheet, kItemTool);
    }
}

// A bound as the player types it, in plain decimals. Some loaders keep their bounds as floats
// (0.02f), so a bound that is exactly a float is written with the float's shortest digits.
std::string BoundText(FieldKind kind, double stored)
{
    // The player types percentages, so a stored 0.5 must read 50 in the message.
    const double shown = kind == FieldKind::Percent ? stored * 100.0 : stored;
    std::array<char, 64> digits{};
    // Narrowing and widening again gives the same number only if it was exactly a float. The bound
    // 0.05f is held in a double as roughly 0.0500000007; it passes the test, so it is printed as a
    // float and reads 0.05 instead of that long tail. The double 0.1 fails the test and is printed
    // as a double, which gives 0.1.
    const auto narrow = static_cast<float>(shown);
    const std::to_chars_result written =
        static_cast<double>(narrow) == shown
            ? std::to_chars(digits.data(), digits.data() + digits.size(), narrow, std::chars_format::fixed)
            : std::to_chars(digits.data(), digits.data() + digits.size(), shown, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end comes from the returned pointer.
    return std::string(digits.data(), written.ptr);
}

}  // namespace

// Each case appends to an empty sheet, and an item alone passes the document on. A new ElementKind
// needs a case here, or its sheet stays empty.
std::vector<FieldRow> ElementFieldSheet(ElementKind kind, const data::JsonNode& doc)
{
    std::vector<FieldRow> sheet;
    switch (kind) {
    case ElementKind::Item:
        AppendItemRows(sheet, doc);
        break;
    case ElementKind::Recipe:
        AppendRows(sheet, kRecipeSheet);
        break;
    case ElementKind::Creature:
        AppendRows(sheet, kCreatureSheet);
        break;
    case ElementKind::Horde:
        AppendRows(sheet, kHordeSheet);
        break;
    case ElementKind::Dungeon:
        AppendRows(sheet, kDungeonSheet);
        break;
    case ElementKind::Race:
        AppendRows(sheet, kRaceSheet);
        break;
    }
    return sheet;
}

// Leaves the key empty and the other fields at their defaults. AppendRows sends its titles through
// here too, so titles are built in one place.
void AddHeading(std::vector<FieldRow>& sheet, const char* titleEs, const char* titleEn)
{
    FieldRow row;
    row.kind = FieldKind::Heading;
    row.labelEs = titleEs;
    row.labelEn = titleEn;
    sheet.push_back(std::move(row));
}

// Expects the value as it is stored, so a typed percentage has to be divided by 100 first. Both
// ends belong to the range unless leastExcluded is set: 1 to 999 accepts 1 and 999 and refuses
// 1000. A NaN fails the comparisons and is refused by a limited range, but an open range returns
// before comparing and accepts it.
bool IsWithinRange(const ValueRange& range, double stored)
{
    if (!range.limited) {
        return true;
    }
    const bool aboveLeast = range.leastExcluded ? stored > range.least : stored >= range.least;
    return aboveLeast && stored <= range.most;
}

// Meant for a value that IsWithinRange has refused, so the range is a limited one. The typed text
// is repeated unchanged, while the bounds go through BoundText to appear in the unit the player
// types: a Percent range of 0 to 1 reads "0 to 100".
std::string OutOfRangeText(FieldKind kind, const ValueRange& range, std::string_view typed)
{
    const std::string least = BoundText(kind, range.least);
    const std::string most = BoundText(kind, range.most);
    const std::string typedText(typed);
    // An excluded lower end needs other words: bounds 0 and 20 read "above 0 up to 20", so the
    // player does not try 0 again.
    if (range.leastExcluded) {
        return PickText("«" + typedText + "» se sale: va de más de " + least + " a " + most,
                        "'" + typedText + "' is out of range: above " + least + " up to " + most);
    }
    return PickText("«" + typedText + "» se sale: va de " + least + " a " + most,
                    "'" + typedText + "' is out of range: " + least + " to " + most);
}

}  // namespace mods
