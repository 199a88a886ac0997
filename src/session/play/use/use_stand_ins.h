// What the use chain asks of rooms that are not built yet, and who rides what. Each stand-in
// answers with the least form: nothing happens, no vehicle is ridden (the weather is
// weather_seams.h's).
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct PlacedFurniture;
struct SessionPet;

// Setting a held vehicle down; true when it took the press.
// Sets a vehicle down once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
bool SetVehicleDown();

// The name of the ridden pet; empty when none is ridden.
std::string RiddenPetName(const SessionPet& pets);
// Answers from the vehicles once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
bool IsRidingVehicle();
