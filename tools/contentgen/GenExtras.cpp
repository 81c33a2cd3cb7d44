// Copies the game's offline pages (the two extras links lead to them) into the content tree.
#include "Registry.h"

CONTENT_GENERATOR(extras) {
    const fs::path src = ctx.Src / "Extras";
    if (!fs::exists(src)) return;
    const fs::path out = ctx.Dir("Extras");
    for (const auto& e : fs::directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        fs::copy_file(e.path(), out / e.path().filename(), fs::copy_options::overwrite_existing);
    }
}
