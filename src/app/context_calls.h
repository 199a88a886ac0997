// What the app context carries down into the sessions from start-up besides the content: the
// data folder's fingerprint and the options panel's call.
#pragma once

#include "core/mods_print.h"

struct AppContext;

// `modsPrint`, computed at start-up (null when start-up ended before it), must outlive the context.
void FillContextCalls(AppContext& context, const data::ModsPrint* modsPrint);
