#pragma once

#include <string>
#include <vector>

namespace screens {

// The loading tips of the data folder's "ui/tips.json" (list `tips`). Least
// form: the tips are not read yet, so the list is empty and no problem is added.
std::vector<std::string> LoadTips(const std::string& dataFolder, std::vector<std::string>& problems);

}  // namespace screens
