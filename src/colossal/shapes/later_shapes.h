// The fourteen colossal shapes of «Colossal structures II and their stages in play»: their planners,
// carvers, room and section members and runtime members, each a plain function that plans and
// carves nothing and answers false or "" until then.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/later_runtime.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Planners (the common planner arguments).
std::shared_ptr<const DungeonPlan> PlanMaelstrom(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
// Returns a null pointer whatever the arguments, so the result must be tested before it is
// dereferenced or bound to the `const DungeonPlan&` that the carvers, room names and section slots
// take. PlanJotunn differs here: its contract is never empty.
std::shared_ptr<const DungeonPlan> PlanAtlantida(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
// The region and site coordinates are four adjacent parameters of one integer type, so a swapped
// pair compiles without complaint; keep the order region X, region Z, site X, site Z.
std::shared_ptr<const DungeonPlan> PlanTemplo(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
std::shared_ptr<const DungeonPlan> PlanFosa(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
// `rollState` is passed by value, so a planner cannot advance the caller's own copy of the roll
// state through it.
std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
std::shared_ptr<const DungeonPlan> PlanCiudad(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
// The signature matches the other planners here exactly, so one function pointer type can hold
// them all; changing a parameter in one breaks such shared use.
std::shared_ptr<const DungeonPlan> PlanRoble(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
std::shared_ptr<const DungeonPlan> PlanGuarida(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);
// The plan is handed out as shared and const: several holders may keep it alive, and none can
// alter it through this pointer.
std::shared_ptr<const DungeonPlan> PlanSantuario(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carvers (the common carver arguments).
void CarveMaelstrom(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
// Takes the plan by reference, so there is no way to pass an absent one; a null planner result has
// to be filtered out before this call.
void CarveAtlantida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
void CarveTemplo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
// Leaves the sections exactly as it received them and reports nothing back, since the return type
// is void.
void CarveFosa(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
void CarveCaldera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
// `columnHeights` is a raw pointer that the body never reads, so a null one does no harm here;
// CarveJotunn likewise has a defined result without heights, which is to carve nothing.
void CarveCiudad(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
void CarveRoble(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
void CarveGuarida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);
// `cx`, `cz`, `yMin` and `yMax` share one integer type, and the section argument sits between the
// two pairs.
void CarveSantuario(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// Room names: the static name of the room holding the point.
const char* SeaColossalRoomName(const DungeonPlan& plan, float x, float y, float z);
// The pointer refers to a string literal, so it is never null, must not be freed and stays valid
// after the plan is gone.
const char* FosaRoomName(const DungeonPlan& plan, float x, float y, float z);
const char* CalderaRoomName(const DungeonPlan& plan, float x, float y, float z);
// The point is given as floats, while RobleStageBlock takes whole block coordinates.
const char* RobleRoomName(const DungeonPlan& plan, float x, float y, float z);
const char* GuaridaRoomName(const DungeonPlan& plan, float x, float y, float z);
// Depends on neither the plan nor the point, so repeated calls give the same answer.
const char* SantuarioRoomName(const DungeonPlan& plan, float x, float y, float z);

// Section slots: the four sections as slot pairs.
void SeaColossalSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
// Overwrites `out` with a value-initialised object, so nothing the caller stored there before the
// call survives.
void TemploSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
void FosaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
void CalderaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
// Because `out` is reset on each call, one object can be reused for several plans without carrying
// slots over from the previous one.
void CiudadSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
void RobleSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
void GuaridaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
// Success is not signalled separately: the result is only what `out` holds afterwards, and the
// plan is left unread.
void SantuarioSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);

// Runtime members: later_runtime.h.
