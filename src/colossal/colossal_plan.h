// The plan of one colossal structure: the shape-independent fields every planner sets, the
// shape's own typed fields, the local frame planners and carvers work in, and the helpers
// that append rooms and travel menhirs to the structure's DungeonPlan.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <variant>

#include "colossal/shapes/anillo_fields.h"
#include "colossal/shapes/caldera_fields.h"
#include "colossal/shapes/canon_fields.h"
#include "colossal/shapes/cantera_fields.h"
#include "colossal/shapes/cielo_fields.h"
#include "colossal/shapes/ciudad_fields.h"
#include "colossal/shapes/columnata_fields.h"
#include "colossal/shapes/crater_fields.h"
#include "colossal/shapes/dunas_fields.h"
#include "colossal/shapes/ferrocarril_fields.h"
#include "colossal/shapes/forja_fields.h"
#include "colossal/shapes/fosa_fields.h"
#include "colossal/shapes/guarida_fields.h"
#include "colossal/shapes/jotunn_fields.h"
#include "colossal/shapes/maelstrom_fields.h"
#include "colossal/shapes/nido_fields.h"
#include "colossal/shapes/raiz_fields.h"
#include "colossal/shapes/roble_fields.h"
#include "colossal/shapes/santuario_fields.h"
#include "colossal/shapes/taller_fields.h"
#include "colossal/shapes/templo_fields.h"
#include "world/world_coords.h"
#include "worldgen/dungeon_plan.h"

struct ColossalDefinition;

// One member per shape: a plan holds the fields of its own shape only.
using ColossalShapeFields = std::variant<std::monostate, RaizFields, CieloFields, AnilloFields, FerrocarrilFields,
                                         ColumnataFields, CanonFields, CraterFields, TallerFields, NidoFields,
                                         DunasFields, CanteraFields, ForjaFields, CalderaFields, GuaridaFields,
                                         RobleFields, SantuarioFields, MaelstromFields, FosaFields, TemploFields,
                                         CiudadFields, JotunnFields>;

inline constexpr std::int32_t kColossalRegionBlocks = 8192;

struct ColumnCell {
    std::int32_t x = 0;
    std::int32_t z = 0;
};

struct LocalPoint {
    float u = 0.0f;
    float v = 0.0f;
};

struct ColossalPlan {
    const ColossalDefinition* definition = nullptr;
    std::int32_t regionX = 0;
    std::int32_t regionZ = 0;
    std::int32_t originX = 0;  // the anchor column: the origin of the local frame
    std::int32_t originZ = 0;
    std::uint8_t facing = 0;  // quarter turns of the local frame, 0..3
    std::int32_t baseY = 0;   // the shape's reference height
    ColossalShapeFields shapeFields;
    // Section hints for the world's streaming: per slot, the distance from the anchor within
    // which that section of a column is wanted while the viewer is inside; 0 never.
    std::array<std::int16_t, kColumnSlotCount> sectionReach{};
    std::int32_t sectionMaskReach = 0;
    std::uint32_t sectionMask = 0;

    // World column of local cell (u, v): its centre turned `facing` quarter turns.
    ColumnCell LocalToWorld(std::int32_t u, std::int32_t v) const;
    // The inverse for a world point, without cell centring.
    LocalPoint WorldToLocal(float x, float z) const;
};

// What every planner is handed: s = seed * 0x9E3779B1 ^ 0x0C0105A1.
std::uint32_t ColossalRollState(std::int32_t worldSeed);
// The facing of a new plan of the given priority in region (rx, rz).
std::uint8_t ColossalFacing(std::int32_t priority, std::int32_t rx, std::int32_t rz, std::uint32_t rollState);
// The raiz's facing: the same hash without the priority term.
std::uint8_t RaizFacing(std::int32_t rx, std::int32_t rz, std::uint32_t rollState);
// The structure key of region (rx, rz): tag 0x5C for priority 1, else 0x60 | (priority & 0x1F).
std::uint64_t ColossalStructureKey(std::int32_t rx, std::int32_t rz, std::int32_t priority);

// A plan being built: the planner fills both records, then hands out `plan`.
struct ColossalPlanDraft {
    std::shared_ptr<ColossalPlan> colossal;
    std::shared_ptr<DungeonPlan> plan;
};

// The first steps of every planner: the colossal record with its definition, region, origin
// and facing (ColossalFacing, or RaizFacing for the raiz), and the dungeon plan pointing at the
// definition, keyed by ColossalStructureKey, holding the record. Planners go on with `baseY`,
// the shape fields, the entrance, box, rooms, doors and props, then set `isColossal` and
// `vaultBox`.
ColossalPlanDraft BeginColossalPlan(const ColossalDefinition& definition, std::int32_t regionX, std::int32_t regionZ,
                                    std::int32_t originX, std::int32_t originZ, std::uint8_t facing);

// Appends a room over local cells uFrom..uTo-1 by vFrom..vTo-1 and structure heights
// yFrom..yTo; returns its index.
std::int32_t AddColossalRoom(const ColossalPlan& frame, DungeonPlan& plan, std::uint8_t kind, std::int32_t uFrom,
                             std::int32_t vFrom, std::int32_t uTo, std::int32_t vTo, std::int32_t yFrom,
                             std::int32_t yTo);
// Appends a travel menhir at local cell (u, v), world height y.
void AddColossalMenhir(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t v, std::int32_t y);
void AddColossalMenhirAt(const ColossalPlan& frame, DungeonPlan& plan, float u, float v, std::int32_t y);
// Appends a door of room `room` at local cell (u, v), world height y, in the wall the frame's
// facing turns across the local x axis.
void AddColossalDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t v, std::int32_t y,
                     std::int32_t room);
// The plan's box over x and z: the footprint radius round the site.
void SetColossalFootprint(DungeonPlan& plan, const ColossalDefinition& definition, std::int32_t siteX,
                          std::int32_t siteZ);
// A room's box as a vault box: its lowest and highest cells on x and z, its heights as they are.
std::array<std::int32_t, 6> VaultBoxOfRoom(const DungeonRoom& room);
