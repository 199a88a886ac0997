/*
 * Turns a world point into a Spanish room name, and a plan into the slot ranges and names of its
 * four sections, choosing by the definition's shape byte. A room query moves the point into the
 * structure's own frame, then either runs a local chain of tests or hands the world point to the
 * shape's own function. In those chains the first match wins, so the order of the tests settles
 * every overlap between rooms. The names are string literals and no state is kept between calls. A
 * plan without a colossal record or definition is answered before its frame is read.
 */
#include "colossal/colossal_names.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/anillo.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/cantera.h"
#include "colossal/shapes/cielo.h"
#include "colossal/shapes/ciudad.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/crater.h"
#include "colossal/shapes/dunas.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/forja.h"
#include "colossal/shapes/fosa.h"
#include "colossal/shapes/guarida.h"
#include "colossal/shapes/jotunn.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/raiz.h"
#include "colossal/shapes/roble.h"
#include "colossal/shapes/santuario.h"
#include "colossal/shapes/sea_colossal.h"
#include "colossal/shapes/taller.h"
#include "colossal/shapes/templo.h"

namespace {

// A point in a structure's frame: along u, across v, structure height h, and its distance r.
struct LocalSpot {
    float u = 0.0f;
    float v = 0.0f;
    float h = 0.0f;
    // World height, kept beside h because the raiz shaft layers change at world heights.
    float y = 0.0f;
    // Horizontal distance from the structure's axis; height does not enter.
    float r = 0.0f;
    // Column indices taken with floor, so u = -0.5 is column -1, and an inclusive test such as
    // 44..146 covers u from 44 up to, but not including, 147.
    std::int32_t iu = 0;
    std::int32_t iv = 0;
};

// WorldToLocal undoes the facing here, which lets the room tests use one set of numbers for all
// four facings.
LocalSpot SpotOf(const ColossalPlan& frame, float x, float y, float z)
{
    const LocalPoint p = frame.WorldToLocal(x, z);
    LocalSpot s;
    s.u = p.u;
    s.v = p.v;
    s.y = y;
    s.h = y - 64.0f;
    s.r = std::sqrt(p.u * p.u + p.v * p.v);
    s.iu = static_cast<std::int32_t>(std::floor(p.u));
    s.iv = static_cast<std::int32_t>(std::floor(p.v));
    return s;
}

// Null when the plan has no colossal record or the record has no definition. A non-null result
// therefore also tells the caller that plan.colossal can be dereferenced.
const ColossalDefinition* DefinitionOf(const DungeonPlan& plan)
{
    return plan.colossal == nullptr ? nullptr : plan.colossal->definition;
}

// Apart from the side box, the rooms are stacked, so the tests run from the top down and each one
// needs only its lower bound.
const char* RaizRoom(const ColossalDefinition& d, const LocalSpot& s)
{
    const RaizGeometry g = MakeRaizGeometry(d);
    // This box lies beside the cavern at the cavern's own heights, so it must be tested before the
    // height chain, which would call it the heart. With a cavern floor of -470 it covers h below
    // -448, and column 113 divides the passage from the chamber.
    if (s.iu >= 44 && s.iu <= 146 && s.iv >= -15 && s.iv <= 15 && s.h < g.cavernFloor + 22.0f)
        return s.iu >= 113 ? "La Cámara del Primer Bloque" : "El pasillo de la reja";
    if (s.h > 150.0f)
        return "La Corona";
    // With a top hall floor of 104 and a hall height of 36, this is the band from 140 to 150 near
    // the axis. Farther out, the same heights fall through to the halls.
    if (s.h > g.hallFloors[0] + g.hallHeight && s.r < 30.0f)
        return "El salto de fe";
    if (s.h > g.shaftTop + 1.0f)
        return "Las Salas Huecas";
    if (s.h > g.shaftBottom) {
        // World height 0 is structure height -64; the shaft above it is plain rock, and the layers
        // below are counted in world heights.
        if (s.y >= 0.0f)
            return "El Pozo de las Capas · la roca";
        constexpr std::array<const char*, 4> kLayers = {"El Pozo de las Capas · húmedas", "El Pozo de las Capas · cristal",
                                                        "El Pozo de las Capas · lava", "El Pozo de las Capas · abismo"};
        // One layer per 100 blocks of depth, with truncating division: y = -99.9 gives 0, y = -100
        // gives 1 and y = -230 gives 2, the lava. The clamp keeps everything from -300 down in the
        // last layer.
        const std::int32_t k = std::clamp(static_cast<std::int32_t>(s.y) / -100, 0, 3);
        return kLayers[static_cast<std::size_t>(k)];
    }
    return "El Corazón del Mundo";
}

// Heights are measured from the definition's arena and leg tops, while the ground rooms use fixed
// distances.
const char* CieloRoom(const ColossalDefinition& d, const LocalSpot& s)
{
    const float arenaY = static_cast<float>(d.sky.arenaY);
    // With an arena at 206 the chamber spans h 166 to 203. It must come before the arena and
    // island tests, which would both claim parts of it.
    if (s.iu >= 35 && s.iu <= 62 && s.iv >= -11 && s.iv <= 11 && s.h > arenaY - 40.0f && s.h < arenaY - 3.0f)
        return "La Cámara del Viento Quieto";
    if (s.r < static_cast<float>(d.sky.arenaOuter) + 2.0f && s.h > arenaY - 4.0f)
        return "El Trono del Cielo";
    if (s.h > static_cast<float>(d.sky.legTop) + 1.0f)
        return "Las Islas Ascendentes";
    if (s.u < -170.0f)
        return "La Puerta del Viento";
    // The strip from u = -180 to -170 has already gone to the gate above, so in effect this area
    // starts at -170.
    if (s.u > -180.0f && s.u < -95.0f && s.v > -22.0f && s.v < 66.0f)
        return "El Coloso Caído";
    return s.r < 24.0f ? "El Tornado Eterno" : "El valle del Ojo";
}

// The cell is decided by depth alone and the core by radius alone; the arms of the cross are then
// told apart by which axis the point lies along, and what is left is the mesa.
const char* TemploRoom(const LocalSpot& s)
{
    if (s.h < -10.5f)
        return "La Celda del Núcleo";
    if (s.r < 19.0f)
        return "La Pila del Núcleo";
    if (s.u < -75.0f)
        return "La Fachada";
    if (s.u < -17.0f && std::abs(s.v) < 11.0f)
        return "La Nave de los Fieles";
    if (s.v < -17.0f && std::abs(s.u) < 10.0f)
        return "El Ala Norte";
    if (s.v > 17.0f && std::abs(s.u) < 10.0f)
        return "El Ala Sur";
    if (s.u > 17.0f && std::abs(s.v) < 10.0f)
        return "El Ala Este";
    return "La Mesa";
}

const char* ColumnataRoom(const LocalSpot& s)
{
    // Distance from the hollow column, whose axis stands at u = -206, v = 0 and not at the
    // structure's centre.
    const float d = std::sqrt(s.v * s.v + (s.u + 206.0f) * (s.u + 206.0f));
    if (s.u > 198.0f && std::abs(s.v) < 16.0f && s.h < -189.0f)
        return "La Cámara Fría";
    if (s.h > -40.0f)
        return d < 12.0f ? "La Columna Hueca" : "La Calzada";
    if (d < 12.0f)
        return "La Columna Hueca";
    if (s.u < -179.0f && s.h > -56.0f)
        return "La Galería del Techo";
    if (s.u > 110.0f)
        return "El Río del Manto";
    // Hexagonal distance: the largest projection on three directions 60 degrees apart, with 0.866
    // for the sine of 60. The point (14, 8) gives 14 and counts as inside, though its round
    // distance is about 16.1.
    const float hex = std::max({std::abs(s.u), std::abs(0.5f * s.u + 0.866f * s.v), std::abs(0.5f * s.u - 0.866f * s.v)});
    return hex < 15.0f ? "El Descanso" : "La Columnata";
}

// Works from the bottom up, so each test can assume that the point is not in the deeper zones
// already ruled out.
const char* CraterRoom(const LocalSpot& s)
{
    if (s.h < -340.0f && s.r < 32.0f)
        return "El Corazón Caído";
    if (s.h < -210.0f)
        return s.r < 34.0f && s.h > -332.0f && s.h < -300.0f ? "El Corazón del Meteoro" : "El Cielo bajo Tierra";
    // Must precede the sphere test, because the sphere reaches down to h = -88. At h = -85 and r =
    // 10 the point is about 55.9 from the sphere's centre, inside its 58, yet it belongs to the
    // groove.
    if (s.h < -79.0f && s.r < 23.0f)
        return "El Surco";
    // The meteorite is a sphere of radius 58 centred on the axis at h = -30.
    const float dh = s.h + 30.0f;
    return std::sqrt(dh * dh + s.r * s.r) < 58.0f ? "El Meteorito" : "El Cráter";
}

// Centre of a refuge in local coordinates, with the name to report.
struct Refuge {
    float u;
    float v;
    const char* name;
};

// The squares reach 8 blocks each way from these centres. They neither overlap each other nor
// touch the plaza's radius of 62, so the order of the entries does not matter; moving a centre
// could change that.
constexpr std::array<Refuge, 6> kCiudadRefuges = {{{0.0f, 144.0f, "Refugio 1"},
                                                   {-48.0f, 120.0f, "Refugio 2"},
                                                   {-48.0f, 96.0f, "Refugio 3"},
                                                   {24.0f, 96.0f, "Refugio 4"},
                                                   {72.0f, 72.0f, "Refugio 5"},
                                                   {72.0f, 24.0f, "Refugio 6"}}};

// The vaults lie under the plaza and inside its radius, so they are tested first.
const char* CiudadRoom(const LocalSpot& s)
{
    if (s.h < 2.0f && s.r < 26.0f)
        return "Las Bóvedas del Tesoro";
    if (s.r < 62.0f && s.h < 60.0f)
        return "El Anfiteatro de la Plaza";
    // Runs before the radius test below because Refugio 1 reaches v = 152: the point (0, 150) is
    // beyond 147 and would otherwise be named the north gate.
    for (const Refuge& refuge : kCiudadRefuges)
        if (std::abs(s.u - refuge.u) < 8.0f && std::abs(s.v - refuge.v) < 8.0f && s.h < 32.0f)
            return refuge.name;
    if (s.r > 147.0f)
        return s.v > 145.0f && std::abs(s.u) < 24.0f ? "La Puerta Norte" : "El cráter";
    return "La Ciudad de Cristal";
}

const char* DunasRoom(const ColossalPlan& frame, const LocalSpot& s)
{
    // Shifts heights to the dune's own reference, the one kDunasFloors uses; a baseY of 104 means
    // no shift.
    const float h = s.h - static_cast<float>(frame.baseY - 104);
    if (h < -64.0f) {
        if (s.u > 79.5f)
            return "La Primera Muda";
        if (s.u > 73.0f && std::abs(s.v) < 3.0f)
            return "El pasillo de las rejas";
        return "El Vientre de la Duna";
    }
    // Searches from the deepest floor up and takes the first whose height plus 12 is above the
    // point. For h = -30, floor 4 ends at -52 and fails, floor 3 ends at -26 and matches. This
    // relies on the table running from highest to lowest.
    for (std::size_t i = kDunasFloors.size(); i-- > 0;)
        if (kDunasFloors[i].height + 12.0f > h)
            return kDunasFloors[i].name;
    return h < 34.0f ? "La arena movediza" : "El Remolino";
}

// Mostly walks back along u from the far chamber to the entrance, with heights taken relative to a
// baseY of 64.
const char* ForjaRoom(const ColossalPlan& frame, const LocalSpot& s)
{
    const float h = s.h - static_cast<float>(frame.baseY - 64);
    if (s.u >= 107.5f)
        return "El Molde Maestro";
    // Comes before the anvil's circle, which reaches u = 101 and would take the start of this
    // passage.
    if (s.u > 99.0f && h < -40.0f && std::abs(s.v) < 3.0f)
        return "El pasillo de las rejas";
    if (std::sqrt((s.u - 78.0f) * (s.u - 78.0f) + s.v * s.v) < 23.0f && h < -20.0f)
        return "El Gran Yunque";
    if (s.u > 47.0f && s.u < 57.0f && h < -6.0f)
        return "El Montacargas";
    if (s.u > 18.0f && s.u < 56.0f)
        return "La Galería de los Martinetes";
    if (s.u > -34.0f && s.u <= 18.0f)
        return "La Nave de las Cintas";
    return s.u > -64.5f ? "La Sala de Calderas" : "La Puerta del Fuelle";
}

// Underground rooms need the point to be below the roof and within the long box; anything else is
// the gate or the glacier. The roof follows baseY: at 63 it is h = 22.
const char* JotunnRoom(const ColossalPlan& frame, const LocalSpot& s)
{
    const float top = static_cast<float>(frame.baseY - 63) + 22.0f;
    if (s.h < top && s.u > -67.0f && std::abs(s.v) < 32.0f) {
        if (s.u >= 136.5f)
            return "La Cámara de la Escarcha Eterna";
        // The throne circle reaches u = 131, so the passage has to claim its strip from 128.5
        // first.
        if (s.u > 128.5f && std::abs(s.v) < 3.0f)
            return "El pasillo de las rejas";
        if (std::sqrt((s.u - 100.0f) * (s.u - 100.0f) + s.v * s.v) < 31.0f)
            return "La Sala del Trono";
        if (s.u >= -4.5f)
            return s.u < 56.0f ? "El Salón de los Ecos Helados" : "El pasillo del Trono";
        if (s.u >= -40.0f)
            return s.v >= 8.0f ? "La escalera de los hombres" : "La Escalera de los Gigantes";
        return "El Vestíbulo de los Jötnar";
    }
    return s.u < -66.0f && std::abs(s.v) < 34.0f ? "La Puerta del Jötunn" : "El Glaciar";
}

using SectionName = std::array<const char*, 4>;

// Rows follow the ColossalShape values and columns the section index 0..3, the same order in which
// the slot pairs are filled. A new shape needs its row at its own value; a row left off the end
// would hold null names.
constexpr std::array<SectionName, kColossalShapeCount> kSectionNames = {{
    {"la Corona", "las Salas Huecas", "el Pozo de las Capas", "el Corazón del Mundo"},
    {"la Puerta y el Coloso", "las Islas Ascendentes", "el Trono del Cielo", "la Cámara del Viento Quieto"},
    {"la Puerta del Ciclo", "el Anillo", "la Mordida", "la Primera Muda"},
    {"los Escollos", "la Rampa de los Naufragios", "el Ojo", "la Bodega del Remolino"},
    {"la Muralla de Coral", "las terrazas", "el Templo del Sol", "la Cámara de las Mareas"},
    {"la Puerta y el Gran Andén", "la Espiral", "la Forja del Trono", "la Cámara de la Corona"},
    {"la Fachada", "la Nave y las alas", "la Pila del Núcleo", "la Celda del Núcleo"},
    {"el Faro Ahogado", "la fosa", "el Ojo del Abismo", "la Cámara de la Perla"},
    {"la Grieta y la Antesala", "las Islas del Vacío", "el Corazón Partido", "la Cámara de Magma"},
    {"la Columna Hueca y la Galería", "la Columnata", "el Río del Manto", "la Cámara Fría"},
    {"el Mirador", "las Cornisas", "el Yunque", "la Cámara del Primer Rayo"},
    {"el Cráter y el Meteorito", "el Surco", "el Cielo bajo Tierra", "el Corazón Caído"},
    {"el Monolito y el Pozo", "las Seis Maquetas", "la Mesa del Arquitecto", "el Primer Plano"},
    {"la Puerta Norte", "la ciudad y los refugios", "el Anfiteatro de la Plaza", "las Bóvedas del Tesoro"},
    {"el Tronco Hueco", "la Rama de Fuera y la Bellota", "la Guarida de las Raíces", "la Despensa"},
    {"el Bosque Blanco", "la Ventisca y los claros", "el Lago Helado", "el Lecho de Sköll"},
    {"la Escollera", "las Cornisas y la Cueva del Eco", "el Nido", "la Cámara del Rayo"},
    {"el Remolino y el 1.er piso", "los pisos de abajo", "el Vientre de la Duna", "la Primera Muda"},
    {"el Borde y las rocas", "los Bancos y el Paso Imantado", "el Fondo", "la Veta Madre"},
    {"la Sala de Calderas", "la Nave y la Galería", "el Gran Yunque", "el Molde Maestro"},
    {"el Tejado y la Nave", "la Escalera, la Sala de Lado y el Pasillo", "la Sala de la Tinta", "la Sala Recta"},
    {"el Glaciar y la Puerta", "la Escalera y el Salón de los Ecos", "la Sala del Trono",
     "la Cámara de la Escarcha Eterna"},
}};

using SectionMember = void (*)(const DungeonPlan&, ColossalSectionSlotPairs&);

// Indexed by the shape byte; the raiz (0) is answered here.
constexpr std::array<SectionMember, kColossalShapeCount> kSectionMembers = {
    nullptr,           CieloSectionSlots,       AnilloSectionSlots,      SeaColossalSectionSlots, SeaColossalSectionSlots,
    FerrocarrilSectionSlots, TemploSectionSlots, FosaSectionSlots,       CalderaSectionSlots,     ColumnataSectionSlots,
    CanonSectionSlots, CraterSectionSlots,      TallerSectionSlots,      CiudadSectionSlots,      RobleSectionSlots,
    GuaridaSectionSlots, NidoSectionSlots,      DunasSectionSlots,       CanteraSectionSlots,     ForjaSectionSlots,
    SantuarioSectionSlots, JotunnSectionSlots};

}  // namespace

