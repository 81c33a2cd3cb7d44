/*
 * Keeps a save folder to one process by holding a non-blocking exclusive flock on an open file.
 * The kernel drops that lock when the process ends, so a leftover file blocks nobody.
 */
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TSingleInstanceLock::~TSingleInstanceLock() { Release(); }

bool TSingleInstanceLock::Acquire(const std::string& saveFolder) {
    Release();
    std::string path = saveFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += LockFileName;
    FError = 0;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left read-only still locks.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        FError = errno ? errno : EIO;
        return false;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        FError = errno == EWOULDBLOCK ? EWOULDBLOCK : (errno ? errno : EIO);
        ::close(fd);
        return false;
    }
    FFd = fd;
    return true;
}

void TSingleInstanceLock::Release() {
    if (FFd < 0) return;
    ::flock(FFd, LOCK_UN);
    ::close(FFd);
    FFd = -1;
}
