// The content check: compares a content tree with the asset list (content/assets.tsv).
// Every row must have its file in its folder with its extension; for pictures the frame grid
// must divide the picture and a listed frame size must be the real one. Rows whose note starts
// with "OPTIONAL" may be missing, but when present they are checked like the others.
#include "ContentCheck.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

// Empty fields are kept, so later columns hold their positions: "a", tab, tab, "b" gives three
// fields. Dropping '\r' lets lists with Windows line ends read the same, and even an empty line
// yields one field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : line) {
        if (ch == '\t') {
            out.push_back(cur);
            cur.clear();
        } else if (ch != '\r') {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}

// The whole text must be a number, so "12x" returns false. An empty field leaves v as it was, and
// stoi's exceptions for non-numbers and overflow become false.
bool ParseInt(const std::string& s, int& v) {
    if (s.empty()) return false;
    try {
        std::size_t used = 0;
        v = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// PNG: the size is in the IHDR chunk right after the signature.
bool PngSize(const std::vector<unsigned char>& d, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover all that is read here: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height.
    if (d.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (d[i] != sig[i]) return false;
    if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return false;
    w = static_cast<int>(Be32(&d[16]));
    h = static_cast<int>(Be32(&d[20]));
    return w > 0 && h > 0;
}

// JPEG: walk the markers to the first start-of-frame.
bool JpegSize(const std::vector<unsigned char>& d, int& w, int& h) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    std::size_t i = 2;
    // The furthest byte read in a pass is d[i + 8], so this bound keeps truncated files from being
    // read past their end.
    while (i + 9 < d.size()) {
        if (d[i] != 0xFF) return false;
        const unsigned char m = d[i + 1];
        // Extra 0xFF bytes may pad the space before a marker; stepping by one finds the real
        // marker code.
        if (m == 0xFF) {
            ++i;
            continue;
        }
        const std::size_t len = (std::size_t(d[i + 2]) << 8) | d[i + 3];
        // C4, C8 and CC lie within the start-of-frame range but are not frame headers, so their
        // bytes must not be taken for a size.
        const bool sof = (m >= 0xC0 && m <= 0xCF) && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            // Byte i + 4 holds the sample precision; after it the height comes before the width.
            h = (d[i + 5] << 8) | d[i + 6];
            w = (d[i + 7] << 8) | d[i + 8];
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes but not the two of the marker. A segment at 2 with
        // length 16 is followed by the next marker at 20.
        i += 2 + len;
    }
    return false;
}

// Where else a missing file can be found (its folder with another extension, or another
// folder with its extension), for a helpful message.
std::string FindElsewhere(const fs::path& root, const AssetRow& r) {
    std::string found;
    if (!fs::exists(root)) return found;
    const fs::path folder = root / r.Folder;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().stem().string() != r.Name) continue;
        std::error_code ec;
        // With the error code, a listed folder that does not exist gives false instead of an
        // exception.
        const bool sameFolder = fs::equivalent(e.path().parent_path(), folder, ec);
        const bool sameExt = e.path().extension().string() == "." + r.Ext;
        // Exactly one of the two must match. For a missing Images/Web.png, Images/Web.jpg and
        // Sounds/Web.png are reported, but Sounds/Web.jpg is not.
        if (sameFolder == sameExt) continue;
        if (!found.empty()) found += ", ";
        found += fs::relative(e.path(), root).generic_string();
    }
    return found;
}

}  // namespace

// A known extension fixes the expected format, so JPEG data in a .png file fails. With any other
// extension both formats are tried on the content.
bool ReadPictureSize(const fs::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string ext = file.extension().string();
    if (ext == ".png") return PngSize(d, w, h);
    if (ext == ".jpg" || ext == ".jpeg") return JpegSize(d, w, h);
    return PngSize(d, w, h) || JpegSize(d, w, h);
}

// Problems are appended to the caller's list. An unreadable file gives no rows but one problem, so
// it is not mistaken for an empty list.
std::vector<AssetRow> ReadAssetList(const fs::path& tsv, std::vector<std::string>& problems) {
    std::vector<AssetRow> rows;
    std::ifstream in(tsv);
    if (!in) {
        problems.push_back("cannot read the asset list " + tsv.string());
        return rows;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the numbers in messages match those in an editor.
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        const auto f = SplitTabs(line);
        if (lineNo == 1 && !f.empty() && f[0] == "kind") continue;  // header
        if (f.size() < 4) {
            problems.push_back("asset list line " + std::to_string(lineNo) + ": too few columns");
            continue;
        }
        AssetRow r;
        r.Line = lineNo;
        r.Kind = f[0];
        r.Folder = f[1];
        r.Name = f[2];
        r.Ext = f[3];
        // The columns from here on are optional; absent or empty ones keep the defaults of
        // AssetRow, a 1x1 grid and no listed frame size.
        if (f.size() > 4) ParseInt(f[4], r.Cols);
        if (f.size() > 5) ParseInt(f[5], r.Rows);
        if (f.size() > 6) ParseInt(f[6], r.FrameW);
        if (f.size() > 7) ParseInt(f[7], r.FrameH);
        if (f.size() > 8) r.Optional = f[8].rfind("OPTIONAL", 0) == 0;
        rows.push_back(r);
    }
    return rows;
}

// Each row adds at most one problem: a failed check ends the work on that row, since the later
// checks rely on the earlier ones.
std::vector<std::string> CheckContentTree(const fs::path& root, const fs::path& tsv) {
    std::vector<std::string> problems;
    const auto rows = ReadAssetList(tsv, problems);
    for (const auto& r : rows) {
        const std::string rel = r.Folder + "/" + r.Name + "." + r.Ext;
        const fs::path file = root / r.Folder / (r.Name + "." + r.Ext);
        if (!fs::is_regular_file(file)) {
            if (r.Optional) continue;
            std::string msg = "missing " + rel;
            const std::string other = FindElsewhere(root, r);
            if (!other.empty()) msg += " (found " + other + ": wrong folder or extension)";
            problems.push_back(msg);
            continue;
        }
        if (r.Kind != "image") continue;
        int w = 0, h = 0;
        if (!ReadPictureSize(file, w, h)) {
            problems.push_back(rel + ": not a readable " + r.Ext + " picture");
            continue;
        }
        // This has to come before the remainders below, where a zero would divide by zero.
        if (r.Cols < 1 || r.Rows < 1) {
            problems.push_back(rel + ": bad grid in the asset list (line " + std::to_string(r.Line) + ")");
            continue;
        }
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        if (w % r.Cols != 0 || h % r.Rows != 0) {
            problems.push_back(rel + ": " + size + " is not divided by the grid " + std::to_string(r.Cols) + "x" +
                               std::to_string(r.Rows));
            continue;
        }
        // A 156x150 picture with a 3x3 grid has frames of 52x50; at 157 px wide it would already
        // have been reported above.
        const int fw = w / r.Cols, fh = h / r.Rows;
        // A listed size of 0 leaves that dimension unchecked. The message then repeats the real
        // value for it: frames of 52x50 against a listed width of 48 alone read as "the list says
        // 48x50".
        if ((r.FrameW > 0 && fw != r.FrameW) || (r.FrameH > 0 && fh != r.FrameH)) {
            std::ostringstream m;
            m << rel << ": frames are " << fw << "x" << fh << ", the list says " << (r.FrameW > 0 ? r.FrameW : fw)
              << "x" << (r.FrameH > 0 ? r.FrameH : fh);
            problems.push_back(m.str());
        }
    }
    return problems;
}
