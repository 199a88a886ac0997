// The calls the app context carries down into the sessions, set once at start-up: the data
// folder's fingerprint and the options panel.
#pragma once

#include <optional>
#include <string>

#include "core/mods_print.h"

struct AppContext;

// `modsPrint` caches the fingerprint of `dataFolder`: both must outlive the context.
void FillContextCalls(AppContext& context, const std::string& dataFolder, std::optional<data::ModsPrint>& modsPrint);
