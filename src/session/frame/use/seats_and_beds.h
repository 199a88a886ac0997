// Sitting on a seat, lying in a bed and getting up again. It touches the use record, the
// player's body and the hints, through the use rooms' view (use_world.h).
#pragma once

#include "core/vector_math.h"

struct PhysicsBody;
struct PlacedFurniture;
struct SessionUse;
struct LookTarget;
struct UseWorld;


// The use of a seat or a bed the crosshair rests on.
void SitDown(UseWorld& world, const LookTarget& target);
void UseBed(UseWorld& world, const LookTarget& target);

// What may make a seated player get up this frame besides the use key.
struct GetUpInput {
    bool moveHeld = false;  // a movement key or jump is held
};

// Every frame while seated; true when the use key made the player get up, which takes
// its press.
bool RunGettingUp(UseWorld& world, const GetUpInput& input);

// Out of the seat or bed onto the first free spot beside the piece, at rest.
void StandBesidePiece(UseWorld& world, const PlacedFurniture& piece);

// Inside the fixed step: the seated body rests on the seat, at rest and on the ground.
void HoldSeatedBody(PhysicsBody& body, const SessionUse& use);
