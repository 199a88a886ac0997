#include "colossal/shapes/later_shapes.h"

#include <algorithm>

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanMaelstrom(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanAtlantida(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanTemplo(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanFosa(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanCiudad(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanRoble(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanGuarida(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanSantuario(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
void CarveMaelstrom(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveAtlantida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveTemplo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveFosa(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveCaldera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveCiudad(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveRoble(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveGuarida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void CarveSantuario(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
const char* SeaColossalRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    (void)plan, (void)x, (void)y, (void)z;
    return "";
}

// Comes with «Colossal structures II and their stages in play».
const char* FosaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    (void)plan, (void)x, (void)y, (void)z;
    return "";
}

// Comes with «Colossal structures II and their stages in play».
const char* CalderaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    (void)plan, (void)x, (void)y, (void)z;
    return "";
}

// Comes with «Colossal structures II and their stages in play».
const char* RobleRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    (void)plan, (void)x, (void)y, (void)z;
    return "";
}

// Comes with «Colossal structures II and their stages in play».
const char* GuaridaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    (void)plan, (void)x, (void)y, (void)z;
    return "";
}

// Comes with «Colossal structures II and their stages in play».
const char* SantuarioRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    (void)plan, (void)x, (void)y, (void)z;
    return "";
}

// Comes with «Colossal structures II and their stages in play».
void SeaColossalSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void TemploSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void FosaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void CalderaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void CiudadSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void RobleSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void GuaridaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
void SantuarioSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

// Comes with «Colossal structures II and their stages in play».
bool MaelstromCurrent(const DungeonPlan& plan, const Vector3& point, CurrentVector& out)
{
    (void)plan, (void)point;
    out = {};
    return false;
}

// Comes with «Colossal structures II and their stages in play».
bool SantuarioLoop(const DungeonPlan& plan, const Vector3& point, const Vector3& view, Vector3& newPosition,
                   std::uint8_t& kind)
{
    (void)plan, (void)point, (void)view, (void)newPosition, (void)kind;
    return false;
}

// Comes with «Colossal structures II and their stages in play».
BlockId AtlantidaStageBlock(const DungeonPlan& plan, std::uint32_t stage, std::int32_t x, std::int32_t y,
                            std::int32_t z, BlockId block)
{
    (void)plan, (void)stage, (void)x, (void)y, (void)z;
    return block;
}

// Comes with «Colossal structures II and their stages in play».
bool TemploStageBlock(const ColossalDefinition& definition, std::uint32_t mask, float u, float v, float c,
                      std::int32_t h, BlockId& out)
{
    (void)definition, (void)mask, (void)u, (void)v, (void)c, (void)h, (void)out;
    return false;
}

// Comes with «Colossal structures II and their stages in play».
BlockId RobleStageBlock(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                        BlockId current)
{
    (void)plan, (void)mask, (void)x, (void)y, (void)z;
    return current;
}

float AtlantidaWaterLevel(std::int32_t stage)
{
    constexpr float kLevels[4] = {0.0f, -52.0f, -95.0f, -172.0f};
    return kLevels[std::clamp(stage, 0, 3)];
}
