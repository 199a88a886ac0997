/*
 * Turns the session's facts into the pause menu's rows as plain data, keeping no state. The
 * creative row is built apart because its text, detail and enabled flag each depend on who owns
 * the world and on the Dark Velk rule.
 */
#include "session/view/panels/pause_menu_entries.h"

#include <algorithm>

namespace {

const char* CreativeDetail(const PauseMenuFacts& facts)
{
    if (facts.joined)
        return facts.operatorCreative ? "Creativo sólo para ti: eres operador" : "El mundo es del anfitrión";
    if (DarkVelkBlocksCreative(facts))
        return kDarkVelkNoCreativeText;
    return facts.worldCreative ? "Fabricas sin materiales ni estación" : "Fabricar gasta materiales y pide estación";
}

const char* SaveDetail(const PauseMenuFacts& facts)
{
    // Outranks the joined case: with saving off, the row is disabled for a guest too.
    if (facts.noSave)
        return "Esta sesión no guarda (--no-save)";
    if (facts.joined)
        return "Tu personaje; el mundo es del anfitrión";
    return "También se guarda sola cada 5 minutos";
}

}  // namespace

bool DarkVelkBlocksCreative(const PauseMenuFacts& facts)
{
    // A world already in creative is never blocked, so its entry stays enabled for the host.
    return facts.darkVelkWorld && !facts.worldCreative && !facts.testCheatsAllowed;
}

MenuEntry CreativeModeEntry(const PauseMenuFacts& facts)
{
    const bool on = facts.joined ? facts.operatorCreative : facts.worldCreative;
    MenuEntry entry;
    entry.text = on ? "Modo creativo: sí" : "Modo creativo: no";
    entry.description = CreativeDetail(facts);
    // A guest can't use the row even when it reads "sí" for his operator right.
    entry.enabled = !facts.joined && !DarkVelkBlocksCreative(facts);
    return entry;
}

std::vector<MenuEntry> PauseMenuEntries(const PauseMenuFacts& facts)
{
    const char* leaveDetail = facts.noSave ? "" : "Guarda antes de salir";
    // The order must match the PauseEntry values, as a row's index is its meaning: "Guardar" is 1,
    // "Salir del juego" is 7.
    return {
        {"Continuar", "", true},
        {"Guardar", SaveDetail(facts), !facts.noSave},
        {"Opciones", "Teclas, ratón, distancia de visión", true},
        CreativeModeEntry(facts),
        {"Tienda", "Abrir o cerrar tu puesto", true},
        {"Informar de un fallo", "Guarda una captura, el registro y la partida en informes/", true},
        {"Salir al menú principal", leaveDetail, true},
        {"Salir del juego", leaveDetail, true},
    };
}

float MenuTopFor(const MenuList& list, float uiHeight, float headroom)
{
    // With height 720, headroom 124 and a list of 300, the top is (720 - 300 + 124) / 2 = 272,
    // leaving 148 above and below. A list too tall for that starts at 132.
    return std::max(headroom + 8.0f, (uiHeight - MenuListHeight(list) + headroom) / 2.0f);
}
