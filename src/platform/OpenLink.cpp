#include "platform/OpenLink.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {
TLinkOpener& Opener() {
    static TLinkOpener opener;
    return opener;
}
const char* const Schemes[] = {"file://", "ftp://",  "gopher://", "http://", "https://",
                               "mailto:", "news:",   "telnet:",   "wais:"};
}  // namespace

bool IsOpenableLink(const std::string& address) {
    for (const char* s : Schemes) {
        const std::string scheme = s;
        if (address.size() > scheme.size() && address.compare(0, scheme.size(), scheme) == 0) return true;
    }
    return false;
}

bool OpenLink(const std::string& address) {
    if (!IsOpenableLink(address)) return false;
    // No control characters reach the opener.
    for (char c : address)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SetLinkOpener(TLinkOpener opener) { Opener() = std::move(opener); }

bool OpenLinkThroughOpener(const std::string& address) {
    if (Opener()) return Opener()(address);
    return OpenLink(address);
}
