#pragma once
// Hands an address to the desktop's opener (xdg-open) without a shell: the address is one
// argument of a new process. Only the schemes of the game's links are handed over.

#include <functional>
#include <string>

// True for an address that starts with one of the schemes the game opens.
bool IsOpenableLink(const std::string& address);
// Starts the opener and waits for it; true when it ran and reported success. An address with
// another scheme, a missing opener or a failure give false.
bool OpenLink(const std::string& address);

// The opener the game uses; tests install their own (null restores the system's).
using TLinkOpener = std::function<bool(const std::string& address)>;
void SetLinkOpener(TLinkOpener opener);
bool OpenLinkThroughOpener(const std::string& address);
