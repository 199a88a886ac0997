#pragma once

// The source tree this benchmark program was built from. It is compiled into one small object
// of the build folder, so the benchmarks' own objects name no clone's folder and a fresh clone
// reuses them from the compiler cache.
const char* BenchSourceDir();
