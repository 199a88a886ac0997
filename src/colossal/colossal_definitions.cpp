#include "colossal/colossal_definitions.h"

#include <algorithm>

#include "content/biome_names.h"
#include "core/file_read.h"
#include "dungeons/dungeon_definitions.h"

namespace {

constexpr std::array<std::string_view, kColossalShapeCount> kShapeNames = {
    "raiz",  "cielo",  "anillo",  "maelstrom", "atlantida", "ferrocarril", "templo", "fosa",
    "caldera", "columnata", "canon", "crater", "taller", "ciudad", "roble", "guarida",
    "nido",  "dunas",  "cantera", "forja",     "santuario", "jotunn"};

}  // namespace

ColossalDefinition::ColossalDefinition()
{
    level = 500;
    kmMin = 20.0f;
    kmMax = 1e9f;
    rooms = 8;
    biomes = ~std::uint64_t{0};
    mound = {blocks::kObsidian, blocks::kPolishedBasalt, blocks::kAdamantineSlab,
             blocks::kAstralQuartz, blocks::kMagmaBrick, blocks::kTerracottaOrange};
    fingers = {0, 72, 144, 216, 288};
    platforms = {{-68, 1, kPlatformCombate}, {-180, 1, kPlatformMenhir}, {-264, -1, kPlatformLlave}};
}

RaizGeometry MakeRaizGeometry(const ColossalDefinition& d)
{
    RaizGeometry g;
    g.crownTop = static_cast<float>(d.crownTop);
    g.hallHeight = static_cast<float>(d.hallHeight);
    for (std::size_t i = 0; i < 3; ++i)
        g.hallFloors[i] = static_cast<float>(d.hallFloors[i]);
    g.shaftRadius = static_cast<float>(d.shaft.radius);
    g.shaftTop = static_cast<float>(d.shaft.top);
    g.shaftBottom = static_cast<float>(d.shaft.bottom);
    g.shaftPitch = static_cast<float>(d.shaft.pitch);
    g.cavernCenter = static_cast<float>(d.cavern.center);
    g.cavernRadiusY = static_cast<float>(d.cavern.radiusY);
    g.cavernRadiusX = static_cast<float>(d.cavern.radiusX);
    g.cavernFloor = static_cast<float>(d.cavern.floor);
    g.cavernPitch = static_cast<float>(d.cavern.pitch);
    g.cavernColumnRing = static_cast<float>(d.cavern.columnRing);
    g.cavernFloorBlock = d.cavern.floor;
    g.cavernColumns = std::clamp(d.cavern.columns, 0, 16);
    return g;
}

std::string_view ColossalShapeName(std::uint8_t shape)
{
    return shape < kShapeNames.size() ? kShapeNames[shape] : std::string_view{};
}

bool ParseColossalDefinition(std::string_view, ColossalDefinition& out, std::string& error)
{
    out = ColossalDefinition{};
    error = "falta 'id'";
    return false;
}

bool LoadColossalDefinitions(const std::string&, std::vector<std::string>&, std::vector<ColossalDefinition>& out)
{
    out.clear();
    return true;
}

const std::vector<std::string>& ColossalDefinitionProblems()
{
    static std::vector<std::string> problems;
    return problems;
}

const std::vector<ColossalDefinition>& ColossalDefinitions()
{
    static const std::vector<ColossalDefinition> definitions = [] {
        std::vector<ColossalDefinition> loaded;
        const std::string folder = FindDataFolder();
        if (!folder.empty())
            LoadColossalDefinitions(folder, const_cast<std::vector<std::string>&>(ColossalDefinitionProblems()), loaded);
        return loaded;
    }();
    return definitions;
}
