#include "session/frame/loop/session_exit.h"

GameExit ChooseGameExit(const SessionFlow& flow)
{
    const bool left = flow.leaveRequested && !flow.closedWhileLoading;
    if (left && flow.hostLost)
        return GameExit::HostLost;
    if (flow.quitRequested)
        return GameExit::Quit;
    if (left)
        return GameExit::BackToMenu;
    return GameExit::Quit;  // the quit message ended the loop, or the window closed while loading
}
