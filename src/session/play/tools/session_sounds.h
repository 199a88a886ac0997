// Sounds the session plays the same way from several places.
#pragma once

#include <cstdint>

// The splash of a bucket filled or emptied, at the centre of the block.
void PlayBucketSound(std::int32_t x, std::int32_t y, std::int32_t z);
