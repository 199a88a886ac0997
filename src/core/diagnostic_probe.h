// Diagnostic probes are environment variables named VELK_SONDA_ and a topic; any non-empty
// value switches one on. Each caller keeps the answer in a static of its own, so a probe is
// read once per process.
#pragma once

#include <string>

bool IsProbeVariableSet(const char* name);
// The value itself, for the few probes whose value chooses what they do; empty when unset.
std::string ProbeVariableValue(const char* name);
