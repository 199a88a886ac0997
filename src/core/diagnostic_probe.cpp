/*
 * Queries the environment on each call; an unset variable and an empty one give the same answer.
 */
#include "core/diagnostic_probe.h"

#include <cstdlib>

bool IsProbeVariableSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

std::string ProbeVariableValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}
