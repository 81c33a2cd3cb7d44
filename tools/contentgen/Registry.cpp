/*
 * Keeps the generator list in a function-local static, so registrars can fill it during static
 * initialization.
 */
#include "Registry.h"

std::vector<GenEntry>& Generators() {
    static std::vector<GenEntry> list;
    return list;
}

fs::path GenContext::Dir(const std::string& relative) const {
    fs::path p = Out / relative;
    fs::create_directories(p);
    return p;
}
