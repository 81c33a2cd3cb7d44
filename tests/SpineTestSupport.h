#pragma once
// Helpers of the shell's tests: temporary folders and a small content tree made from the
// generated start-up pictures (so that the tests do not depend on the rest of the content).

#include <filesystem>
#include <random>
#include <string>
#include "core/Event.h"

// A scene's frame or input answered by the test alone (whatever the game wired there).
template <typename... A, typename Fn>
[[nodiscard]] TSubscription AnswerAlone(TEvent<A...>& event, Fn fn) {
    event.Clear();
    return event.Subscribe("test", 0, std::move(fn));
}

namespace spine_test {
namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        Path = fs::temp_directory_path() / ("quintavo-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(Path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Str() const { return Path.string() + "/"; }
    fs::path Path;
};

inline fs::path BuildContent() { return fs::path(QUINTAVO_BUILD_DIR); }

// A content root with the texts, the logos, the splash and the transition pictures; extraMain names more
// pictures of Images/ to copy (by file name).
inline void MakeStartupContent(const fs::path& root, bool withTransition = true) {
    const fs::path src = BuildContent() / "Images";
    fs::create_directories(root / "Images");
    fs::copy(src / "Logo", root / "Images" / "Logo", fs::copy_options::recursive);
    fs::copy(src / "Splash", root / "Images" / "Splash", fs::copy_options::recursive);
    fs::copy(BuildContent() / "Texts", root / "Texts", fs::copy_options::recursive);
    if (withTransition) {
        fs::copy_file(src / "TransDark.png", root / "Images" / "TransDark.png");
        fs::copy_file(src / "TransSpin.png", root / "Images" / "TransSpin.png");
    }
}
}  // namespace spine_test
