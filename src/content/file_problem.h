// How the folder loaders of items, recipes and furniture write a problem line.
#pragma once

#include <string>
#include <string_view>

// "<file name>: <message>".
std::string FormatFileProblem(std::string_view fileName, std::string_view message);

// The part of a path after its last '/' or '\\': the name a folder loader's lines begin with.
std::string_view ProblemFileName(std::string_view path);
