/*
 * Turns a list of plays into a campaign report: a table of plays, a table of levels, a text
 * summary with checks, and a chart. WriteCampaignReport groups the plays by level into rows sorted
 * in campaign order, and the level table, the statistics and the chart are built from those rows.
 * Median and Spearman return NaN when there is nothing to measure; Fixed prints that as a dash,
 * and many conditions rely on comparisons with NaN being false. Island medians, correlations and
 * boss ranks are stored while the summary's tables are written, because the checks at its end need
 * them again.
 */
#include "CampaignReport.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>

namespace levelbot {

namespace fs = std::filesystem;

// Takes the vector by value because it sorts it. An even count averages the two middle values, so
// {3, 1, 2, 10} gives (2 + 3) / 2 = 2.5; an empty list gives NaN.
double Median(std::vector<double> v) {
    if (v.empty()) return std::nan("");
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

namespace {

// Ranks from 1 for the smallest value, returned in the order of the input. Equal values share the
// mean of the places they take up: {5, 2, 5, 9} gives {2.5, 1, 2.5, 4}.
std::vector<double> Ranks(const std::vector<double>& v) {
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions instead of values, so that each rank can be written back to the element it
    // belongs to.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
    std::vector<double> rank(v.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        // i and j are the first and last 0-based places of a run of equal values. For the two
        // fives above they are 1 and 2, so the mean is 1.5, plus 1 for ranks that start at 1.
        const double mean = (double(i) + double(j)) / 2 + 1;
        for (std::size_t k = i; k <= j; ++k) rank[order[k]] = mean;
        i = j + 1;
    }
    return rank;
}

}  // namespace

// Spearman's coefficient worked out as the plain correlation of the two rank lists, which stays
// correct with ties. It runs from -1 to 1, and near 1 means both lists rise together.
double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.size() < 2) return std::nan("");
    const std::vector<double> ra = Ranks(a), rb = Ranks(b);
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / double(ra.size());
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / double(rb.size());
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        sab += (ra[i] - ma) * (rb[i] - mb);
        saa += (ra[i] - ma) * (ra[i] - ma);
        sbb += (rb[i] - mb) * (rb[i] - mb);
    }
    // A list whose values are all equal has no spread in its ranks, so the division would be by
    // zero; NaN says that there is no correlation to report.
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : std::nan("");
}

namespace {

// One level with its plays, grouped by profile. Limit and Frames hold the largest value seen in
// its plays, and Index is the place in the campaign counted from 1, set only once all rows are
// sorted.
struct TLevelRow {
    std::string Level, Objective;
    int Island = 0, Index = 0, Limit = 0, Frames = 0;
    std::map<TProfile, std::vector<TPlayResult>> Plays;
    bool Bonus() const { return Objective == "goBonusStage"; }
    bool Boss() const { return Objective == "goBeatMonster"; }
    // A profile that did not play the level leaves the list empty, so the result is NaN and not 0.
    // Callers must allow for that.
    double MedianShare(TProfile p) const {
        std::vector<double> v;
        auto it = Plays.find(p);
        if (it != Plays.end())
            for (const TPlayResult& r : it->second) v.push_back(r.Share());
        return Median(v);
    }
    double MedianSeconds(TProfile p) const {
        std::vector<double> v;
        auto it = Plays.find(p);
        if (it != Plays.end())
            for (const TPlayResult& r : it->second) v.push_back(r.Seconds);
        return Median(v);
    }
    // Takes a plain function pointer, which is why the tests are free functions such as InLimit
    // and Gold. A profile without plays counts as 0.
    int Count(TProfile p, bool (*test)(const TPlayResult&)) const {
        auto it = Plays.find(p);
        if (it == Plays.end()) return 0;
        return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), test));
    }
    int Total(TProfile p) const {
        auto it = Plays.find(p);
        return it == Plays.end() ? 0 : static_cast<int>(it->second.size());
    }
    // Pools the plays of all profiles into one median. Negative shares are left out, so a level
    // with no other value gives NaN.
    double LastTenth() const {
        std::vector<double> v;
        for (const auto& [p, plays] : Plays)
            for (const TPlayResult& r : plays)
                if (r.LastTenthShare >= 0) v.push_back(r.LastTenthShare);
        return Median(v);
    }
};

