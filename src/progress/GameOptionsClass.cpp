/*
 * Packs the options shared by all players into a fixed 16-byte record and moves it between memory
 * and disk. Loading passes the file's bytes to FromRecord; saving passes the result of ToRecord to
 * an atomic write. SaveFilePath must be set before either, because the path is simply joined from
 * it and the file name.
 */
#include "progress/GameOptionsClass.h"

#include <filesystem>
#include <system_error>

void TGameOptions::SetDefaults() {
    Sound = true;
    Music = true;
    SFXVolume = 80;
    MusicVolume = 70;
    FullScreen = true;
    PlayerIndex = 1;
    WinVerNoticeShown = false;
    ExtraEffects = true;
}

TBytes TGameOptions::ToRecord() const {
    TByteWriter w(RecordSize);
    w.Bool(OffSound, Sound);
    w.Bool(OffMusic, Music);
    w.I32(OffSFXVolume, SFXVolume);
    w.I32(OffMusicVolume, MusicVolume);
    w.Bool(OffFullScreen, FullScreen);
    w.U8(OffPlayerIndex, PlayerIndex);
    w.Bool(OffWinVerNoticeShown, WinVerNoticeShown);
    w.Bool(OffExtraEffects, ExtraEffects);
    return w.Data();
}

void TGameOptions::FromRecord(const TBytes& record) {
    const TByteReader r(record);
    Sound = r.Bool(OffSound);
    Music = r.Bool(OffMusic);
    SFXVolume = r.I32(OffSFXVolume);
    MusicVolume = r.I32(OffMusicVolume);
    FullScreen = r.Bool(OffFullScreen);
    PlayerIndex = r.U8(OffPlayerIndex);
    WinVerNoticeShown = r.Bool(OffWinVerNoticeShown);
    ExtraEffects = r.Bool(OffExtraEffects);
}

TLoadResult TGameOptions::LoadOptions(bool firstRunExtraEffects) {
    DamagedCopy.clear();
    std::error_code ec;
    const std::string path = FilePath();
    if (!std::filesystem::exists(path, ec)) {
        // The other fields keep the values they already hold; SetDefaults is not called here.
        ExtraEffects = firstRunExtraEffects;
        return TLoadResult::lrMissing;
    }
    TBytes data;
    // The size test must come first, as FromRecord reads up to byte 15 without checking; extra
    // bytes are ignored.
    if (ReadFileBytes(path, data) && data.size() >= RecordSize) {
        FromRecord(data);
        return TLoadResult::lrRead;
    }
    // Unreadable or cut short: kept aside, and the game goes on from the defaults.
    SetDefaults();
    // Must follow SetDefaults, which sets this to true.
    ExtraEffects = firstRunExtraEffects;
    DamagedCopy = MoveDamagedAside(path);
    return TLoadResult::lrDamaged;
}

bool TGameOptions::SaveOptions(int* error) const { return WriteFileAtomic(FilePath(), ToRecord(), error); }