// Adds 64 to get world height, divides by 32 rounding down, and moves the result up by 14. h = 0
// gives 2 + 14 = 16. h = -470 gives -406 >> 5 = -13, so slot 1, where plain division would give
// -12. Heights outside the range are clamped to slots 0 and 23.
std::int32_t SectionSlotOfHeight(float h)
{
    const std::int32_t whole = static_cast<std::int32_t>(std::floor(h));
    return std::clamp(((whole + 64) >> 5) + 14, 0, 23);
}

// Bounds are converted as given: a pair written high first stays high first.
void SectionSlotsOfHeights(const SectionHeightBounds& bounds, ColossalSectionSlotPairs& out)
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        out.pairs[i] = {SectionSlotOfHeight(bounds[i][0]), SectionSlotOfHeight(bounds[i][1])};
}

// Shapes with a local chain use the converted spot; the others receive the world point and do
// their own conversion. The default case serves the raiz and also any byte without a case.
const char* ColossalRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    const ColossalDefinition* d = DefinitionOf(plan);
    if (d == nullptr)
        return "";
    const ColossalPlan& frame = *plan.colossal;
    const LocalSpot s = SpotOf(frame, x, y, z);
    switch (d->shape) {
    case kShapeCielo: return CieloRoom(*d, s);
    case kShapeAnillo: return AnilloRoomName(plan, x, y, z);
    case kShapeMaelstrom:
    case kShapeAtlantida: return SeaColossalRoomName(plan, x, y, z);
    case kShapeFerrocarril: return FerrocarrilRoomName(plan, x, y, z);
    case kShapeTemplo: return TemploRoom(s);
    case kShapeFosa: return FosaRoomName(plan, x, y, z);
    case kShapeCaldera: return CalderaRoomName(plan, x, y, z);
    case kShapeColumnata: return ColumnataRoom(s);
    case kShapeCanon: return CanonRoomName(plan, x, y, z);
    case kShapeCrater: return CraterRoom(s);
    case kShapeTaller: return TallerRoomName(plan, x, y, z);
    case kShapeCiudad: return CiudadRoom(s);
    case kShapeRoble: return RobleRoomName(plan, x, y, z);
    case kShapeGuarida: return GuaridaRoomName(plan, x, y, z);
    case kShapeNido: return NidoRoomName(plan, x, y, z);
    case kShapeDunas: return DunasRoom(frame, s);
    case kShapeCantera: return CanteraRoomName(plan, x, y, z);
    case kShapeForja: return ForjaRoom(frame, s);
    case kShapeSantuario: return SantuarioRoomName(plan, x, y, z);
    case kShapeJotunn: return JotunnRoom(frame, s);
    default: return RaizRoom(*d, s);
    }
}

