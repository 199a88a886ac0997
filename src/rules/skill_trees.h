#pragma once

#include <string>
#include <vector>

// The races' skill trees. Least form for start-up: the record exists and the
// loader reads no tree file yet.
namespace game {

struct SkillTree {
    std::string race;
};

// Reads every skill-tree file of `skillsFolder` into `trees`; problems are appended.
// Least form: loads nothing.
void LoadSkillTrees(std::vector<SkillTree>& trees, const std::string& skillsFolder,
                    std::vector<std::string>& problems);

}  // namespace game
