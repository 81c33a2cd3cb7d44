/*
 * Supplies the default answers for start-up: a fixed "no" for the system query, and a message box
 * whose result 1 means windowed mode.
 */
#include "platform/SystemInfo.h"

#include "platform/MessageBox.h"

TNewerSystemQuery DefaultNewerSystemQuery() {
    return [] { return false; };
}

TStartupDialog DefaultStartupDialog() {
    return [] {
        return AskTwoButtons("Windows 10 Info",
                             "If you are using Windows 10 and you have issues running this game, choose "
                             "\"windowed mode\" instead.",
                             "Run normally", "Run in windowed mode") == 1;
    };
}
