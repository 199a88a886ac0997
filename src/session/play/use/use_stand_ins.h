// The ridden pet's name, as the use chain and the fixed step ask it.
#pragma once

#include <string>

struct SessionPet;

// The name of the ridden pet; empty when none is ridden.
std::string RiddenPetName(const SessionPet& pets);
