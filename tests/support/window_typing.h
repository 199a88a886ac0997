// Keyboard events as the window system queues them, fed to a hidden window's pump: so a
// test can split one typing into as many frames as it likes and see what each frame gets.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/app_window.h"
#include "platform/window_events.h"

namespace testing_support {

inline SDL_Event KeyboardEvent(Uint32 type, SDL_Scancode scancode)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    return event;
}

// The events that arrive together, as one key-down and the character it types do; a key-up
// is a group of its own.
using EventGroup = std::vector<SDL_Event>;

// Taps of the keys that type `text` (lower-case letters, digits, space, '/', '\r' for
// Enter), each its key-down with its character, then its key-up.
inline std::vector<EventGroup> TypingEvents(std::string_view text)
{
    std::vector<EventGroup> groups;
    for (const char c : text) {
        SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
        if (c >= 'a' && c <= 'z')
            scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
        else if (c >= '1' && c <= '9')
            scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
        else if (c == '0')
            scancode = SDL_SCANCODE_0;
        else if (c == ' ')
            scancode = SDL_SCANCODE_SPACE;
        else if (c == '/')
            scancode = SDL_SCANCODE_SLASH;
        else if (c == '\r')
            scancode = SDL_SCANCODE_RETURN;
        EventGroup down{KeyboardEvent(SDL_KEYDOWN, scancode)};
        if (c != '\r') {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            typed.text.text[0] = c;
            down.push_back(typed);
        }
        groups.push_back(down);
        groups.push_back({KeyboardEvent(SDL_KEYUP, scancode)});
    }
    return groups;
}

// The groups shared out in order over `pumps` pumps as evenly as they go.
inline std::vector<std::vector<SDL_Event>> SplitIntoPumps(const std::vector<EventGroup>& groups, std::size_t pumps)
{
    std::vector<std::vector<SDL_Event>> split(pumps);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::vector<SDL_Event>& pump = split[i * pumps / groups.size()];
        pump.insert(pump.end(), groups[i].begin(), groups[i].end());
    }
    return split;
}

// One pump of the window with these events in its queue.
inline void PumpWithEvents(platform::AppWindow& window, const std::vector<SDL_Event>& events)
{
    window.PumpWindowMessages();
    for (const SDL_Event& event : events) platform::ApplyWindowEvent(window, event);
}

}  // namespace testing_support
