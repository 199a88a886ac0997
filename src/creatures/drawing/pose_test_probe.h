#pragma once

#include <string_view>

namespace creatures {

// True only when the pose probe is on and forces exactly this pose name.
bool PoseTestNameIs(std::string_view name);

}  // namespace creatures
