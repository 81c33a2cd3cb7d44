#pragma once
// The options shared by all players, kept in "Options.dat" in the save folder: one 16-byte
// record (sound and music switches and volumes, full screen, the selected player slot, the
// notice flag and the extra-effects switch).

#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/Component.h"
#include "progress/SaveGuardClass.h"

class TGameOptions : public TComponent {
public:
    explicit TGameOptions(TComponent* owner = nullptr) : TComponent(owner) {}

    static constexpr std::size_t RecordSize = 16;
    // Field offsets of the record.
    static constexpr std::size_t OffSound = 0, OffMusic = 1, OffSFXVolume = 4, OffMusicVolume = 8,
                                 OffFullScreen = 12, OffPlayerIndex = 13, OffWinVerNoticeShown = 14,
                                 OffExtraEffects = 15;

    bool Sound = true;
    bool Music = true;
    int SFXVolume = 80;
    int MusicVolume = 70;
    bool FullScreen = true;
    std::uint8_t PlayerIndex = 1;
    bool WinVerNoticeShown = false;
    bool ExtraEffects = true;
    std::string SaveFilePath;  // the save folder, with a trailing '/'
    std::string SaveFileName = "Options.dat";

    std::string FilePath() const { return SaveFilePath + SaveFileName; }

    // Reads the file; when it is missing, ExtraEffects := firstRunExtraEffects (the caller
    // saves the file at once). A file that cannot be read or is shorter than the record is
    // moved aside (DamagedCopy names where) and the defaults are taken.
    TLoadResult LoadOptions(bool firstRunExtraEffects);
    // Writes the record (whole, through a temporary file); false when it cannot be written.
    bool SaveOptions(int* error = nullptr) const;
    std::string DamagedCopy;

    TBytes ToRecord() const;
    void FromRecord(const TBytes& record);
    void SetDefaults();
};
