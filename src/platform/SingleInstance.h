#pragma once
// One game per save folder: an exclusive lock on a lock file in the save folder. Games with
// different save folders never block each other.

#include <cerrno>
#include <string>

class TSingleInstanceLock {
public:
    TSingleInstanceLock() = default;
    ~TSingleInstanceLock();
    TSingleInstanceLock(const TSingleInstanceLock&) = delete;
    TSingleInstanceLock& operator=(const TSingleInstanceLock&) = delete;

    // Takes the lock of the folder (which must exist). False when another game holds it,
    // or when the lock file cannot be made; Error() then tells which (EWOULDBLOCK: held).
    bool Acquire(const std::string& saveFolder);
    int Error() const { return FError; }
    bool HeldByAnother() const { return FError == EWOULDBLOCK; }
    void Release();
    bool Held() const { return FFd >= 0; }

    static constexpr const char* LockFileName = "Quintavo_Game.lock";

private:
    int FFd = -1;
    int FError = 0;
};
