// The form's audio: the music box and the effects player are built after the options, the
// PlaySound routine reaches the effects player, the music advances first in every frame tick,
// and everything stops and the output closes when the form closes.
#include "app/UMain.h"
#include "audio/AudioDevice.h"
#include "audio/AudioRouteClass.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"

namespace {

TJson AudioStateJson(const TFormMain& f) {
    TJson a = TJson::Object();
    a["device"] = f.AudioSilent ? "silent" : "mixer";
    TJson sounds = TJson::Array();
    for (const std::string& n : f.AudioRoute->Sounds()) sounds.Push(n);
    a["sounds"] = sounds;
    TJson music = TJson::Array();
    for (int t : f.AudioRoute->Tracks()) {
        std::string file = t >= 0 && t < TMusicBox::TrackCount ? TMusicBox::Tracks[t].File : "";
        if (file.size() > 4) file.resize(file.size() - 4);
        music.Push(file);
    }
    a["music"] = music;
    a["music_track"] = f.MusicBox->CurrentTrack();
    a["music_volume"] = f.MusicBox->Volume();
    a["music_fade_volume"] = f.MusicBox->FadeVolume();
    a["sfx_volume"] = f.SFXPlayer->Volume();
    a["sound_slots"] = static_cast<int>(f.SFXPlayer->Slots().size());
    return a;
}

}  // namespace

FORM_PART(Audio, PartOrder::Audio) {
    Form.AudioSilent = Form.Config.Headless || Form.Config.NoSound;
    if (!Form.AudioSilent) {
        Form.AudioDevice = CreateMixerAudioDevice();
        if (!Form.AudioDevice->Init()) Form.AudioSilent = true;  // no output: play silently, say nothing
    }
    if (Form.AudioSilent) Form.AudioDevice = std::make_unique<TSilentAudioDevice>();

    Form.MusicBox = std::make_unique<TMusicBox>(&Form, *Form.AudioDevice);
    Form.MusicBox->Path = Form.Folders.MusicFolder;
    Form.MusicBox->LoadTracks();
    Form.MusicBox->SetVolume(100);
    Form.SFXPlayer = std::make_unique<TSFXPlayer>(&Form, *Form.AudioDevice);
    Form.SFXPlayer->Path = Form.Folders.SoundsFolder;
    Form.SFXPlayer->LoadSounds();
    Form.SFXPlayer->SetVolume(100);
    Form.AudioRoute = std::make_unique<TAudioRoute>(Form.SFXPlayer.get());

    TFormMain* f = &Form;
    Form.Audio.MusicTick = [f] {
        const int before = f->MusicBox->CurrentTrack();
        f->MusicBox->Tick();
        if (f->MusicBox->CurrentTrack() != before) f->AudioRoute->TrackStarted(f->MusicBox->CurrentTrack());
    };
    Form.Audio.SetMusicVolume = [f](int v) { f->MusicBox->SetVolume(v); };
    Form.Audio.SetSfxVolume = [f](int v) { f->SFXPlayer->SetVolume(v); };
    Form.Audio.RequestMusic = [f](int track) { f->MusicBox->RequestTrack(track); };
    Form.Audio.StopAll = [f] {
        f->MusicBox->StopAll();
        f->SFXPlayer->StopAll();
    };
    // After the channels stopped (FormClose): the output closes.
    Form.Wiring.Connect(Form.Closing, "Audio", 10, [f] { f->AudioDevice->Close(); });
    Form.Wiring.Connect(Form.WriteState, "Audio", 10, [f](TJson& s) { s["audio"] = AudioStateJson(*f); });
}
