/*
 * Loads a data folder as a fixed sequence of small steps that share one state. A step reads what
 * earlier ones left there, writes its own records and appends its faults to the state's problem
 * list. The table near the end sets the order, which matters because items feed recipes, farming
 * and fishing, and creatures feed the hordes. The runner calls the steps and, when there is a
 * content set, labels the new problem lines with the step's area.
 */
#include "content_load/content_steps.h"

#include <array>

#include "colossal/colossal_definitions.h"
#include "content/furniture_items.h"
#include "content/world_gen_settings.h"
#include "content_load/load_content_data.h"
#include "content_load/model_requests.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "creatures/hordes/horde_definitions.h"
#include "creatures/hordes/horde_rules.h"
#include "dungeons/dungeon_definitions.h"
#include "dungeons/prefab_structures.h"
#include "models/assets/model_asset_loading.h"
#include "models/definitions/creature_folder.h"
#include "models/races/race_forms.h"

namespace {

std::string DataPath(const ContentLoadState& state, std::string_view relative)
{
    return JoinPath(state.dataFolder, relative);
}

// The steps start-up runs too, into the records it keeps.

void LoadItems(ContentLoadState& state)
{
    // First in the table because the recipe, furniture, farming, fishing, creature and session
    // steps all receive these items.
    game::LoadItemDefinitions(state.data.items, DataPath(state, "items"), state.problems);
}

void LoadRarity(ContentLoadState& state)
{
    game::LoadRarityRules(DataPath(state, "equipment/rarity.json"), state.data.rarity, state.problems);
    // The items keep the address of the rules, not a copy, so the rarity record must stay in place
    // for as long as the items are used; moving the records elsewhere would leave this pointer on
    // the old one.
    state.data.items.rarity = &state.data.rarity;
}

void LoadRecipeBook(ContentLoadState& state)
{
    game::LoadRecipes(state.data.recipes, DataPath(state, "recipes"), state.data.items, state.problems);
}

void LoadFurnitureSet(ContentLoadState& state)
{
    game::LoadFurniture(state.data.furniture, DataPath(state, "furniture"), state.problems);
    // Needs the furniture just loaded, and takes the items and recipes as well, so this step
    // stands after both of theirs.
    game::RegisterFurnitureItems(state.data.furniture, state.data.items, state.data.recipes, state.problems);
}

void LoadFarmingRules(ContentLoadState& state)
{
    game::LoadFarming(state.data.farming, DataPath(state, "farming"), state.data.items, state.problems);
}

void LoadFishingSet(ContentLoadState& state)
{
    game::LoadFishing(state.data.fishing, DataPath(state, "fishing"), state.data.items, state.problems);
}

void LoadCombat(ContentLoadState& state)
{
    game::LoadCombatRules(DataPath(state, "combat/rules.json"), state.data.combatRules, state.problems);
}

void LoadExperience(ContentLoadState& state)
{
    // Defaults go in first, so the file is read over a known starting point and not over what an
    // earlier run left.
    game::ResetProgressionDefaults(state.data.xpRules);
    game::LoadXpRules(DataPath(state, "progression/xp.json"), state.data.xpRules, state.problems);
}

void LoadRaceTraits(ContentLoadState& state)
{
    game::LoadRaces(state.data.races, DataPath(state, "races"), state.problems);
}

void LoadSkills(ContentLoadState& state)
{
    game::LoadSkillTrees(state.data.skillTrees, DataPath(state, "skills"), state.problems);
}

// The steps only the whole load runs; they fill the ContentSet's own records.

void SetModelsFolder(ContentLoadState& state)
{
    // The first step to use `content`, which must not be null from here on. It goes before the
    // steps that hand the model library to a loader, and as it adds no problem its area is empty.
    state.content->models.modelsFolder = DataPath(state, "models");
}

void LoadRaceModels(ContentLoadState& state)
{
    // Races are loaded without an item set, hence the null; the creature folders below pass
    // theirs.
    game::LoadCreatureFolder(state.content->races, DataPath(state, "races"), state.content->models, state.problems,
                             nullptr);
}

void LoadFemaleVariants(ContentLoadState& state)
{
    // Declared in this scope so that the parsed tree is still alive when the call below reads
    // `races`.
    data::JsonValue root;
    const data::JsonValue* races = nullptr;
    game::ReadFemaleRaceList(state.dataFolder, root, races, state.problems);
    // With no list the races stay as loaded and no female version is added.
    if (races != nullptr)
        game::LoadFemaleRaces(state.content->races, DataPath(state, "races"), races, state.content->models,
                              state.problems, state.femaleVariants);
}

void LoadSkinParts(ContentLoadState& state)
{
    // Works on the finished race list and the female variants, so it has to follow both steps that
    // fill them.
    RequestSkinParts(state.content->models, state.content->races, state.femaleVariants, state.dataFolder,
                     state.problems);
}

void LoadCreatures(ContentLoadState& state, std::string_view folder)
{
    // Three steps call this on the same vector, so their order in the table is the order of the
    // records: mobs, then factions, then villagers.
    game::LoadCreatureFolder(state.content->creatures, DataPath(state, folder), state.content->models,
                             state.problems, &state.data.items);
}

void LoadMobs(ContentLoadState& state) { LoadCreatures(state, "mobs"); }
void LoadFactions(ContentLoadState& state) { LoadCreatures(state, "factions"); }
void LoadVillagers(ContentLoadState& state) { LoadCreatures(state, "villagers"); }

void CheckRacesLoaded(ContentLoadState& state)
{
    // Placed after the creature folders, so this line comes after their problems in the list
    // although its area is "races".
    if (state.content->races.empty())
        state.problems.emplace_back(kNoRacesProblem);
}

void LoadFurnitureModels(ContentLoadState& state)
{
    // Uses the furniture records from the earlier step of the same area; the crop models below
    // depend on the farming records in the same way.
    RequestFurnitureModels(state.content->models, state.data.furniture, state.problems);
}

void LoadCropModels(ContentLoadState& state)
{
    RequestCropModels(state.content->models, state.data.farming, state.problems);
}

void LoadHordeRuleFile(ContentLoadState& state)
{
    // The rules are local and dropped on return: what this step leaves behind is its problem
    // lines. The structure and world steps work the same way.
    creatures::HordeRules rules;
    creatures::InitHordeRules(rules);
    creatures::LoadHordeRules(DataPath(state, "horde/rules.json"), rules, state.problems);
}

void LoadHordes(ContentLoadState& state)
{
    // Receives the creature list, so it must run after the mobs, factions and villagers are in.
    creatures::LoadHordeDefinitions(DataPath(state, creatures::kHordeFolder), state.content->creatures,
                                    state.content->hordes, state.problems);
}

void LoadDungeons(ContentLoadState& state)
{
    LoadDungeonDefinitions(state.content->dungeons, state.dataFolder, state.problems);
    // Has no step of its own, so its problem lines carry the area "dungeons" too.
    LoadColossalDefinitions(state.dataFolder, state.problems, state.content->colossal);
}

void LoadStructureSet(ContentLoadState& state)
{
    std::vector<PrefabStructure> structures;
    LoadStructures(structures, state.dataFolder, state.problems);
}

void LoadWorldGeneration(ContentLoadState& state)
{
    WorldGenSettings settings;
    // Calls the parser directly, not LoadWorldGenSettings, so the path comes from this state's
    // folder with no search for another one, and the faults join the shared list. The new struct
    // already holds the defaults.
    ParseWorldGenSettings(settings, DataPath(state, "world/generation.json"), state.problems);
}

void LoadSessionHalf(ContentLoadState& state)
{
    ContentSet& content = *state.content;
    // One call covers several areas, so the loader marks them itself through the callback. That is
    // why the table gives this step an empty area: the runner then adds no label of its own.
    LoadSessionData(state.dataFolder, state.data.items, content.creatures, state.problems,
                    [&content](std::string_view area) { MarkProblemArea(content, area); });
}

// The game's order of loading. The four areas the folder loaders share with a file of the
// same folder ("horde", "horde\hordes", "dungeons", "structures") are spelled as shown.
constexpr std::array<ContentStep, 26> kContentLoadSteps = {{
    {"items", LoadItems},
    {"equipment", LoadRarity},
    {"recipes", LoadRecipeBook},
    {"furniture", LoadFurnitureSet},
    {"farming", LoadFarmingRules},
    {"fishing", LoadFishingSet},
    {"combat", LoadCombat},
    {"progression", LoadExperience},
    {"races", LoadRaceTraits},
    {"skills", LoadSkills},
    {"", SetModelsFolder},
    {"races", LoadRaceModels},
    {"models", LoadFemaleVariants},
    {"skins", LoadSkinParts},
    {"mobs", LoadMobs},
    {"factions", LoadFactions},
    {"villagers", LoadVillagers},
    {"races", CheckRacesLoaded},
    {"furniture", LoadFurnitureModels},
    {"farming", LoadCropModels},
    {"horde", LoadHordeRuleFile},
    {"horde\\hordes", LoadHordes},
    {"dungeons", LoadDungeons},
    {"structures", LoadStructureSet},
    {"world", LoadWorldGeneration},
    {"", LoadSessionHalf},
}};

// Stops the build if the count exceeds the table, so taking that many steps from it cannot run
// past its end.
static_assert(kGameDataStepCount <= kContentLoadSteps.size());

}  // namespace

std::span<const ContentStep> ContentLoadSteps()
{
    // The table has static storage, so the span stays valid for the whole run of the program.
    return kContentLoadSteps;
}

void RunContentSteps(std::span<const ContentStep> steps, ContentLoadState& state)
{
    for (const ContentStep& step : steps) {
        // A step returns nothing, so a failed one does not stop the sequence; later steps work
        // with whatever records it left.
        step.run(state);
        // Marking must follow each step at once, or its lines would take the next step's area. The
        // mark counts the lines of `content`, so this relies on `state.problems` being that same
        // list. Without a content set the steps run unlabelled.
        if (state.content != nullptr && !step.area.empty())
            MarkProblemArea(*state.content, step.area);
    }
}