bool InLimit(const TPlayResult& r) { return r.WonInLimit(); }
bool Gold(const TPlayResult& r) { return r.Medal == "gold"; }
bool Won(const TPlayResult& r) { return r.Won; }
bool Stalled(const TPlayResult& r) { return r.Stalls > 0; }

// Shows NaN as a dash, so that a missing value cannot be mistaken for a zero in the tables.
std::string Fixed(double v, int digits = 2) {
    if (std::isnan(v)) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// The rows must be sorted by island: the island names and the breaks in the curves come from
// comparing each row with the one before it.
void DrawChart(const std::vector<TLevelRow>& rows, const std::string& file) {
    const int W = 1800, H = 720, left = 70, right = 20, top = 50, bottom = 70;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The top of the scale is at least 1.5 and grows to 0.1 above the highest median, but not past
    // 3.0. A highest median of 1.8 gives 1.9, and one of 4.0 gives 3.0.
    double top_share = 1.5;
    for (const TLevelRow& row : rows)
        for (TProfile p : AllProfiles())
            if (!std::isnan(row.MedianShare(p))) top_share = std::max(top_share, std::min(3.0, row.MedianShare(p) + 0.1));
    const double plotW = W - left - right, plotH = H - top - bottom;
    // Counting at least one column avoids a division by zero when there are no rows.
    const double step = plotW / double(std::max<std::size_t>(rows.size(), 1));
    // The middle of a level's column; the bands below step back half a column to reach its left
    // edge.
    auto X = [&](std::size_t i) { return left + step * (double(i) + 0.5); };
    // Cairo's y grows downwards, so share 0 lies at the bottom. With a top of 1.5, share 0.75
    // falls at 50 + 600 * 0.5 = 350. Shares above the top are drawn on the upper edge instead of
    // outside the plot.
    auto Y = [&](double share) { return top + plotH * (1 - std::min(share, top_share) / top_share); };
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The islands: alternating bands with their names; bosses and bonus stages marked.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each level paints only its own column; neighbouring columns of an even island join into
        // one band.
        if (rows[i].Island % 2 == 0) {
            cairo_set_source_rgb(cr, 0.94, 0.96, 1.0);
            cairo_rectangle(cr, X(i) - step / 2, top, step, plotH);
            cairo_fill(cr);
        }
        if (i == 0 || rows[i].Island != rows[i - 1].Island) {
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.3);
            cairo_set_font_size(cr, 15);
            cairo_move_to(cr, X(i) - step / 2 + 6, top - 12);
            cairo_show_text(cr, ("Island " + std::to_string(rows[i].Island)).c_str());
        }
        if (rows[i].Boss() || rows[i].Bonus()) {
            cairo_set_source_rgb(cr, rows[i].Boss() ? 0.75 : 0.3, 0.3, rows[i].Boss() ? 0.3 : 0.75);
            cairo_set_font_size(cr, 11);
            cairo_move_to(cr, X(i) - 4, top + 12);
            cairo_show_text(cr, rows[i].Boss() ? "B" : "$");
        }
        cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
        cairo_set_font_size(cr, 9);
        cairo_save(cr);
        // The pen is placed before the turn, while coordinates still refer to the page. The name
        // then runs downwards, and the restore brings back the upright axes for the next level.
        cairo_move_to(cr, X(i) + 3, H - bottom + 8);
        cairo_rotate(cr, M_PI / 2);
        cairo_show_text(cr, rows[i].Level.c_str());
        cairo_restore(cr);
    }
    // The axis and the medal lines.
    cairo_set_line_width(cr, 1);
    cairo_set_font_size(cr, 11);
    // The tiny margin keeps the topmost line when rounding leaves top_share just short of a
    // multiple of 0.25.
    for (double s = 0; s <= top_share + 1e-9; s += 0.25) {
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_move_to(cr, left, Y(s));
        cairo_line_to(cr, W - right, Y(s));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_move_to(cr, 20, Y(s) + 4);
        cairo_show_text(cr, Fixed(s).c_str());
    }
    struct TLine {
        double Share;
        double R, G, B;
        const char* Name;
    };
    // These shares only place the lines. Gold plays are counted by their Medal text, so a change
    // here does not alter any count.
    const TLine lines[] = {{0.4, 0.85, 0.65, 0.0, "gold"}, {0.65, 0.55, 0.55, 0.6, "silver"}, {1.0, 0.8, 0.1, 0.1, "limit"}};
    const double dash[] = {8, 5};
    for (const TLine& l : lines) {
        cairo_set_source_rgb(cr, l.R, l.G, l.B);
        cairo_set_line_width(cr, 2);
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, left, Y(l.Share));
        cairo_line_to(cr, W - right, Y(l.Share));
        cairo_stroke(cr);
        // The dash pattern stays in the context until it is cleared, and the median curves below
        // would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, W - right - 50, Y(l.Share) - 4);
        cairo_show_text(cr, l.Name);
    }
    // Each profile: the seeds as dots, the medians joined within each island.
    struct TColour {
        TProfile P;
        double R, G, B;
    };
    const TColour colours[] = {{TProfile::Fast, 0.1, 0.35, 0.85}, {TProfile::Casual, 0.1, 0.6, 0.2}, {TProfile::Naive, 0.9, 0.5, 0.05}};
    for (const TColour& c : colours) {
        // The dots are partly transparent, so plays with nearly the same share show as a darker
        // spot.
        cairo_set_source_rgba(cr, c.R, c.G, c.B, 0.35);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto it = rows[i].Plays.find(c.P);
            if (it == rows[i].Plays.end()) continue;
            for (const TPlayResult& r : it->second) {
                cairo_arc(cr, X(i), Y(r.Share()), 2.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
        cairo_set_source_rgb(cr, c.R, c.G, c.B);
        cairo_set_line_width(cr, 2);
        // True while a curve has points that are not yet stroked. A level without a median or the
        // start of an island draws what has been gathered, and the next median starts a new curve
        // with a move.
        bool open = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double m = rows[i].MedianShare(c.P);
            if (std::isnan(m) || (i > 0 && rows[i].Island != rows[i - 1].Island)) {
                if (open) cairo_stroke(cr);
                open = false;
            }
            if (std::isnan(m)) continue;
            if (!open) cairo_move_to(cr, X(i), Y(m));
            else cairo_line_to(cr, X(i), Y(m));
            open = true;
        }
        // The last curve has no later break to end it, so it is stroked here.
        if (open) cairo_stroke(cr);
    }
    // The legend.
    cairo_set_font_size(cr, 13);
    double lx = left + 10;
    for (const TColour& c : colours) {
        cairo_set_source_rgb(cr, c.R, c.G, c.B);
        cairo_rectangle(cr, lx, H - 22, 14, 10);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, lx + 20, H - 12);
        cairo_show_text(cr, ProfileName(c.P));
        lx += 90;
    }
    cairo_move_to(cr, lx + 20, H - 12);
    cairo_show_text(cr, "median share of the time limit per level (dots: each seed); B boss, $ bonus stage");
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
}

}  // namespace

