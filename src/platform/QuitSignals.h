#pragma once
// The signals that end the game from outside (a logout, kill, Ctrl+C in a terminal): SIGTERM,
// SIGINT and SIGHUP only raise a flag, which the frame loops read; the game then saves
// everything and ends without a question. SIGXFSZ is ignored so that a write beyond the
// file-size limit fails like any other write and is reported.

void InstallQuitSignals();
void IgnoreFileSizeSignal();
bool QuitSignalled();
// The signal number that asked the game to end (0: none).
int QuitSignalNumber();
