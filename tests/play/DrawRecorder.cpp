/*
 * Collects the names of played sounds through the global sound sink.
 */
#include "DrawRecorder.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

TSoundLog::TSoundLog() {
    SetSoundSink([this](const std::string& name) { Played.push_back(name); });
}

// The sink captured this, so it must not outlive it.
TSoundLog::~TSoundLog() { SetSoundSink(nullptr); }

int TSoundLog::Count(const std::string& name) const {
    return static_cast<int>(std::count(Played.begin(), Played.end(), name));
}