// Returns false with a message in error when one of the text files cannot be written. Failed
// checks do not affect the result; they only appear in the summary.
bool WriteCampaignReport(const std::vector<TPlayResult>& plays, const std::string& dir, std::string& error) {
    std::error_code ec;
    // The error code is not looked at here: without the folder the files below fail to open, and
    // the test of the streams near the end catches that.
    fs::create_directories(dir, ec);
    std::map<std::string, TLevelRow> byLevel;
    for (const TPlayResult& r : plays) {
        TLevelRow& row = byLevel[r.Level];
        row.Level = r.Level;
        // A play without an objective must not wipe out the one an earlier play supplied, since
        // Bonus and Boss depend on it.
        if (!r.Objective.empty()) row.Objective = r.Objective;
        // The name has to begin with the island number, as in 3-07, which gives 3. std::stoi
        // throws when there is no number to read.
        row.Island = std::stoi(r.Level.substr(0, r.Level.find('-')));
        row.Limit = std::max(row.Limit, r.Limit);
        row.Frames = std::max(row.Frames, r.Frames);
        row.Plays[r.Profile].push_back(r);
    }
    std::vector<TLevelRow> rows;
    for (auto& [id, row] : byLevel) rows.push_back(row);  // I-LL sorts in campaign order
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Index = static_cast<int>(i) + 1;

    std::ofstream all(fs::path(dir) / "plays.tsv");
    all << ResultHeader() << "\n";
    for (const TPlayResult& r : plays) all << ResultLine(r) << "\n";
    // Closing flushes the buffer, so a failed write shows in the stream state that is tested
    // before the chart is drawn.
    all.close();

    std::ofstream table(fs::path(dir) / "levels.tsv");
    table << "level\tobjective\tlimit\tframes";
    // The row loop below must write its columns in the same order as this heading, profile by
    // profile.
    for (TProfile p : AllProfiles()) {
        const std::string n = ProfileName(p);
        table << '\t' << n << "_share\t" << n << "_seconds\t" << n << "_in_limit\t" << n << "_gold\t" << n << "_stalled";
    }
    table << "\tlast_tenth\n";
    for (const TLevelRow& row : rows) {
        table << row.Level << '\t' << row.Objective << '\t' << row.Limit << '\t' << row.Frames;
        for (TProfile p : AllProfiles())
            table << '\t' << Fixed(row.MedianShare(p)) << '\t' << Fixed(row.MedianSeconds(p), 0) << '\t'
                  << row.Count(p, InLimit) << '/' << row.Total(p) << '\t' << row.Count(p, Gold) << '/' << row.Total(p)
                  << '\t' << row.Count(p, Stalled);
        table << '\t' << Fixed(row.LastTenth()) << "\n";
    }
    table.close();

    std::ostringstream s;
    s << "Campaign report: " << rows.size() << " levels, " << plays.size() << " plays.\n"
      << "Bonus stages last as long as their timer and are left out of the medians and the correlation.\n\n";
    std::map<TProfile, std::map<int, double>> islandMedian;
    std::map<TProfile, double> spearman;
    std::map<int, int> bossRank;
    s << "Median share of the time limit per island:\n  island";
    for (TProfile p : AllProfiles()) s << '\t' << ProfileName(p);
    s << "\n";
    for (int island = 1; island <= 5; ++island) {
        s << "  " << island;
        for (TProfile p : AllProfiles()) {
            // Pools the single plays of the island instead of taking the median of level medians,
            // so a level with more plays weighs more.
            std::vector<double> v;
            for (const TLevelRow& row : rows)
                if (row.Island == island && !row.Bonus()) {
                    auto it = row.Plays.find(p);
                    if (it != row.Plays.end())
                        for (const TPlayResult& r : it->second) v.push_back(r.Share());
                }
            islandMedian[p][island] = Median(v);
            s << '\t' << Fixed(Median(v));
        }
        s << "\n";
    }
    // How much longer the casual player takes than the fast one: with the fast player on gold
    // (0.40), the casual share cannot pass 0.40 times this.
    s << "Casual over fast (median per level) per island:";
    for (int island = 1; island <= 5; ++island) {
        std::vector<double> v;
        // The ratio is taken level by level before the median: casual 0.45 over fast 0.30 gives
        // 1.50. Requiring a fast median above 0 avoids dividing by zero and also drops levels the
        // fast profile did not play, as NaN fails the comparison.
        for (const TLevelRow& row : rows)
            if (row.Island == island && !row.Bonus() && row.MedianShare(TProfile::Fast) > 0)
                v.push_back(row.MedianShare(TProfile::Casual) / row.MedianShare(TProfile::Fast));
        s << ' ' << Fixed(Median(v));
    }
    s << "\n";
    for (TProfile p : AllProfiles()) {
        // Both lists are filled in step, one pair per level. Levels without a median are skipped
        // because NaN cannot be ranked.
        std::vector<double> order, share;
        for (const TLevelRow& row : rows)
            if (!row.Bonus() && !std::isnan(row.MedianShare(p))) {
                order.push_back(row.Index);
                share.push_back(row.MedianShare(p));
            }
        spearman[p] = Spearman(order, share);
        s << "Spearman (campaign order, " << ProfileName(p) << " median share): " << Fixed(spearman[p]) << "\n";
    }
    s << "\nThe boss level among its island's three hardest (casual median share):\n";
    for (int island = 1; island <= 5; ++island) {
        std::vector<std::pair<double, std::string>> v;
        for (const TLevelRow& row : rows)
            if (row.Island == island && !row.Bonus()) v.push_back({row.MedianShare(TProfile::Casual), row.Level});
        // Reverse iterators put the largest share, the hardest level, first; equal shares are
        // ordered by level name, also backwards.
        std::sort(v.rbegin(), v.rend());
        // Counted from 1 for the level whose name ends in -21. It stays 0 when that level is not
        // in the report, which prints as a dash and fails the boss check.
        int rank = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].second == std::to_string(island) + "-21") rank = static_cast<int>(i) + 1;
        bossRank[island] = rank;
        s << "  island " << island << ": boss ranks " << (rank ? std::to_string(rank) : "-") << " of " << v.size()
          << (rank >= 1 && rank <= 3 ? " (yes)" : " (no)") << "; hardest";
        for (std::size_t i = 0; i < v.size() && i < 3; ++i) s << ' ' << v[i].second << ' ' << Fixed(v[i].first);
        s << "\n";
    }
    s << "\nLevels under 30 s for the fast player (median):";
    int quick = 0;
    // A level the fast profile did not play has a NaN median and is therefore not listed.
    for (const TLevelRow& row : rows)
        if (!row.Bonus() && row.MedianSeconds(TProfile::Fast) < 30) {
            s << ' ' << row.Level << " (" << Fixed(row.MedianSeconds(TProfile::Fast), 0) << " s)";
            ++quick;
        }
    if (!quick) s << " none";
    // A bonus stage has no goal to reach: how hard it is shows in its length and in how many
    // spiders a player hits in it.
    s << "\nBonus stages (seconds; median spiders hit, fast / casual / naive):";
    for (const TLevelRow& row : rows) {
        if (!row.Bonus()) continue;
        s << ' ' << row.Level << ' ' << Fixed(row.MedianSeconds(TProfile::Fast), 0) << " s";
        for (TProfile p : AllProfiles()) {
            std::vector<double> hits;
            auto it = row.Plays.find(p);
            if (it != row.Plays.end())
                for (const TPlayResult& r : it->second) {
                    int n = 0;
                    // Only notes that start with the word hits and a number are counted; other
                    // plays are left out instead of counting as 0.
                    if (std::sscanf(r.Note.c_str(), "hits %d", &n) == 1) hits.push_back(n);
                }
            // Fast gets the space and the others a slash, so the figures match the heading only if
            // AllProfiles yields fast, casual, naive in that order.
            s << (p == TProfile::Fast ? " " : "/") << Fixed(Median(hits), 0);
        }
        s << ';';
    }
    s << "\nFrame levels, median share of the play the last tenth of the frames took:";
    for (const TLevelRow& row : rows)
        if (row.Frames > 0) s << ' ' << row.Level << ' ' << Fixed(row.LastTenth());
    s << "\n\nPlays per profile:\n";
    // These totals include the bonus stages, unlike the medians above.
    for (TProfile p : AllProfiles()) {
        int total = 0, inLimit = 0, won = 0, gold = 0, stalled = 0;
        for (const TLevelRow& row : rows) {
            total += row.Total(p);
            inLimit += row.Count(p, InLimit);
            won += row.Count(p, Won);
            gold += row.Count(p, Gold);
            stalled += row.Count(p, Stalled);
        }
        s << "  " << ProfileName(p) << ": " << won << " won, " << inLimit << " within the limit, " << gold << " gold, "
          << stalled << " with a stall, of " << total << "\n";
    }
    s << "\nChecks:\n";
    // The predicate returns true for a level that breaks the rule, so the conditions below are the
    // opposite of their captions.
    auto list = [&](const char* what, auto failing) {
        std::string bad;
        for (const TLevelRow& row : rows)
            if (failing(row)) bad += " " + row.Level;
        s << "  " << what << ": " << (bad.empty() ? "every level" : "failing" + bad) << "\n";
    };
    // Two thirds is tested in whole numbers to avoid rounding: 2 wins of 3 gives 6 < 6, which
    // passes, and 1 of 3 gives 3 < 6, which fails. With 5 plays, 4 wins are needed.
    list("casual wins within the limit on 2 of 3 seeds",
         [](const TLevelRow& r) { return r.Count(TProfile::Casual, InLimit) * 3 < r.Total(TProfile::Casual) * 2; });
    list("casual never stalls", [](const TLevelRow& r) { return r.Count(TProfile::Casual, Stalled) > 0; });
    list("fast gold on 2 of 3 seeds",
         [](const TLevelRow& r) { return r.Count(TProfile::Fast, Gold) * 3 < r.Total(TProfile::Fast) * 2; });
    list("naive wins every play (late counts)",
         [](const TLevelRow& r) { return r.Count(TProfile::Naive, Won) < r.Total(TProfile::Naive); });
    list("no level under 30 s for the fast player beyond 1-01 to 1-03", [](const TLevelRow& r) {
        return !r.Bonus() && r.Index > 3 && r.MedianSeconds(TProfile::Fast) < 30;
    });
    // Written as a negated comparison so that a level with frames but no measured last tenth,
    // whose median is NaN, is listed as failing.
    list("frame levels: the last tenth of the frames under 25 % of the play",
         [](const TLevelRow& r) { return r.Frames > 0 && !(r.LastTenth() < 0.25); });
    // at() throws for a missing island, so this relies on the loop above having stored a median
    // for islands 1 to 5, NaN included.
    const auto& casual = islandMedian[TProfile::Casual];
    bool rising = true;
    // The rise must be strict, and an island without a median makes the answer NO because
    // comparisons with NaN are false. The same holds for the limits checked below.
    for (int island = 2; island <= 5; ++island) rising = rising && casual.at(island) > casual.at(island - 1);
    auto yes = [](bool b) { return b ? "yes" : "NO"; };
    s << "  casual island medians rise island by island: " << yes(rising) << "\n"
      << "  casual island 1 at most 0.40: " << yes(casual.at(1) <= 0.40) << " (" << Fixed(casual.at(1)) << ")\n"
      << "  casual island 5 between 0.65 and 0.85: " << yes(casual.at(5) >= 0.65 && casual.at(5) <= 0.85) << " ("
      << Fixed(casual.at(5)) << ")\n"
      << "  Spearman (casual) at least 0.6: " << yes(spearman[TProfile::Casual] >= 0.6) << " ("
      << Fixed(spearman[TProfile::Casual]) << ")\n";
    std::string bosses;
    for (int island = 1; island <= 5; ++island)
        if (bossRank[island] < 1 || bossRank[island] > 3) bosses += " " + std::to_string(island);
    s << "  every boss among its island's three hardest: " << (bosses.empty() ? "yes" : "NO, islands" + bosses) << "\n";

    std::ofstream summary(fs::path(dir) / "summary.txt");
    summary << s.str();
    summary.close();
    // All three streams are closed by now, so this covers failures to open, write and flush alike.
    // The chart is drawn only when the text files are complete.
    if (!summary || !all || !table) {
        error = "cannot write the report into " + dir;
        return false;
    }
    DrawChart(rows, (fs::path(dir) / "chart.png").string());
    return true;
}

}  // namespace levelbot
