#pragma once
// Every content generator registers itself with CONTENT_GENERATOR(name); the tool runs them
// all (in parallel, each on its own files), so adding a generator never touches main.cpp.

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct GenContext {
    fs::path Src;  // the hand-written sources (content/)
    fs::path Out;  // the content tree (beside the game binary)
    // Creates the folder (under Out) and returns its path.
    fs::path Dir(const std::string& relative) const;
};

using GenFn = void (*)(const GenContext&);

struct GenEntry {
    std::string Name;
    GenFn Fn;
};

std::vector<GenEntry>& Generators();

struct GenRegistrar {
    GenRegistrar(const char* name, GenFn fn) { Generators().push_back({name, fn}); }
};

#define CONTENT_GENERATOR(name)                                     \
    static void contentgen_##name(const GenContext& ctx);           \
    static GenRegistrar contentgen_reg_##name(#name, contentgen_##name); \
    static void contentgen_##name(const GenContext& ctx)

// A generator that cannot do its work throws std::runtime_error with a clear message.
