#include "models/model_export.h"

void ExportBuiltinModels(const std::string&, std::vector<std::string>&) {}
