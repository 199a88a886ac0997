#include "colossal/colossal_definitions.h"

const ColossalDefinitions& GetColossalDefinitions()
{
    static const ColossalDefinitions definitions;
    return definitions;
}