// Clears the output first, so a plan without a definition leaves zeros and not the caller's old
// values. A shape byte outside the table takes the raiz path, as in ColossalRoomName.
void ColossalSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    const ColossalDefinition* d = DefinitionOf(plan);
    if (d == nullptr)
        return;
    if (d->shape < kSectionMembers.size() && kSectionMembers[d->shape] != nullptr) {
        kSectionMembers[d->shape](plan, out);
        return;
    }
    const RaizGeometry g = MakeRaizGeometry(*d);
    const auto pair = [](float low, float high) { return SectionSlotPair{SectionSlotOfHeight(low), SectionSlotOfHeight(high)}; };
    // With the default heights the pairs are 20..23, 16..20, 6..16 and 1..6: neighbouring sections
    // share their border slot, so a slot alone does not identify one section.
    out.pairs[0] = pair(150.0f, g.crownTop);
    out.pairs[1] = pair(g.hallFloors[2] - 3.0f, g.hallFloors[0] + g.hallHeight + 3.0f);
    out.pairs[2] = pair(g.shaftBottom, g.shaftTop);
    out.pairs[3] = pair(g.cavernFloor - 4.0f, g.cavernCenter + g.cavernRadiusY);
}

// Without a definition this falls back to the raiz names, unlike ColossalRoomName, which returns
// an empty string.
const char* ColossalSectionName(const DungeonPlan& plan, std::uint32_t index)
{
    if (index > 3)
        return "";
    const ColossalDefinition* d = DefinitionOf(plan);
    const std::size_t shape = d != nullptr && d->shape < kSectionNames.size() ? d->shape : 0;
    return kSectionNames[shape][index];
}

