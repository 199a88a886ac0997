// The colossal structure definitions of the data folder. Least form for
// start-up: the process-wide list exists and holds no definition and no
// problem; reading the definition files comes with later work.
#pragma once

#include <string>
#include <vector>

struct ColossalDefinition {
    std::string id;
};

struct ColossalDefinitions {
    std::vector<ColossalDefinition> definitions;
    std::vector<std::string> problems;
};

// The process-wide list, loaded on first use (safe from any thread).
const ColossalDefinitions& GetColossalDefinitions();
