#include "JobSlots.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Words(const char* s) {
    std::vector<std::string> out;
    std::istringstream in(s ? s : "");
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool IsPipe(int fd, struct stat& st) { return fd >= 0 && fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode); }

}  // namespace

TJobSlots::TJobSlots(const char* makeflags, int jobs, unsigned cores) {
    const unsigned all = std::max(1u, cores);
    if (jobs > 0) {
        FMax = jobs;
        return;
    }
    if (!makeflags) {
        FMax = static_cast<int>(all);
        return;
    }
    // MAKEFLAGS: single-letter flags first (without a dash), then -jN and --jobserver-auth=...
    int limit = 0;
    bool anyJ = false;
    std::string auth;
    for (const std::string& w : Words(makeflags)) {
        if (w.rfind("-j", 0) == 0) {
            anyJ = true;
            limit = w.size() > 2 ? std::atoi(w.c_str() + 2) : 0;
        } else if (w.rfind("--jobserver-auth=", 0) == 0) {
            auth = w.substr(17);
        } else if (w.rfind("--jobserver-fds=", 0) == 0) {
            auth = w.substr(16);
        }
    }
    if (!anyJ) return;  // a serial make: one job
    FMax = limit > 0 ? limit : static_cast<int>(all);
    if (auth.empty()) return;

    // Our own non-blocking description of the read side, so that waiting for a token never
    // changes the flags of the pipe that make and its other children share.
    if (auth.rfind("fifo:", 0) == 0) {
        FRead = open(auth.c_str() + 5, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        FWrite = open(auth.c_str() + 5, O_WRONLY | O_CLOEXEC);
        FOwnWrite = true;
    } else {
        const int r = std::atoi(auth.c_str());
        const std::size_t comma = auth.find(',');
        const int w = comma == std::string::npos ? -1 : std::atoi(auth.c_str() + comma + 1);
        struct stat rs {}, ws {};
        // make closes its pipe for commands it does not see as recursive, and the numbers may
        // then name other files: only two ends of one pipe are taken for the server.
        if (IsPipe(r, rs) && IsPipe(w, ws) && rs.st_ino == ws.st_ino && rs.st_dev == ws.st_dev) {
            FRead = open(("/proc/self/fd/" + std::to_string(r)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            FWrite = w;
        }
    }
    if (FRead < 0 || FWrite < 0) {
        if (FRead >= 0) close(FRead);
        if (FOwnWrite && FWrite >= 0) close(FWrite);
        FRead = FWrite = -1;
        FOwnWrite = false;
    }
}

TJobSlots::~TJobSlots() {
    if (FRead >= 0) close(FRead);
    if (FOwnWrite && FWrite >= 0) close(FWrite);
}

bool TJobSlots::TryAcquire(char& token, int timeoutMs) {
    if (FRead < 0) return true;
    pollfd p{FRead, POLLIN, 0};
    const int n = poll(&p, 1, timeoutMs);
    if (n <= 0) return false;
    const ssize_t got = read(FRead, &token, 1);
    return got == 1;  // EAGAIN: another job took it first
}

void TJobSlots::Release(char token) {
    if (FWrite < 0) return;
    for (;;) {
        const ssize_t put = write(FWrite, &token, 1);
        if (put == 1 || (put < 0 && errno != EINTR)) return;
    }
}

std::string TJobSlots::Describe() const {
    return std::to_string(FMax) + (UsesServer() ? " jobs (make's job server)" : " jobs");
}
