/*
 * Derives a colossal structure's stage from its done rooms and puts a stage change into words.
 * StructureStage keeps no state: the same plan and steps give the same stage, which is a count, a
 * bit mask or a plain 0 or 1 depending on the shape. DescribeStageChange must read the number in
 * the same way, so both switches have to change together. The caller compares stages, stores the
 * new one and delivers the texts.
 */
#include "session/play/colossal/structure_stages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdarg>
#include <cstdio>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida_runtime.h"
#include "dungeons/runtime/dungeon_rooms.h"

namespace {

constexpr std::int32_t kAtlantisPumps = 3;
constexpr std::int32_t kTempleWings = 3;
constexpr std::uint16_t kTempleWellRoom = 4;
constexpr std::int32_t kTempleWellBit = 8;
constexpr std::int32_t kBothSeals = 3;
// Index 0 is a filler, so stage n names pump n directly.
constexpr std::array<const char*, 4> kPumpNames = {"", "la Bomba del Alba", "la Bomba del Cenit", "la Bomba del Ocaso"};
constexpr std::array<const char*, 3> kWingNames = {"norte", "sur", "este"};

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...)
{
    // Text beyond 255 bytes is cut, since the last byte holds the terminator.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Needs a plan with both colossal and definition set; both public functions test this before
// calling.
ColossalShape ShapeOf(const DungeonPlan& plan)
{
    return plan.colossal->definition->shape;
}

// A room index past the end of the plan counts as not done, so callers may ask for rooms a plan
// lacks.
bool RoomDone(const DungeonPlan& plan, const DungeonRuntime& steps, std::uint16_t room)
{
    return room < plan.rooms.size() && IsStructureStepDone(steps, plan.siteKey, room);
}

// Bit i for each done room i below `count`.
std::int32_t DoneBits(const DungeonPlan& plan, const DungeonRuntime& steps, std::int32_t count)
{
    // With rooms 0 and 2 done and count 3, the mask is 1 + 4 = 5.
    std::int32_t mask = 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (RoomDone(plan, steps, static_cast<std::uint16_t>(i))) mask |= 1 << i;
    return mask;
}

unsigned long long KeyOf(const DungeonPlan& plan) { return static_cast<unsigned long long>(plan.siteKey); }

}  // namespace

StageReading StructureStage(const DungeonPlan& plan, const DungeonRuntime& steps)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr) return {};
    switch (ShapeOf(plan)) {
    case kShapeAtlantida: {
        // Pumps count in order, up to the first one not done: rooms 0 and 2 done without room 1
        // give stage 1.
        std::int32_t pumps = 0;
        while (pumps < kAtlantisPumps && RoomDone(plan, steps, static_cast<std::uint16_t>(pumps))) ++pumps;
        return {StageKind::kAtlantis, pumps};
    }
    case kShapeTemplo: {
        std::int32_t mask = DoneBits(plan, steps, kTempleWings);
        // The wings fill bits 1, 2 and 4, so the well takes 8, and everything done gives 15. Its
        // room index is 4, not 3, hence the separate test.
        if (plan.rooms.size() > kTempleWellRoom && RoomDone(plan, steps, kTempleWellRoom)) mask |= kTempleWellBit;
        return {StageKind::kTemple, mask};
    }
    case kShapeRoble: return {StageKind::kOakLair, RoomDone(plan, steps, 0) ? 1 : 0};
    // The den shares the oak's kind but follows room 1 instead of room 0.
    case kShapeGuarida: return {StageKind::kOakLair, RoomDone(plan, steps, 1) ? 1 : 0};
    case kShapeCaldera: return {StageKind::kCaldera, DoneBits(plan, steps, 2)};
    default: return {};
    }
}

StageNews DescribeStageChange(const DungeonPlan& plan, std::int32_t before, std::int32_t stage, bool seenBefore)
{
    StageNews news;
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr) return news;
    std::vector<std::string> notices;
    // From 1 to 5 this is 4, and from 5 back to 1 it is 0, so a falling mask announces nothing.
    // Shapes whose stage is not a mask compare stage with before instead.
    const std::int32_t fresh = stage & ~before;  // the bits this change sets
    switch (ShapeOf(plan)) {
    case kShapeAtlantida: {
        const float level = AtlantidaWaterLevel(stage);
        news.logLine = Printed("Atlántida %llx: etapa %d (el agua a %.0f)", KeyOf(plan), stage, static_cast<double>(level));
        // A jump over several stages gives one notice: from 0 to 2 only the second pump is named.
        // The clamp keeps the index inside the name table.
        if (stage > before)
            notices.push_back(Printed("Se enciende %s: el agua de la Atlántida baja a %.0f",
                                      kPumpNames[static_cast<std::size_t>(std::clamp(stage, 1, kAtlantisPumps))],
                                      static_cast<double>(level)));
        break;
    }
    case kShapeTemplo: {
        // The mask drops the well's bit before counting: stage 13 becomes 5, two gates closed.
        const int closed = std::popcount(static_cast<unsigned>(stage & 7));
        news.logLine = Printed("Templo %llx: etapa %d (%d compuertas cerradas)", KeyOf(plan), stage, closed);
        for (std::int32_t i = 0; i < kTempleWings; ++i)
            if ((fresh & (1 << i)) != 0)
                notices.push_back(Printed("Se cierra la compuerta del ala %s: el Núcleo Rojo pierde fuerza (%d de 3)",
                                          kWingNames[static_cast<std::size_t>(i)], closed));
        if ((fresh & kTempleWellBit) != 0)
            notices.emplace_back("La sangre de la Pila del Núcleo se va: se ve la trampilla de la Celda");
        break;
    }
    case kShapeRoble:
        news.logLine = Printed("%s %llx: etapa %d", "Roble Madre", KeyOf(plan), stage);
        if (stage > before)
            notices.emplace_back(
                "¡El Roble Madre tiembla! Se rompe el tapón de corteza del fondo del tronco: baja por la liana");
        break;
    case kShapeGuarida:
        news.logLine = Printed("%s %llx: etapa %d", "Guarida de la Aurora", KeyOf(plan), stage);
        if (stage > before) notices.emplace_back("Cae la manada del Claro del Aullido: la ventisca se calma");
        break;
    case kShapeCaldera:
        news.logLine = Printed("Caldera %llx: etapa %d", KeyOf(plan), stage);
        if ((fresh & 1) != 0) notices.emplace_back("Se rompe el Sello del Vacío");
        if ((fresh & 2) != 0) notices.emplace_back("Se rompe el Sello del Fuego");
        // Tests the whole stage, not the fresh bits, so the caller must call only on a change or
        // the door would be announced again. From 0 to 3 all three notices appear.
        if (stage == kBothSeals)
            notices.emplace_back(
                "Con los dos sellos rotos, se abre la puerta del Corazón Partido (al pie del pozo de la Antesala)");
        break;
    default: break;
    }
    // The log line is returned either way; notices for a structure not seen before are dropped
    // here.
    if (seenBefore) news.notices = std::move(notices);
    return news;
}
