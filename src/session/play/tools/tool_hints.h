#pragma once

#include <cstdint>
#include <string>

// The line under the crosshair that tells what the next key does, and where it stands.

// The kind of vehicle within boarding reach, as the hint words it.
enum class NearVehicle : std::uint8_t { kNone, kAirship, kCarriage, kCargo, kSeatless, kCart, kBoat };

// The vehicles' part of the situation.
struct VehicleHintFacts {
    bool riding = false;
    bool ridingRail = false;  // the ridden vehicle runs on rails
    bool passenger = false;
    bool holdingVehicleItem = false;
    bool heldRail = false;  // the held item is a cart's
    NearVehicle near = NearVehicle::kNone;
    bool nearAtStop = false;  // a line vehicle waits where it takes passengers
    std::string fareText;     // the line vehicle's fare, worded
};

// What the situation offers this frame, with the key names already worded.
struct HintFacts {
    bool seated = false;
    std::string useVerb;   // the verb of what the crosshair rests on; empty for none
    std::string placeKey;  // the key of place_block
    std::string mountKey;
    std::string forwardKey;
    std::string backKey;
    std::string leftKey;
    std::string rightKey;
    VehicleHintFacts vehicle;
};

// The first hint that applies, in its priority: riding a rail vehicle, riding another,
// sitting, a vehicle within reach, the aimed thing's verb, then a vehicle item in the hand.
std::string SituationHint(const HintFacts& facts);

// How far below the screen centre the hint line stands: under the name box and the crop
// line when they show. `lineHeight` is the UI batch's line advance at scale 1.
float HintLineDrop(bool nameBox, bool cropLine, float lineHeight);

inline constexpr float kNameBoxScale = 0.85f;
inline constexpr float kCropLineScale = 0.75f;
