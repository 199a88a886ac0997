#pragma once

#include <string>

// Lower-cases the ASCII capitals A to Z; every other byte (UTF-8 included) is kept.
std::string LowerAscii(std::string text);
