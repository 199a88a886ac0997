// Starting programs: always with an argument vector, never through a shell, so
// no character of an argument is ever interpreted.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts `program` with `arguments` (the first is the program's own name as it
// will see it), the current environment and folder, and none of this process's
// open files beyond standard input, output and error. Does not wait for it.
// False when the program could not be started.
bool SpawnDetachedProcess(const std::string& program, const std::vector<std::string>& arguments);
// The same, with `folder` as the new process's working folder (the current one when empty).
// False also when the folder cannot be entered.
bool SpawnDetachedProcessIn(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder);

// Whether standard input is a terminal (an operator typing, not a pipe or a file).
bool StandardInputIsTerminal();
// Becomes `program` with `arguments` in `folder` (the current one when empty): this process
// goes on as that program, keeping its terminal, its process group and its standard files.
// Returns only when that failed (no such program, or the folder cannot be entered).
void ReplaceProcessWith(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& folder);

// Starts the running program's own image again with `arguments`; the same
// guarantees as above. False when the image cannot be had or started.
bool SpawnOwnProgram(const std::vector<std::string>& arguments);

}  // namespace platform
