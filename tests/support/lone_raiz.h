// A single raiz definition that stands on any summit at any distance: enough for the siting
// and the kept-region checks to find a structure near the origin of any seed.
#pragma once

#include <vector>

#include "colossal/colossal_definitions.h"

namespace testing_support {

inline std::vector<ColossalDefinition> LoneRaiz()
{
    ColossalDefinition d;
    d.id = "raiz";
    d.minPeak = 0;
    d.kmMin = 0.0f;
    d.kmMax = 1000.0f;
    return {d};
}

}  // namespace testing_support
