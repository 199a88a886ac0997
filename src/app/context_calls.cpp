/*
 * Fills the context in place and keeps the fingerprint as a bare pointer.
 */
#include "app/context_calls.h"

#include "app/options_wiring.h"
#include "session/state/app_context.h"

void FillContextCalls(AppContext& context, const data::ModsPrint* modsPrint)
{
    FillOptionsPanelCall(context);
    context.modsPrint = modsPrint;
}
