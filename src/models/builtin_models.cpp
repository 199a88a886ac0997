#include "models/builtin_models.h"

std::span<const BuiltinModelEntry> CopyBuiltinModelTable() { return {}; }

const BuiltinModelEntry* FindBuiltinModel(std::string_view) { return nullptr; }

bool BuildBuiltinModel(std::string_view, VoxelModel&) { return false; }
