#include "creatures/drawing/pose_test_probe.h"

namespace creatures {

bool PoseTestNameIs(std::string_view /*name*/)
{
    return false;
}

}  // namespace creatures
