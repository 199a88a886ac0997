#pragma once

#include <cstddef>
#include <vector>

// Every effect list drops its members the same way: the last one moves into the freed place and
// is handled next at that place, so the order is not kept and nothing is allocated. ended may
// change the member (age it) before it answers.
template <class T, class Ended>
void SwapRemoveIf(std::vector<T>& list, Ended ended)
{
    for (std::size_t i = 0; i < list.size();) {
        if (ended(list[i])) {
            if (i + 1 != list.size()) list[i] = list.back();
            list.pop_back();
        } else {
            ++i;
        }
    }
}
