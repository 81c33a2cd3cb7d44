/*
 * Keeps up to six player names in slots, loads and saves them as one fixed-size record, and shows
 * them as a list that can be clicked. Names are stored in upper case and packed from slot 1 on;
 * FromRecord, AddName and DeleteCurrent all keep it so, and the hit test relies on it. When the
 * record cannot be used, LoadNames fills the slots from the profile files in the same folder.
 * FItemIndex, counted from 1, is the selection shared by deletion, the pointer and drawing.
 */
#include "progress/NameListClass.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/GlobalGameTextClass.h"
#include "core/VisibleControls.h"
#include "render/OmegaImageListClass.h"

namespace {
std::string Upper(std::string s) {
    // The cast to unsigned char is required: std::toupper is undefined for negative values other
    // than EOF, which a signed char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Strips blanks only, not tabs, and leaves blanks between words alone; text of nothing but blanks
// gives an empty string.
std::string TNameList::TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool TNameList::IsSafeName(const std::string& name) {
    bool someLetter = false;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == ' ') continue;
        // The test for 128 and above rules out bytes that some locales count as letters. Dots and
        // slashes fail the second test, so a name cannot lead out of the folder.
        if (u >= 128 || !std::isalnum(u)) return false;
        // Digits set this too, so "12" is accepted.
        someLetter = true;
    }
    return someLetter;
}

TBytes TNameList::ToRecord() const {
    TByteWriter w(RecordSize);
    // Each slot takes 17 bytes, a length byte and 16 characters, so the third name starts at 34.
    for (std::size_t i = 0; i < SlotCount; ++i) w.ShortString(i * SlotSize, FSlots[i], NameLength);
    return w.Data();
}

void TNameList::FromRecord(const TBytes& record) {
    // Cleared before the size check, so a record that is too short leaves an empty list rather
    // than the former names.
    FSlots.fill(std::string());
    if (record.size() < RecordSize) return;
    TByteReader r(record);
    std::size_t next = 0;
    for (int i = 0; i < SlotCount; ++i) {
        const std::string name = r.ShortString(static_cast<std::size_t>(i) * SlotSize, NameLength);
        // A name that is not a player's name never reaches a file path.
        if (name.empty() || !IsSafeName(name)) continue;
        // next moves only when a name is kept, which closes gaps: if only the first and third
        // stored names pass, they land in slots 1 and 2.
        FSlots[next++] = Upper(name);
    }
}

std::vector<std::string> TNameList::ProfilesInFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // An empty folder means the current directory. The error code forms keep the iterator from
    // throwing, so a folder that cannot be opened yields an empty list.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".sav" || !it->is_regular_file(ec)) continue;
        const std::string name = p.stem().string();
        if (name.size() > NameLength || !IsSafeName(name) || TrimSpaces(name) != name) continue;
        if (Upper(name) != name) continue;  // the game writes upper-case names only
        names.push_back(name);
    }
    // Sorting has to come first: std::unique removes only equal neighbours, and the cut below then
    // keeps the first six in order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() > SlotCount) names.resize(SlotCount);
    return names;
}

TLoadResult TNameList::LoadNames() {
    FSlots.fill(std::string());
    DamagedCopy.clear();
    std::error_code ec;
    TLoadResult result = TLoadResult::lrMissing;
    if (std::filesystem::exists(FileName, ec)) {
        TBytes data;
        const bool read = ReadFileBytes(FileName, data);
        if (read && data.size() >= RecordSize) {
            FromRecord(data);
            return TLoadResult::lrRead;
        }
        // An empty file is what a first start leaves; anything else short is damage.
        if (!read || !data.empty()) {
            // Moved before the list is rebuilt, so that a later SaveNames to the same path does
            // not write over the damaged data.
            DamagedCopy = MoveDamagedAside(FileName);
            result = TLoadResult::lrDamaged;
        }
    }
    // The players are whoever has a profile in the folder.
    const std::size_t slash = FileName.rfind('/');
    // The slash stays with the folder: "save/Names.dat" gives "save/", and a bare file name gives
    // an empty string, meaning the current directory.
    const std::vector<std::string> found =
        ProfilesInFolder(slash == std::string::npos ? std::string() : FileName.substr(0, slash + 1));
    for (std::size_t i = 0; i < found.size(); ++i) FSlots[i] = found[i];
    FItemIndex = 1;
    // Takes precedence over lrDamaged, so after a rebuild only DamagedCopy tells that a damaged
    // file was found.
    if (!found.empty()) return TLoadResult::lrRebuilt;
    return result;
}