// Walks the columns of a disc around the axis, asks RaizMoundTop for each top and fills up from
// the cavern floor. Positions are added to what the list already holds, column by column and
// bottom to top.
void RaizMoundBlocks(const DungeonPlan& plan, std::vector<Vector3i>& out)
{
    const ColossalDefinition* d = DefinitionOf(plan);
    if (d == nullptr || d->shape != kShapeRaiz)
        return;
    const ColossalPlan& frame = *plan.colossal;
    const float F = static_cast<float>(d->cavern.floor);
    const std::int32_t K = d->cavern.floor;
    for (std::int32_t v = -11; v <= 10; ++v) {
        for (std::int32_t u = -11; u <= 10; ++u) {
            // Block centres, so the disc is symmetric about the axis: columns -1 and 0 lie at -0.5
            // and 0.5.
            const float a = static_cast<float>(u) + 0.5f;
            const float b = static_cast<float>(v) + 0.5f;
            if (std::sqrt(a * a + b * b) >= 10.5f)
                continue;
            const float top = RaizMoundTop(u, v, F);
            // Written as a negation so that a NaN top is skipped too.
            if (!(top > F))
                continue;
            const std::uint8_t facing = frame.facing & 3;
            // The inverse of WorldToLocal, applied to block centres. Flooring a turned centre
            // gives the same cell as LocalToWorld: for facing 1 and v = 3, -3.5 floors to -4,
            // which is -v - 1.
            const LocalPoint turned = facing == 0   ? LocalPoint{a, b}
                                      : facing == 1 ? LocalPoint{-b, a}
                                      : facing == 2 ? LocalPoint{-a, -b}
                                                    : LocalPoint{b, -a};
            const std::int32_t x = frame.originX + static_cast<std::int32_t>(std::floor(turned.u));
            const std::int32_t z = frame.originZ + static_cast<std::int32_t>(std::floor(turned.v));
            // A block is included when its centre is below the top. With a floor of -470 and a top
            // of -467.2 that gives k = -470, -469 and -468, at world heights -406 to -404.
            for (std::int32_t k = K; static_cast<float>(k) + 0.5f < top; ++k)
                out.push_back({x, k + 64, z});
        }
    }
}
