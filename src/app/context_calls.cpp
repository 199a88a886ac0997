#include "app/context_calls.h"

#include "app/options_wiring.h"
#include "screens/board_panel.h"
#include "screens/codex_panel.h"
#include "screens/crafting_panel_calls.h"
#include "screens/trade_panel.h"
#include "session/state/app_context.h"

void FillContextCalls(AppContext& context, const std::string& dataFolder, std::optional<data::ModsPrint>& modsPrint)
{
    screens::FillCraftingPanelCalls(context.inGamePanels);
    screens::FillTradePanelCalls(context.inGamePanels);
    screens::FillBoardPanelCalls(context.inGamePanels);
    screens::FillCodexPanelCalls(context.inGamePanels);
    FillOptionsPanelCall(context);
    context.modsPrint = [&dataFolder, &modsPrint]() -> const data::ModsPrint& {
        if (!modsPrint)
            modsPrint = data::ComputeModsPrint(dataFolder);
        return *modsPrint;
    };
}
