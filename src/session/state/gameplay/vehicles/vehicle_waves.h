// The water's waves where boats float and spray lands.
#pragma once

// The sum of the two waves at a point of the water at a time (seconds).
float WaveHeight(float x, float z, float time);
