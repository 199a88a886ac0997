// Diagnostic probes are environment variables named VELK_SONDA_ and a topic; any non-empty
// value switches one on. Each caller keeps the answer in a static of its own, so a probe is
// read once per process.
#pragma once

bool IsProbeVariableSet(const char* name);
