// levelbot: plays level files headless with a player profile and prints one line per play.
//
//   levelbot [options] LEVEL...         LEVEL: I-LL (from the content's Levels/), a .lvl source,
//                                       a .fll file, or a folder of I-LL.lvl / I-LL.fll files
//   levelbot --campaign [options]       every campaign level (1-01 .. 5-21) of the content
//   levelbot --campaign-report DIR      every campaign level, three seeds per profile; the table,
//                                       the summary and the chart go into DIR (--from FILE: of the
//                                       plays in FILE, lines as levelbot prints them)
//
// Options: --profile fast|casual|naive|all (casual), --seed N (1), --seeds K (1: seeds N..N+K-1),
// --jobs N (plays side by side, 1), --json (JSON lines instead of tab-separated ones),
// --as I-LL (the island and level a single file is played as), --shots DIR (screenshots of each
// play, 10 s in and when won), --content DIR (the content root;
// by default the build folder above this program), --check (exit 1 when a play is not won within
// its limit or stalls).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "CampaignReport.h"
#include "LevelBot.h"
#include "board/LevelRecord.h"
#include "board/LevelSource.h"
#include "core/BinaryIO.h"

namespace fs = std::filesystem;
using namespace levelbot;

namespace {

struct TJob {
    TPlayRequest Request;
};

// Prints the help to stderr and gives back the exit status for bad arguments, so main can end with
// `return Usage()`; only the --help branch drops the 2 and exits with 0.
int Usage() {
    std::fprintf(stderr,
                 "usage: levelbot [--profile fast|casual|naive|all] [--seed N] [--seeds K] [--jobs N] [--json]\n"
                 "                [--as I-LL] [--shots DIR] [--content DIR] [--check] (LEVEL... | --campaign)\n"
                 "       levelbot --campaign-report DIR [--seeds K] [--jobs N] [--content DIR] [--from PLAYS.tsv]\n"
                 "LEVEL: I-LL, a .lvl source, a .fll file or a folder of them\n");
    return 2;
}

// Accepts exactly one digit 1-9, a dash and two digits: "1-01" gives island 1 and level 1, while
// "1-1" and "0-05" do not match. The level "00" matches the pattern but is refused by the last
// check, after both outputs have been set, so use them only when this returns true.
bool ParseId(const std::string& name, int& island, int& level) {
    static const std::regex id(R"(^([1-9])-([0-9]{2})$)");
    std::smatch m;
    if (!std::regex_match(name, m, id)) return false;
    island = std::stoi(m[1]);
    level = std::stoi(m[2]);
    return level >= 1;
}

// Reads a level source or file into its record.
bool LoadRecord(const fs::path& file, TLevelRecord& rec, std::string& error) {
    // The extension alone decides the format: .lvl is parsed as source text, and everything else
    // goes to the level file reader. The file name is put in front of parse errors here because
    // the parser is handed only the text.
    if (file.extension() == ".lvl") {
        TBytes bytes;
        if (!ReadFileBytes(file.string(), bytes)) {
            error = "cannot read " + file.string();
            return false;
        }
        if (!ParseLevelSource(std::string(bytes.begin(), bytes.end()), rec, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        return true;
    }
    return ReadLevelFile(file.string(), rec, error);
}

// A content root whose Levels/ holds the given records, the rest linked to the real one.
std::string MakePlayContent(const fs::path& content, const std::map<std::string, TLevelRecord>& levels,
                            std::string& error) {
    std::error_code ec;
    // mkdtemp replaces the X's inside this very buffer and returns a pointer into it, so the
    // string must be writable and stay alive until root has copied the path.
    std::string tmpl = (fs::temp_directory_path(ec) / "levelbot-content-XXXXXX").string();
    const char* dir = ::mkdtemp(tmpl.data());
    if (!dir) {
        error = "cannot make a content folder";
        return "";
    }
    const fs::path root(dir);
    // Levels is left out of the links because a real folder of that name is made below; through a
    // link, the records would be written into the real content. Link targets are made absolute
    // since a relative one would be resolved from the temporary folder. Only directories are
    // linked, not loose files in the content root.
    for (const auto& e : fs::directory_iterator(content, ec))
        if (e.is_directory() && e.path().filename() != "Levels") fs::create_directory_symlink(fs::absolute(e.path()), root / e.path().filename(), ec);
    fs::create_directory(root / "Levels", ec);
    for (const auto& [id, rec] : levels)
        if (!WriteLevelFile((root / "Levels" / (id + ".fll")).string(), rec)) {
            error = "cannot write level " + id;
            return "";
        }
    // The path ends in a slash, as main also ensures for the normal content root. An empty string
    // means failure, with the reason in error. On success the folder belongs to the caller, who
    // removes it after the plays.
    return root.string() + "/";
}

// Plays every job, `jobs` at a time in child processes; each result is handed on as it comes.
std::vector<TPlayResult> RunAll(const std::vector<TPlayRequest>& requests, int jobs,
                                const std::function<void(const TPlayResult&)>& onResult) {
    std::vector<TPlayResult> results;
    // With one job or one request everything runs in this process and the results keep the order
    // of the requests. The parallel path below returns them in the order the plays finish, so
    // callers must identify a play by its fields, not by its index.
    if (jobs <= 1 || requests.size() <= 1) {
        for (const TPlayRequest& rq : requests) {
            results.push_back(PlayLevel(rq));
            onResult(results.back());
        }
        return results;
    }
    // work carries request indices to the children and done carries result lines back. All
    // children share both pipes, so a quick child simply takes more plays and no split is fixed
    // beforehand.
    int work[2], done[2];
    if (::pipe(work) != 0 || ::pipe(done) != 0) {
        std::perror("levelbot: pipe");
        return results;
    }
    // Job numbers go into the work pipe up front; each child takes the next one it reads.
    for (std::uint32_t i = 0; i < requests.size(); ++i)
        if (::write(work[1], &i, sizeof i) != sizeof i) std::perror("levelbot: write");
    ::close(work[1]);
    // The children are forked after the parent has closed its write end of work, so none inherits
    // it. That lets read return 0 once the indices are used up, which is what ends each child's
    // loop. With more jobs than requests, the surplus children find the pipe empty and leave at
    // once.
    std::vector<pid_t> children;
    for (int k = 0; k < jobs; ++k) {
        const pid_t pid = ::fork();
        // A child works on the copy of requests it got at the fork, so an index is enough to name
        // a play. It leaves through _exit, which skips the exit handlers and the flushing of stdio
        // buffers copied from the parent.
        if (pid == 0) {
            ::close(done[0]);
            std::uint32_t i = 0;
            while (::read(work[0], &i, sizeof i) == sizeof i) {
                const std::string line = ResultLine(PlayLevel(requests[i])) + "\n";
                // The whole line goes out in a single write: POSIX keeps pipe writes of up to
                // PIPE_BUF bytes in one piece, so lines of that size from different children do
                // not mix.
                if (::write(done[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
            }
            ::_exit(0);
        }
        // A failed fork only means fewer workers, since the remaining children drain the same
        // queue.
        if (pid > 0) children.push_back(pid);
    }
    ::close(work[0]);
    ::close(done[1]);
    std::string buffer;
    char chunk[4096];
    ssize_t n;
    // This ends when every write end of done is closed, that is, when all children have exited and
    // the parent has closed its own copy just above. Without that close the loop would wait
    // forever.
    while ((n = ::read(done[0], chunk, sizeof chunk)) > 0) {
        buffer.append(chunk, static_cast<std::size_t>(n));
        std::size_t eol;
        // A read can deliver several lines or stop in the middle of one, so only text up to a
        // newline is parsed and the remainder waits in buffer for the next chunk.
        while ((eol = buffer.find('\n')) != std::string::npos) {
            TPlayResult r;
            if (ParseResultLine(buffer.substr(0, eol), r)) {
                results.push_back(r);
                onResult(r);
            }
            buffer.erase(0, eol + 1);
        }
    }
    ::close(done[0]);
    // The children are reaped only after the pipe is drained; waiting first could block for good
    // if a child were stuck writing to a full pipe.
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    // A child that dies takes just its current play with it. The shortfall is reported here, and
    // main's --check compares the same two counts.
    if (results.size() != requests.size())
        std::fprintf(stderr, "levelbot: %zu of %zu plays came back\n", results.size(), requests.size());
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<TProfile> profiles{TProfile::Casual};
    std::uint64_t seed = 1;
    int seeds = 1, jobs = 1;
    bool json = false, check = false, campaign = false;
    std::string as, content, report, shots, from;
    std::vector<std::string> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument as the option's value and moves the loop index past it, so
        // the value is not read again as an option or a level. At the end of the line it returns
        // nullopt, which callers answer with the usage text.
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // stoi and stoull throw on text that is not a number or does not fit; the catch below
        // turns that into the usage text.
        try {
            if (a == "--profile") {
                const auto v = next();
                if (!v) return Usage();
                if (*v == "all") profiles = AllProfiles();
                else {
                    TProfile p;
                    if (!ParseProfile(*v, p)) return Usage();
                    profiles = {p};
                }
            } else if (a == "--seed") {
                const auto v = next();
                if (!v) return Usage();
                seed = std::stoull(*v);
            } else if (a == "--seeds") {
                const auto v = next();
                if (!v) return Usage();
                // Zero and negative counts are raised to 1, so each level and profile gets at
                // least one play.
                seeds = std::max(1, std::stoi(*v));
            } else if (a == "--jobs") {
                const auto v = next();
                if (!v) return Usage();
                jobs = std::max(1, std::stoi(*v));
            } else if (a == "--as") {
                const auto v = next();
                if (!v) return Usage();
                as = *v;
            } else if (a == "--content") {
                const auto v = next();
                if (!v) return Usage();
                content = *v;
            } else if (a == "--campaign-report") {
                const auto v = next();
                if (!v) return Usage();
                report = *v;
            } else if (a == "--from") {
                const auto v = next();
                if (!v) return Usage();
                from = *v;
            } else if (a == "--shots") {
                const auto v = next();
                if (!v) return Usage();
                shots = *v;
            } else if (a == "--campaign") {
                campaign = true;
            } else if (a == "--json") {
                json = true;
            } else if (a == "--check") {
                check = true;
            } else if (a == "--help" || a == "-h") {
                Usage();
                return 0;
            } else if (!a.empty() && a[0] == '-') {
                return Usage();
            } else {
                levels.push_back(a);
            }
        } catch (const std::exception&) {
            return Usage();
        }
    }
    if (content.empty()) {
        std::error_code ec;
        // The link names the running program, so build/tools/levelbot leads to build after two
        // parent steps, whatever the working folder is. If it cannot be read, content stays empty
        // and no slash is added below.
        const fs::path self = fs::read_symlink("/proc/self/exe", ec);
        content = self.parent_path().parent_path().string();  // the build folder holds tools/levelbot
    }
    if (!content.empty() && content.back() != '/') content += '/';

    // With both options set nothing is played: levels, profiles and seeds are ignored, and lines
    // that do not parse as a play are passed over.
    if (!report.empty() && !from.empty()) {
        // The report of plays already made (a plays.tsv or the lines levelbot printed).
        std::ifstream in(from);
        std::vector<TPlayResult> plays;
        std::string line;
        while (std::getline(in, line)) {
            TPlayResult r;
            if (ParseResultLine(line, r)) plays.push_back(r);
        }
        std::string error;
        if (plays.empty() || !WriteCampaignReport(plays, report, error)) {
            std::fprintf(stderr, "levelbot: %s\n", plays.empty() ? ("no plays in " + from).c_str() : error.c_str());
            return 1;
        }
        std::cout << std::ifstream(fs::path(report) / "summary.txt").rdbuf();
        return 0;
    }
    // A report covers the whole campaign with all profiles, so levels and profiles given on the
    // command line are replaced. A seed count of 1 is the default and is treated as not set,
    // becoming 3; larger counts are kept.
    if (!report.empty()) {
        profiles = AllProfiles();
        if (seeds == 1) seeds = 3;
        levels.clear();
        campaign = true;
    }
    // Adds 5 x 21 = 105 ids, from 1-01 to 5-21. With three profiles and three seeds that makes 945
    // plays. Plain --campaign keeps the levels already named and appends to them.
    if (campaign) {
        for (int island = 1; island <= 5; ++island)
            for (int level = 1; level <= 21; ++level)
                levels.push_back(std::to_string(island) + "-" + (level < 10 ? "0" : "") + std::to_string(level));
    }
    if (levels.empty()) return Usage();
    if (!shots.empty()) {
        std::error_code ec;
        fs::create_directories(shots, ec);
        shots = fs::absolute(shots, ec).string();
    }

    // The levels to play: ids from the content, or records read from files and folders.
    std::vector<std::string> ids;
    std::map<std::string, TLevelRecord> records;
    for (const std::string& arg : levels) {
        // ParseId needs somewhere to write; in this loop the two numbers serve only the check, and
        // they are parsed again from the id when the requests are built.
        int island = 0, level = 0;
        const fs::path p(arg);
        std::vector<fs::path> files;
        // The file system is asked first, so an existing folder or file called 1-01 wins over the
        // content's level of that id.
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if ((e.path().extension() == ".lvl" || e.path().extension() == ".fll") &&
                    ParseId(e.path().stem().string(), island, level))
                    files.push_back(e.path());
            // Directory iteration has no defined order; sorting makes the order of the plays
            // repeatable.
            std::sort(files.begin(), files.end());
            if (files.empty()) {
                std::fprintf(stderr, "levelbot: no I-LL.lvl or I-LL.fll in %s\n", arg.c_str());
                return 1;
            }
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        } else if (ParseId(arg, island, level)) {
            ids.push_back(arg);
            continue;
        } else {
            std::fprintf(stderr, "levelbot: no level %s\n", arg.c_str());
            return 1;
        }
        for (const fs::path& f : files) {
            std::string id = f.stem().string();
            // --as applies only when the command line comes down to one file; otherwise it is
            // ignored and the file names count. The value passes through the same ParseId check as
            // a name, which matters because the id becomes a file name in the temporary content.
            if (!as.empty() && levels.size() == 1 && files.size() == 1) id = as;
            if (!ParseId(id, island, level)) {
                std::fprintf(stderr, "levelbot: %s is not named I-LL; say which level it is with --as I-LL\n",
                             f.string().c_str());
                return 1;
            }
            TLevelRecord rec;
            std::string error;
            if (!LoadRecord(f, rec, error)) {
                std::fprintf(stderr, "levelbot: %s\n", error.c_str());
                return 1;
            }
            records[id] = rec;
            ids.push_back(id);
        }
    }
    // Levels taken only by id are played straight from the content root; the temporary root is
    // built only when records were read from files.
    std::string playContent = content;
    if (!records.empty()) {
        std::string error;
        playContent = MakePlayContent(content, records, error);
        if (playContent.empty()) {
            std::fprintf(stderr, "levelbot: %s\n", error.c_str());
            return 1;
        }
    }
    // Requests are ordered by level, then profile, then seed: 2 levels, 3 profiles and 2 seeds
    // give 12 plays, the first two differing only in their seed.
    std::vector<TPlayRequest> requests;
    for (const std::string& id : ids)
        for (TProfile p : profiles)
            for (int k = 0; k < seeds; ++k) {
                TPlayRequest rq;
                rq.ContentDir = playContent;
                // The result can be ignored because every entry of ids has already passed ParseId.
                ParseId(id, rq.Island, rq.Level);
                // Seeds run upwards from the given one: --seed 5 --seeds 3 plays 5, 6 and 7.
                rq.Seed = seed + static_cast<std::uint64_t>(k);
                rq.Profile = p;
                rq.ShotsDir = shots;
                requests.push_back(rq);
            }

    if (!json && report.empty()) std::cout << ResultHeader() << std::endl;
    // The callback runs in this process in both modes of RunAll, so output lines are written by
    // one process only. Each is flushed at once, so a reader sees plays as they finish.
    const std::vector<TPlayResult> results = RunAll(requests, jobs, [&](const TPlayResult& r) {
        // During a report stdout is kept for the summary, and progress goes to stderr on one line:
        // the carriage return goes back to its start, and cutting and padding to 60 characters
        // wipes the previous text.
        if (!report.empty()) std::fprintf(stderr, "\r%-60s", ResultLine(r).substr(0, 60).c_str());
        else std::cout << (json ? ResultJson(r) : ResultLine(r)) << std::endl;
    });
    // This must come after RunAll, which returns only once its children have ended, since they
    // read from this folder. remove_all deletes the links themselves and does not follow them, so
    // the real content stays.
    if (!records.empty()) {
        std::error_code ec;
        fs::remove_all(fs::path(playContent), ec);
    }
    if (!report.empty()) {
        std::fprintf(stderr, "\n");
        std::string error;
        if (!WriteCampaignReport(results, report, error)) {
            std::fprintf(stderr, "levelbot: %s\n", error.c_str());
            return 1;
        }
        std::cout << std::ifstream(fs::path(report) / "summary.txt").rdbuf();
        return 0;
    }
    // A play fails when it was not won, was won too late or stalled even once: with a limit of 120
    // s, a win at 130 s counts as failed, and so does a win at 90 s with one stall.
    if (check) {
        int bad = 0;
        for (const TPlayResult& r : results)
            if (!r.WonInLimit() || r.Stalls > 0) {
                std::fprintf(stderr, "FAILED %s %s seed %llu: %s in %.0f of %d s, %d stalls %s\n", r.Level.c_str(),
                             ProfileName(r.Profile), static_cast<unsigned long long>(r.Seed),
                             r.Won ? "won" : "not won", r.Seconds, r.Limit, r.Stalls, r.Note.c_str());
                ++bad;
            }
        // Plays that never came back have no entry to loop over, so they add one failure together,
        // however many there are; this keeps the exit status from being 0.
        if (results.size() != requests.size()) ++bad;
        std::fprintf(stderr, "%d of %zu plays failed\n", bad, requests.size());
        return bad == 0 ? 0 : 1;
    }
    return 0;
}
