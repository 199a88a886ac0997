#include "screens/worlds_screen.h"

namespace screens {

WorldsResult RunWorldsScreen(const ScreenKit&, const std::string&, const std::string&)
{
    return WorldsResult{};
}

}  // namespace screens
