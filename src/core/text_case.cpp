/*
 * Lower-cases its own by-value copy in place, so the length stays unchanged.
 */
#include "core/text_case.h"

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        c = LowerAsciiChar(c);
    return text;
}
