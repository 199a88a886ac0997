#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0')
            return true;
    }
    return false;
}

Uint32 BoxFlags(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::kError:
        return SDL_MESSAGEBOX_ERROR;
    case MessageIcon::kWarning:
        return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::kInformation:
        break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

void WriteToStandardError(std::string_view title, std::string_view text)
{
    std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
    std::fflush(stderr);
}

}  // namespace

bool DialogsSilenced()
{
    return std::getenv("VELK_SIN_DIALOGOS") != nullptr;
}

void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon)
{
    if (!DialogsSilenced() && DisplayAvailable()) {
        const std::string titleText(title);
        const std::string bodyText(text);
        if (SDL_ShowSimpleMessageBox(BoxFlags(icon), titleText.c_str(), bodyText.c_str(), nullptr) == 0)
            return;
    }
    WriteToStandardError(title, text);
}

}  // namespace platform
