#pragma once
// Hands an address to the desktop's opener (xdg-open) without a shell: the address is one
// argument of a new process. Only the schemes of the game's links are handed over.

#include <functional>
#include <string>

// True for an address that starts with one of the schemes the game opens.
bool IsOpenableLink(const std::string& address);
// Starts the opener and leaves it running on its own (the game never waits for a browser);
// true when it was started. An address with another scheme or a missing opener give false.
bool OpenLink(const std::string& address);
// Collects the openers that have ended, without waiting for the others.
void ReapLinkOpeners();
// Openers started and not yet collected.
int LinkOpenersRunning();

// The opener the game uses; tests install their own (null restores the system's).
using TLinkOpener = std::function<bool(const std::string& address)>;
void SetLinkOpener(TLinkOpener opener);
bool OpenLinkThroughOpener(const std::string& address);
// A headless game starts no opener: the address is only kept, for the state to report.
void SetLinksHeadless(bool headless);
const std::string& LastLinkRequested();
