/*
 * Builds the two save folder paths under a given data root.
 */
#include "saves/save_folders.h"

#include "core/file_read.h"

std::string SavesFolder(const std::string& root)
{
    return JoinPath(root, "saves");
}

std::string CharactersFolder(const std::string& root)
{
    return JoinPath(root, "characters");
}
