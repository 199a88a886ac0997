/*
 * Ignores its arguments and answers every call with one failure text.
 */
#include "session/screenshot.h"

std::string SaveScreenshot(const std::string&, const std::vector<std::uint8_t>&, std::uint32_t, std::uint32_t)
{
    return "No se pudo guardar la captura";
}