bool TNameList::SaveNames(int* error) const {
    // This early return leaves *error untouched.
    if (FileName.empty()) return false;
    return WriteFileAtomic(FileName, ToRecord(), error);
}

// Fills the first empty slot and selects it; with all six taken, nothing changes. It checks
// neither for blank text nor for a name already listed, so the caller does that first, for
// instance with NameExists.
void TNameList::AddName(const std::string& text) {
    std::string name = Upper(TrimSpaces(text));
    if (name.size() > NameLength) name.resize(NameLength);
    for (int i = 0; i < SlotCount; ++i) {
        if (!FSlots[static_cast<std::size_t>(i)].empty()) continue;
        FSlots[static_cast<std::size_t>(i)] = name;
        FItemIndex = i + 1;
        return;
    }
}

// Moves the later names up one slot to keep the list packed. Deleting slot 2 of A, B, C leaves A,
// C with C selected; deleting slot 3 instead selects B.
void TNameList::DeleteCurrent() {
    const int old = FItemIndex;
    for (int i = old; i < SlotCount; ++i) FSlots[static_cast<std::size_t>(i - 1)] = FSlots[static_cast<std::size_t>(i)];
    // With a full list the last name would otherwise remain in slot 6 as well as in slot 5.
    FSlots[SlotCount - 1].clear();
    for (int i = old; i >= 1; --i)
        if (!FSlots[static_cast<std::size_t>(i - 1)].empty()) {
            FItemIndex = i;
            return;
        }
}

bool TNameList::IsFull() const { return Count() == SlotCount; }
bool TNameList::IsEmpty() const { return Count() == 0; }

int TNameList::Count() const {
    int n = 0;
    for (const std::string& s : FSlots) n += s.empty() ? 0 : 1;
    return n;
}

bool TNameList::NameExists(const std::string& text) const {
    // Brought into the stored form before comparing, so " anna " finds "ANNA".
    const std::string name = Upper(TrimSpaces(text));
    for (const std::string& s : FSlots)
        if (!s.empty() && s == name) return true;
    return false;
}

std::string TNameList::CurrentName() const { return Name(FItemIndex); }

const std::string& TNameList::Name(int slot) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string empty;
    return slot >= 1 && slot <= SlotCount ? FSlots[static_cast<std::size_t>(slot - 1)] : empty;
}

void TNameList::SetItemIndex(int n) {
    if (n >= 1 && n <= SlotCount) FItemIndex = n;
}

bool TNameList::OverNames(int x, int y) const {
    // Count() gives the height of the filled rows only because there are no gaps: two names at the
    // default spacing cover 56 pixels.
    return x >= Left && x <= Left + ListWidth && y >= Top && y <= Top + Count() * VertGap;
}

void TNameList::MouseMove(int x, int y) {
    if (OverNames(x, y)) RequestHandCursor();
}

void TNameList::MouseDown(int x, int y, TMouseButton button) {
    if (button != TMouseButton::mbLeft) return;
    // The y test must precede the division, which rounds toward zero: 5 pixels above Top would
    // otherwise give slot 1. The VertGap test prevents dividing by zero.
    if (x < Left || x > Left + ListWidth || y < Top || VertGap <= 0) return;
    // At the default spacing, 30 pixels below Top gives 30 / 28 + 1 = 2.
    const int slot = (y - Top) / VertGap + 1;
    if (slot >= 1 && slot <= SlotCount && !Name(slot).empty()) FItemIndex = slot;
}

void TNameList::Draw() const {
    if (OmgImgList)
        // The bar (34 px) stands round the selected name's middle line.
        OmgImgList->DrawFrameEx("NameListSelection", Left - 25, Top + (FItemIndex - 1) * VertGap + NameMiddle - 17, 0,
                                0, 255, 255, 255, 225, 1, 1, 0, 0, 0);
    if (!GlobGameText) return;
    for (int k = 1; k <= SlotCount; ++k) {
        const std::string& name = Name(k);
        if (name.empty()) continue;
        const bool selected = k == FItemIndex;
        // One pixel is left out at the top and bottom of the row, so the spots of neighbouring
        // names do not touch.
        ReportFocusSpot("PlayerName", Left, Top + (k - 1) * VertGap + 1, ListWidth, VertGap - 2);
        GlobGameText->DrawText(Left + 8, Top + (k - 1) * VertGap + NameMiddle, 0, 0, selected ? 255 : 220, -1,
                               selected ? 0.92 : 0.8, name);
    }
}
