#pragma once
// The bubble that swells around an absorbing boss: it grows from half to twice its size
// while it becomes opaque, reports its peak (when the boss steals the time), and fades while
// it keeps growing. Five sparks twinkle around it.

#include <array>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

enum class TAuraState : std::uint8_t { Idle, Swelling, AtPeak, Fading };

class TMonsterAura : public TComponent {
public:
    explicit TMonsterAura(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string BubbleImage = "MonsterAura";
    std::string SparkImage = "MonsterAuraSparks";  // frames 0..4
    int Left = 0, Top = 0;
    bool Visible = true;
    int AuraPeakDelayTime = 2000;
    double MaxBubbleSizeRatio = 2.0, MinBubbleSizeRatio = 0.5;
    int MaxBubbleAlpha = 240, MinBubbleAlpha = 10;
    int SparksAdjX = -50, SparksAdjY = -35;
    TNotifyEvent OnAuraPeak, OnAuraPeakWithDelay;

    void Start();
    void Fade();
    void Reset();
    void Update();
    void Draw() const;

    TAuraState State() const { return FState; }
    double SizeRatio() const { return FRatio; }
    int Alpha() const { return FAlpha; }

private:
    TAuraState FState = TAuraState::Idle;
    double FRatio = 0.5;
    int FAlpha = 10;
    int FPeakTimer = 0;
    bool FDelayFired = true;
    double FRotation = 0;
    struct TSpark {
        TPoint At;
        int Pos = 0;
    };
    std::array<TSpark, 5> FSparks{};
};

// The stream of energy from the time tube into the absorbing boss: for a while, one glowing
// particle a tick leaves the tube and flies to the boss, shrinking on the way.
enum class TEnergyColor : std::uint8_t { ecGreen, ecYellow, ecRed };

class TAbsorbedEnergy : public TComponent {
public:
    static constexpr int ParticleCount = 100;
    explicit TAbsorbedEnergy(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string ParticleImage = "AbsorbedEnergy";  // 5 frames a row; rows green, yellow, red
    bool Visible = true;
    TEnergyColor EnergyColor = TEnergyColor::ecGreen;
    int AbsorbInterval = 1750;

    void SetSource(TPoint p) { FSource = p; }
    void SetTarget(TPoint p) { FTarget = p; }
    void Emit();
    void Reset();
    void Update();
    void Draw() const;

    bool Emitting() const { return FEmitTimer > 0; }
    int ActiveCount() const;
    TPoint Source() const { return FSource; }
    TPoint Target() const { return FTarget; }

private:
    struct TParticle {
        bool Active = false;
        double X = 0, Y = 0, StepX = 0, StepY = 0;
        int Frame = 0;
        double Angle = 0;
        double Size = 0;
        double Shrink = 0;
    };
    std::array<TParticle, ParticleCount> FParticles{};
    int FNext = 0;
    int FEmitTimer = 0;
    TPoint FSource, FTarget;
};

// Stars circling the head of a beaten boss, leaving a fading trail; at the level's end they
// sink away with the boss.
class TKOStars : public TComponent {
public:
    explicit TKOStars(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string StarImage = "KOStar";
    int Left = 0, Top = 0;
    double DisappearMoveStep = 3.0;
    int MaxTrackAlpha = 160, TrackAlphaDec = 15, StarAlpha = 180;
    double MaxStarSize = 3.0;
    double StarAngleStep = 6;

    void Start();
    void Leave() {
        if (FActive) FLeaving = true;
    }
    void Reset();
    void Update();
    void Draw() const;

    bool Active() const { return FActive; }
    double Angle(int i) const { return FStars[static_cast<std::size_t>(i)].Angle; }

private:
    struct TStar {
        double Angle = 0;
        double Size = 1;
        double SizeStep = 0.025;
        std::array<TFloatPoint, 6> Trail{};
        std::array<int, 6> TrailAlpha{};
    };
    std::array<TStar, 4> FStars{};
    bool FActive = false;
    bool FLeaving = false;
    double FY = 0;
    int FTrailNext = 0;
};
