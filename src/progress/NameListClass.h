#pragma once
// The player list: six name slots kept in "Names.dat" (one 102-byte record: six short
// strings of at most 16 characters), filled from slot 1 on without gaps. It also draws the
// list in the player-list window and picks a name under the pointer.

#include <array>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "progress/SaveGuardClass.h"

class TOmegaImageList;
class TGlobalGameText;

class TNameList : public TComponent {
public:
    static constexpr int SlotCount = 6;
    static constexpr std::size_t NameLength = 16;
    static constexpr std::size_t SlotSize = NameLength + 1;
    static constexpr std::size_t RecordSize = SlotCount * SlotSize;  // 102

    explicit TNameList(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;  // draws the names
    int Left = 0;
    int Top = 0;
    std::string FileName;
    int VertGap = 28;
    int ListWidth = 238;
    static constexpr int NameMiddle = 15;  // a name's middle line, from the top of its row

    // Reads the file. A stored name that could not be a player's (anything but letters, digits
    // and blanks, or nothing but blanks) is dropped, the names after it move up; lower-case
    // letters are taken in upper case. A file that is missing, empty or cut short gives the
    // list of the profiles ("<NAME>.sav") in its folder instead (lrRebuilt, to be saved); a
    // cut-short file is moved aside first (DamagedCopy names where).
    TLoadResult LoadNames();
    // Writes the six slots as the file's one record; false when it cannot be written.
    bool SaveNames(int* error = nullptr) const;
    std::string DamagedCopy;
    // The names of the profiles in a folder, in alphabetical order, at most SlotCount.
    static std::vector<std::string> ProfilesInFolder(const std::string& folder);
    TBytes ToRecord() const;
    void FromRecord(const TBytes& record);

    static std::string TrimSpaces(const std::string& text);
    // True for a name that may become part of a file name: letters, digits and blanks only,
    // at least one that is not a blank.
    static bool IsSafeName(const std::string& name);
    void AddName(const std::string& text);
    void DeleteCurrent();
    bool IsFull() const;
    bool IsEmpty() const;
    bool NameExists(const std::string& text) const;
    std::string CurrentName() const;
    const std::string& Name(int slot) const;  // 1..6; "" outside
    int Count() const;
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int n);

    // Pointer over a filled slot: the hand cursor. A left press there selects it.
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, TMouseButton button);
    void Draw() const;

private:
    bool OverNames(int x, int y) const;
    std::array<std::string, SlotCount> FSlots;
    int FItemIndex = 1;
};
