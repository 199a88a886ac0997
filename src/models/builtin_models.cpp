/*
 * Keeps one constant table that pairs each model name with the function that paints it, and
 * answers lookups by name from that table. BuildBuiltinModel finds the row through
 * FindBuiltinModel, empties the caller's model and hands it to the row's builder, so drawing
 * happens only when a model is asked for. The table is fixed at compile time and nothing here
 * changes it, so the span and the row pointers handed out stay valid for the whole run.
 */
#include "models/builtin_models.h"

#include <array>

#include "models/builtin_model_builders.h"

namespace {

// The row count must match kBuiltinModelCount. An extra row does not compile, but a missing one
// compiles and leaves a last row with an empty name and a null builder, so change the constant
// together with the rows.
constexpr std::array<BuiltinModelEntry, kBuiltinModelCount> kBuiltinModels = {{
    {"armor/dragon_helmet", BuildDragonHelmet},
    {"armor/dragon_chest", BuildDragonChest},
    {"armor/dragon_boots", BuildDragonBoots},
    {"armor/dragon_shield", BuildDragonShield},
    {"armor/archangel_wings", BuildArchangelWings},
    {"armor/dragon_wings", BuildDragonWings},
    {"armor/iron_helmet", BuildIronHelmet},
    {"armor/iron_chest", BuildIronChest},
    {"armor/iron_boots", BuildIronBoots},
    {"armor/cloth_wings", BuildClothWings},
    {"items/round_shield", BuildRoundShield},
    {"items/kite_shield", BuildKiteShield},
    {"human/head", BuildHumanHead},
    {"human/body", BuildHumanBody},
    {"human/hand", BuildHumanHand},
    {"human/foot", BuildHumanFoot},
    {"frogman/head", BuildFrogmanHead},
    {"frogman/body", BuildFrogmanBody},
    {"frogman/hand", BuildFrogmanHand},
    {"frogman/foot", BuildFrogmanFoot},
    {"mobs/slime", BuildSlime},
    {"mobs/boar_body", BuildBoarBody},
    {"mobs/boar_head", BuildBoarHead},
    {"mobs/boar_foot", BuildBoarFoot},
    {"mobs/boar_tail", BuildBoarTail},
    {"insects/butterfly_body", BuildButterflyBody},
    {"insects/butterfly_wing", BuildButterflyWing},
    {"insects/bee_body", BuildBeeBody},
    {"insects/bee_wing", BuildBeeWing},
    {"insects/firefly_body", BuildFireflyBody},
    {"insects/firefly_wing", BuildFireflyWing},
    {"insects/ant_head", BuildAntHead},
    {"insects/ant_thorax", BuildAntThorax},
    {"insects/ant_abdomen", BuildAntAbdomen},
    {"insects/ant_leg", BuildAntLeg},
    {"insects/ladybug_body", BuildLadybugBody},
    {"insects/ladybug_head", BuildLadybugHead},
    {"animals/bunny_body", BuildBunnyBody},
    {"animals/bunny_head", BuildBunnyHead},
    {"animals/bunny_tail", BuildBunnyTail},
    {"animals/sheep_body", BuildSheepBody},
    {"animals/sheep_head", BuildSheepHead},
    {"animals/sheep_leg", BuildSheepLeg},
    {"weapons/rifle", BuildRifle},
    {"weapons/rocket_launcher", BuildRocketLauncher},
    {"weapons/fire_staff", BuildFireStaff},
    {"tools/wooden_pickaxe", BuildWoodenPickaxe},
    {"tools/stone_pickaxe", BuildStonePickaxe},
    {"stations/workbench", BuildWorkbench},
    {"stations/forge", BuildForge},
    {"items/arrow", BuildArrow},
    {"items/blowgun", BuildBlowgun},
    {"items/dart", BuildDart},
    {"items/ogre_club", BuildOgreClub},
    {"items/boulder", BuildBoulder},
    {"fx/orb_nature", BuildNatureOrb},
    {"fx/orb_shadow", BuildShadowOrb},
    {"fx/orb_lightning", BuildLightningOrb},
    {"fx/orb_fire", BuildFireOrb},
    {"fx/orb_ice", BuildIceOrb},
    {"blocks/chest", BuildChest},
    {"blocks/campfire", BuildCampfire},
    {"blocks/lantern", BuildLantern},
    {"blocks/ladder", BuildLadder},
    {"materials/raw_meat", BuildRawMeat},
    {"materials/leather", BuildLeather},
    {"materials/plant_fiber", BuildPlantFiber},
    {"materials/flower_red", BuildRedFlower},
    {"materials/flower_yellow", BuildYellowFlower},
    {"materials/berries", BuildBerries},
    {"materials/pebble", BuildPebble},
    {"materials/coal", BuildCoal},
    {"materials/iron_ore", BuildIronOre},
    {"materials/crystal_shard", BuildCrystalShard},
    {"materials/mushroom_red", BuildRedMushroom},
    {"materials/mushroom_brown", BuildBrownMushroom},
    {"materials/stick", BuildStick},
    {"materials/rope", BuildRope},
    {"materials/iron_ingot", BuildIronIngot},
}};

}  // namespace

// The rows are constant and shared; callers read them in place rather than through a
// writable copy.
std::span<const BuiltinModelEntry> CopyBuiltinModelTable() { return kBuiltinModels; }

const BuiltinModelEntry* FindBuiltinModel(std::string_view name)
{
    // A linear scan in table order: if two rows shared a name, the earlier would win and the later
    // could not be reached by name.
    for (const BuiltinModelEntry& entry : kBuiltinModels) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool BuildBuiltinModel(std::string_view name, VoxelModel& out)
{
    // The lookup comes before any write to the output, which is what leaves the caller's model
    // intact when the name is unknown.
    const BuiltinModelEntry* entry = FindBuiltinModel(name);
    if (entry == nullptr) return false;
    // Builders expect a fresh model, so whatever the caller's object held from an earlier build is
    // dropped first.
    out = VoxelModel{};
    entry->build(out);
    // Cleared after the builder has run, so entry 0 ends as zero whatever the builder stored
    // there.
    out.palette[0] = 0;
    return true;
}
