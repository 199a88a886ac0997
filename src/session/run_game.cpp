#include "session/run_game.h"

#include "core/log.h"

GameExit RunGame(AppContext&, const GameStart&)
{
    LogPrintf("%s", "Partida: la sesión de juego aún no está hecha; se vuelve al menú");
    return GameExit::BackToMenu;
}
