#include "core/file_read.h"

#include "core/text_case.h"

std::string ParentPath(std::string_view path)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos)
        return {};
    return std::string(path.substr(0, last));
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    joined.append(folder);
    if (!joined.empty() && !IsPathSeparator(joined.back()))
        joined.push_back('/');
    for (char c : name)
        joined.push_back(c == '\\' ? '/' : c);
    return joined;
}

bool IsSafeRelativeName(std::string_view name)
{
    if (name.empty() || IsPathSeparator(name.front()))
        return false;
    // A NUL byte would cut the name short once it reaches the system.
    if (name.find('\0') != std::string_view::npos)
        return false;
    // A drive prefix such as "C:" makes a name absolute where packs are authored.
    if (name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':')
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsPathSeparator(name[end]))
            ++end;
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
