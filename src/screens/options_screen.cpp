/*
 * Returns true at once and uses neither of its arguments.
 */
#include "screens/options_screen.h"

namespace screens {

bool RunOptionsScreen(const ScreenKit&, Settings&)
{
    return true;
}

}  // namespace screens
