#include "audio/AudioRouteClass.h"

#include "audio/SFXPlayerClass.h"
#include "core/GeneralRoutines.h"

namespace {
TAudioRoute* CurrentRoute = nullptr;  // the route the sound sink points at
}

TAudioRoute::TAudioRoute(TSFXPlayer* player) : FPlayer(player) {
    CurrentRoute = this;
    SetSoundSink([this](const std::string& name) { Play(name); });
}

TAudioRoute::~TAudioRoute() {
    if (CurrentRoute != this) return;  // a newer form has taken the sink over
    CurrentRoute = nullptr;
    SetSoundSink(nullptr);
}

void TAudioRoute::Play(const std::string& name) {
    FSounds.push_back(name);
    if (FPlayer) FPlayer->Play(name);
}
