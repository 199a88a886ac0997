#include "app/context_calls.h"

#include "app/options_wiring.h"
#include "session/state/app_context.h"

void FillContextCalls(AppContext& context, const std::string& dataFolder, std::optional<data::ModsPrint>& modsPrint)
{
    FillOptionsPanelCall(context);
    context.modsPrint = [&dataFolder, &modsPrint]() -> const data::ModsPrint& {
        if (!modsPrint)
            modsPrint = data::ComputeModsPrint(dataFolder);
        return *modsPrint;
    };
}
