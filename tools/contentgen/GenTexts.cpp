// Copies the hand-written text files into the content tree.
#include <stdexcept>

#include "Registry.h"

CONTENT_GENERATOR(texts) {
    const fs::path src = ctx.Src / "Texts";
    if (!fs::exists(src)) return;
    const fs::path out = ctx.Dir("Texts");
    for (const auto& e : fs::directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        fs::copy_file(e.path(), out / e.path().filename(), fs::copy_options::overwrite_existing);
    }
}
