/*
 * Checks link addresses and hands accepted ones to xdg-open in a child process.
 * OpenLinkThroughOpener picks the route: an installed opener first, then the headless record, then
 * OpenLink. Each started process stays in Children until ReapLinkOpeners collects it.
 */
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
bool& LinksHeadless() {
    static bool headless = false;
    return headless;
}
std::string& LastLink() {
    static std::string link;
    return link;
}
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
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
    // Collecting here as well keeps ended openers from piling up as zombies between links.
    ReapLinkOpeners();
    // In a process group of its own: a Ctrl+C meant for the game does not reach the browser.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered by the child's own pid.
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (spawned != 0) return false;
    Children().push_back(pid);
    return true;
}

void ReapLinkOpeners() {
    std::vector<pid_t>& children = Children();
    for (std::size_t i = 0; i < children.size();) {
        int status = 0;
        // WNOHANG returns 0 for a child that still runs. Any other result drops the entry, and i
        // stays put because erase moves the next pid into its place.
        const pid_t r = waitpid(children[i], &status, WNOHANG);
        if (r == 0) {
            ++i;
            continue;
        }
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));  // ended, or not ours any more
    }
}

int LinkOpenersRunning() { return static_cast<int>(Children().size()); }

void SetLinkOpener(TLinkOpener opener) { Opener() = std::move(opener); }

bool OpenLinkThroughOpener(const std::string& address) {
    // An installed opener takes the whole request and its result is returned; LastLink is not
    // changed here.
    if (Opener()) return Opener()(address);
    if (LinksHeadless()) {
        if (!IsOpenableLink(address)) return false;
        LastLink() = address;
        return true;
    }
    // Kept before the attempt, so an address that OpenLink refuses is recorded too, unlike in the
    // headless branch.
    LastLink() = address;
    return OpenLink(address);
}

void SetLinksHeadless(bool headless) { LinksHeadless() = headless; }
const std::string& LastLinkRequested() { return LastLink(); }
