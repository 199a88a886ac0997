#include "screens/loading_tips.h"

namespace screens {

std::vector<std::string> LoadTips(const std::string&, std::vector<std::string>&)
{
    return {};
}

}  // namespace screens
