// What the use chain asks of rooms that are not built yet, and which pet is ridden. Each stand-in
// answers with the least form: nothing happens (the weather is
// weather_seams.h's).
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct PlacedFurniture;
struct SessionPet;

// The name of the ridden pet; empty when none is ridden.
std::string RiddenPetName(const SessionPet& pets);

// A placed travel menhir item becomes a travel menhir at the piece's origin.
// Registers the built menhir once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void AddPlacedTravelMenhir(const PlacedFurniture& piece);
