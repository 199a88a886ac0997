#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "saves/world_info.h"

// Making, naming, deleting and locking world folders.

// The seed of a typed text: a decimal number up to 4294967295, else the
// FNV-1a 32 of the trimmed text; false when nothing is left after trimming.
bool ParseSeedText(std::string_view text, std::uint32_t& seed);
// A fresh seed from the clock and the process id.
std::uint32_t NewWorldSeed();

// The first of "name", "name (2)", "name (3)", ... under the worlds folder
// that is neither a folder nor a file yet.
std::string UniqueWorldFolder(const std::string& worldsFolder, std::string_view worldName);

// Makes a new world folder with only world.json (and the empty regions folder).
// `folder` gets the folder used; a name made unique gets the same ending.
bool CreateWorld(const std::string& worldsFolder, const WorldInfo& info, std::string& folder, std::string& error);

// Moves a world folder to the trash; refuses any folder without a world.json.
bool DeleteWorld(const std::string& folder, std::string& error);

// The lock that keeps two processes from saving one world: held from
// OpenWorldLock until it is destroyed (or the process ends). The holder removes
// `sesion.lock` as it lets go; a file left by a crash has no holder and is no live session.
class WorldLock {
public:
    WorldLock() = default;
    WorldLock(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}
    ~WorldLock();
    WorldLock(WorldLock&& other) noexcept;
    WorldLock& operator=(WorldLock&& other) noexcept;
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;

    bool Held() const { return descriptor_ >= 0; }
    // Not held because another process holds it, rather than because the file could not
    // be made (a read-only or missing folder).
    bool HeldElsewhere() const { return !Held() && heldElsewhere_; }
    // The system's error number when the lock file could not be made; 0 otherwise.
    int OpenError() const { return openError_; }

    static WorldLock Refused(bool heldElsewhere, int openError);

private:
    void Release();

    int descriptor_ = -1;
    std::string path_;
    bool heldElsewhere_ = false;
    int openError_ = 0;
};

inline constexpr char kSessionLockName[] = "sesion.lock";

// True when the folder, or one below it, holds a file a save wrote: anything but the lock
// file and half-written ".tmp" files. Such a folder without a readable world.json is a
// damaged world, not a place for a new one.
bool FolderHoldsSavedFiles(const std::string& folder);

// Takes the lock file at `lockPath` (the world folder + "/sesion.lock"); a lock
// that is not held means another process has the world open, or that the file could
// not be made there.
WorldLock OpenWorldLock(const std::string& lockPath);
