/*
 * Keeps at most one entry per kind of save in FFailures: Report adds, updates or removes it, and
 * TakeUntold hands an entry out once until Report marks it untold again. WhatOf and ReasonOf
 * supply the two parts of a message about it. MoveDamagedAside and FolderOfPath work on paths
 * alone and do not touch the list.
 */
#include "progress/SaveGuardClass.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

bool TSaveGuard::Report(TSaveKind kind, const std::string& path, bool ok, int error) {
    for (auto it = FFailures.begin(); it != FFailures.end(); ++it) {
        if (it->Kind != kind) continue;
        if (ok) {
            // The iterator is invalid after the erase, so the loop has to end here.
            FFailures.erase(it);
            return true;
        }
        // Still failing: told again only when the reason changed.
        if (it->Error != error || it->Path != path) it->Told = false;
        it->Path = path;
        it->Error = error;
        return false;
    }
    if (!ok) FFailures.push_back({kind, path, error, false});
    return ok;
}

bool TSaveGuard::Failing(TSaveKind kind) const {
    for (const TSaveFailure& f : FFailures)
        if (f.Kind == kind) return true;
    return false;
}

// The pointer leads into FFailures and holds only until the next Report, which may erase an entry
// or make the vector grow.
const TSaveFailure* TSaveGuard::TakeUntold() {
    for (TSaveFailure& f : FFailures)
        if (!f.Told) {
            f.Told = true;
            return &f;
        }
    return nullptr;
}

std::string TSaveGuard::WhatOf(TSaveKind kind) {
    switch (kind) {
    case TSaveKind::skProgress: return "Your progress";
    case TSaveKind::skNames: return "The player list";
    case TSaveKind::skOptions: return "The options";
    case TSaveKind::skHighScores: return "The high scores";
    }
    return "A file";
}

std::string TSaveGuard::ReasonOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EFBIG: return "the file size limit was reached";
    case EACCES:
    case EPERM: return "no permission to write";
    case EROFS: return "the disk is read-only";
    case ENOENT:
    case ENOTDIR: return "the save folder is gone";
    case EIO: return "the disk reported an error";
    default: break;
    }
    // Anything else in the system's own words, as a sentence part.
    std::string text = std::strerror(error);
    // Only an ordinary capital is lowered: "No such device" becomes "no such device", while a word
    // that starts with two capitals keeps them.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string MoveDamagedAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n <= 999; ++n) {
        const std::string target = path + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        // A hard link never replaces an existing name; the damaged file then leaves its place.
        if (::link(path.c_str(), target.c_str()) == 0) {
            if (std::remove(path.c_str()) == 0) return target;
            // Takes the link back, so that the damaged file does not stay under two names.
            std::remove(target.c_str());
            return "";
        }
        // The name was taken after the check above; the next number is tried.
        if (errno == EEXIST) continue;
        // Where hard links are not possible a rename of a free name does the same.
        if (std::rename(path.c_str(), target.c_str()) == 0) return target;
        return "";
    }
    return "";
}

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "saves/A.sav" gives "saves/", a bare "A.sav" gives "./".
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}
