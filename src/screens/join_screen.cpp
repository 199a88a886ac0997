#include "screens/join_screen.h"

namespace screens {

JoinResult RunJoinScreen(const ScreenKit&, const data::ModsPrint&)
{
    return JoinResult{};
}

}  // namespace screens
