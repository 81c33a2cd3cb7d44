// Linked into every program of a sanitizer build, and only there: no library is ever unloaded.
//
// When video shuts down, SDL unloads the EGL library it loaded, and EGL the GL driver (Mesa's
// software rasteriser and what it pulls in). What those libraries still point at from their own
// globals then counts as leaked, and the leak report cannot even say whose it is: by the time it
// is written their code is gone, so every frame reads "<unknown module>" and no suppression can
// name it. Kept loaded, their memory stays reachable from their globals, and the leak check
// judges everything else, the game's own code included, with nothing suppressed for it.
//
// A later load of a library kept this way hands back the same copy, as it would while any other
// user held it open.
extern "C" int dlclose(void*) { return 0; }
