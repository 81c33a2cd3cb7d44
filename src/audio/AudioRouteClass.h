#pragma once
// TAudioRoute: sends PlaySound(name) to the form's effects player for as long as it lives,
// and keeps the record of what the game asked to hear (every sound name, every track the
// music box started), which the headless runs report.

#include <string>
#include <vector>

class TSFXPlayer;

class TAudioRoute {
public:
    explicit TAudioRoute(TSFXPlayer* player);
    ~TAudioRoute();
    TAudioRoute(const TAudioRoute&) = delete;
    TAudioRoute& operator=(const TAudioRoute&) = delete;

    void Play(const std::string& name);
    void TrackStarted(int track) { FTracks.push_back(track); }

    const std::vector<std::string>& Sounds() const { return FSounds; }
    const std::vector<int>& Tracks() const { return FTracks; }

private:
    TSFXPlayer* FPlayer;
    std::vector<std::string> FSounds;
    std::vector<int> FTracks;
};
