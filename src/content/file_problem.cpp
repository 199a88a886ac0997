/*
 * Joins a file name and a message into one problem line, and cuts a path to the name that starts
 * it.
 */
#include "content/file_problem.h"

std::string FormatFileProblem(std::string_view fileName, std::string_view message)
{
    std::string line;
    line.reserve(fileName.size() + 2 + message.size());
    line += fileName;
    line += ": ";
    line += message;
    return line;
}

std::string_view ProblemFileName(std::string_view path)
{
    // Both separators count: "a/b\c.json" gives "c.json". The result views the caller's text and
    // must not outlive it.
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}
