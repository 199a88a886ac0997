// The builders behind the built-in model table, one per row, grouped by the file that
// draws them. Each sizes the fresh model it is given and paints it.
#pragma once

#include "models/voxel_model.h"
#include "models/voxel_painter.h"

// Sizes a fresh built-in model; the built-in models are small, no maximum side applies.
inline VoxelPainter SizeBuiltinModel(VoxelModel& model, int x, int y, int z)
{
    model.Allocate(x, y, z, kStructureMaxSide);
    return VoxelPainter{model};
}

// Characters: human and frogman body parts.
void BuildHumanHead(VoxelModel& model);
void BuildHumanBody(VoxelModel& model);
void BuildHumanHand(VoxelModel& model);
void BuildHumanFoot(VoxelModel& model);
void BuildFrogmanHead(VoxelModel& model);
void BuildFrogmanBody(VoxelModel& model);
void BuildFrogmanHand(VoxelModel& model);
void BuildFrogmanFoot(VoxelModel& model);

// Creatures and animals.
void BuildSlime(VoxelModel& model);
void BuildBoarBody(VoxelModel& model);
void BuildBoarHead(VoxelModel& model);
void BuildBoarFoot(VoxelModel& model);
void BuildBoarTail(VoxelModel& model);
void BuildButterflyBody(VoxelModel& model);
void BuildButterflyWing(VoxelModel& model);
void BuildBeeBody(VoxelModel& model);
void BuildBeeWing(VoxelModel& model);
void BuildFireflyBody(VoxelModel& model);
void BuildFireflyWing(VoxelModel& model);
void BuildAntHead(VoxelModel& model);
void BuildAntThorax(VoxelModel& model);
void BuildAntAbdomen(VoxelModel& model);
void BuildAntLeg(VoxelModel& model);
void BuildLadybugBody(VoxelModel& model);
void BuildLadybugHead(VoxelModel& model);
void BuildBunnyBody(VoxelModel& model);
void BuildBunnyHead(VoxelModel& model);
void BuildBunnyTail(VoxelModel& model);
void BuildSheepBody(VoxelModel& model);
void BuildSheepHead(VoxelModel& model);
void BuildSheepLeg(VoxelModel& model);

// Armour and shields.
void BuildDragonHelmet(VoxelModel& model);
void BuildDragonChest(VoxelModel& model);
void BuildDragonBoots(VoxelModel& model);
void BuildDragonShield(VoxelModel& model);
void BuildArchangelWings(VoxelModel& model);
void BuildDragonWings(VoxelModel& model);
void BuildIronHelmet(VoxelModel& model);
// The plate shapes of the iron pieces for any palette of five: 1 main, 2 dark, 3 light, 4 trim,
// 5 strap; each paints into a model sized as its constant says.
inline constexpr int kPlateHelmetSize[3] = {14, 13, 13};
inline constexpr int kPlateChestSize[3] = {13, 8, 8};
inline constexpr int kPlateBootSize[3] = {6, 6, 7};
void PaintPlateHelmet(const VoxelPainter& p);
void PaintPlateChest(const VoxelPainter& p);
void PaintPlateBoot(const VoxelPainter& p);
void BuildIronChest(VoxelModel& model);
void BuildIronBoots(VoxelModel& model);
void BuildClothWings(VoxelModel& model);
void BuildRoundShield(VoxelModel& model);
void BuildKiteShield(VoxelModel& model);

// Weapons, tools, stations, items, spell orbs and block models.
void BuildRifle(VoxelModel& model);
void BuildRocketLauncher(VoxelModel& model);
void BuildFireStaff(VoxelModel& model);
void BuildWoodenPickaxe(VoxelModel& model);
void BuildStonePickaxe(VoxelModel& model);
void BuildWorkbench(VoxelModel& model);
void BuildForge(VoxelModel& model);
void BuildArrow(VoxelModel& model);
void BuildBlowgun(VoxelModel& model);
void BuildDart(VoxelModel& model);
void BuildOgreClub(VoxelModel& model);
void BuildBoulder(VoxelModel& model);
void BuildNatureOrb(VoxelModel& model);
void BuildShadowOrb(VoxelModel& model);
void BuildLightningOrb(VoxelModel& model);
void BuildFireOrb(VoxelModel& model);
void BuildIceOrb(VoxelModel& model);
void BuildChest(VoxelModel& model);
void BuildCampfire(VoxelModel& model);
void BuildLantern(VoxelModel& model);
void BuildLadder(VoxelModel& model);

// Crafting materials.
void BuildRawMeat(VoxelModel& model);
void BuildLeather(VoxelModel& model);
void BuildPlantFiber(VoxelModel& model);
void BuildRedFlower(VoxelModel& model);
void BuildYellowFlower(VoxelModel& model);
void BuildBerries(VoxelModel& model);
void BuildPebble(VoxelModel& model);
void BuildCoal(VoxelModel& model);
void BuildIronOre(VoxelModel& model);
void BuildCrystalShard(VoxelModel& model);
void BuildRedMushroom(VoxelModel& model);
void BuildBrownMushroom(VoxelModel& model);
void BuildStick(VoxelModel& model);
void BuildRope(VoxelModel& model);
void BuildIronIngot(VoxelModel& model);
// The ingot's shape for any palette of three: 1 main, 2 light top, 3 dark underside.
inline constexpr int kIngotSize[3] = {6, 3, 10};
void PaintIngot(const VoxelPainter& p);
