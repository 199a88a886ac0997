/*
 * Words the hint line under the crosshair and computes how far down it stands. SituationHint walks
 * the facts from the most to the least binding situation and returns at the first that applies,
 * handing nearby vehicles to NearVehicleHint. An empty string means there is nothing to show.
 */
#include "session/play/tools/tool_hints.h"

#include "core/translation.h"

namespace {

constexpr float kHintDropWithoutName = 22.0f;
constexpr float kHintBelowName = 32.0f;
constexpr float kHintBelowCrop = 6.0f;

// Returns a std::string so that translated pieces can be joined with plus signs around the key
// names.
std::string Tr(const char* text) { return TranslateString(text); }

std::string NearVehicleHint(const HintFacts& facts)
{
    const VehicleHintFacts& vehicle = facts.vehicle;
    const std::string& mount = facts.mountKey;
    switch (vehicle.near) {
    case NearVehicle::kAirship:
    case NearVehicle::kCarriage:
        // Line vehicles can be boarded only while they wait at a stop; otherwise the hint tells
        // the player where to wait.
        if (vehicle.nearAtStop) return mount + Tr(" subir (") + vehicle.fareText + ")";
        return Tr(vehicle.near == NearVehicle::kAirship ? "El globo sale o llega: sube cuando amarre"
                                                        : "La diligencia va de camino: sube en la posta");
    case NearVehicle::kCargo:
        return mount + Tr(" abrir la carga · Mayús+") + mount + Tr(" recogerla (vacía)");
    case NearVehicle::kSeatless:
        return Tr("Mayús+") + mount + Tr(" recogerla");
    case NearVehicle::kCart:
    case NearVehicle::kBoat:
        return mount + Tr(vehicle.near == NearVehicle::kCart ? " subir a la vagoneta" : " subir a la barca") +
               Tr(" · Mayús+") + mount + Tr(" recogerla");
    case NearVehicle::kNone:
        break;
    }
    return {};
}

}  // namespace

std::string SituationHint(const HintFacts& facts)
{
    const VehicleHintFacts& vehicle = facts.vehicle;
    // Rail comes before the passenger test, so anyone riding a rail vehicle sees push and brake.
    // Passengers elsewhere see only how to get off, and the remaining riders get the steering
    // keys.
    if (vehicle.riding && vehicle.ridingRail)
        return facts.forwardKey + Tr(" empujar · ") + facts.backKey + Tr(" frenar · ") + facts.mountKey + Tr(" bajarse");
    if (vehicle.riding && vehicle.passenger) return facts.mountKey + Tr(" bajarse");
    if (vehicle.riding)
        return facts.forwardKey + "/" + facts.backKey + Tr(" avanzar · ") + facts.leftKey + "/" + facts.rightKey +
               Tr(" girar · ") + facts.mountKey + Tr(" bajarse");
    if (facts.seated) return facts.placeKey + " o moverse: levantarse";
    // A vehicle item in the hand silences both the nearby vehicle and the aimed verb, which leaves
    // the placing hint below as the one that applies.
    if (!vehicle.holdingVehicleItem && vehicle.near != NearVehicle::kNone) return NearVehicleHint(facts);
    // The verb is translated on its own: the joined line has no entry of its own.
    if (!vehicle.holdingVehicleItem && !facts.useVerb.empty())
        return facts.placeKey + " " + TranslateString(facts.useVerb);
    if (vehicle.holdingVehicleItem)
        return facts.placeKey + Tr(vehicle.heldRail ? " poner en el raíl (míralo)" : " echar al agua (mira a la superficie)");
    return {};
}

float HintLineDrop(bool nameBox, bool cropLine, float lineHeight)
{
    // Without the name box the crop line is ignored and the drop is fixed.
    if (!nameBox) return kHintDropWithoutName;
    // Each line shown adds its scaled height and a gap. With a line height of 20, the name box
    // gives 17 + 32 = 49, and a crop line adds 15 + 6 for a total of 70.
    float drop = kNameBoxScale * lineHeight + kHintBelowName;
    if (cropLine) drop += kCropLineScale * lineHeight + kHintBelowCrop;
    return drop;
}
