#pragma once
// The 142-word parameter block of the active camera mode. Menus, presets and files hold raw
// pointers to its words, so word positions never move; words are typed through the accessors.
// "Carried" words are set by the defaults and kept with a mode's stored block, but nothing
// reads them.
#include <array>
#include <cstdint>
#include <cstring>

namespace orvo {

inline constexpr int kCameraParamWords = 142;

namespace param {
inline constexpr int kFovMin = 0;
inline constexpr int kFovMax = 1;
inline constexpr int kSubjectSize = 2;
inline constexpr int kCarriedFloat3 = 3;
inline constexpr int kFovMode = 4;
inline constexpr int kCarriedInt5 = 5;
inline constexpr int kTransitionApplyPosition = 6;
inline constexpr int kTransitionApplyAngles = 7;
inline constexpr int kTransitionApplyFov = 8;
inline constexpr int kTransitionKeepGoing = 9;
inline constexpr int kTransitionDuration = 10;
inline constexpr int kTransitionStartDistance = 11;
inline constexpr int kTransitionEndDistance = 12;
inline constexpr int kTransitionByDistance = 13;
inline constexpr int kTransitionLookAt = 14;
inline constexpr int kRotationOffset = 15;  // 15, 16, 17
inline constexpr int kPositionOffset = 18;  // 18, 19, 20
inline constexpr int kFollowerChannels = 21;  // six channels of ten words
inline constexpr int kFollowerChannelWords = 10;
inline constexpr int kFollowerChannelCount = 6;
inline constexpr int kOrbitPositionFollowers = 81;
inline constexpr int kOrbitAngleFollowers = 82;
inline constexpr int kOrbitPositionNoise = 84;
inline constexpr int kOrbitAngleNoise = 85;
inline constexpr int kShakeOn = 87;
inline constexpr int kShakeAmplitude = 88;
inline constexpr int kShakeFrequency = 89;
inline constexpr int kShakeDistance = 90;
inline constexpr int kShakeFadeOut = 91;
inline constexpr int kShakeFadeIn = 92;
inline constexpr int kShakeKind = 93;
inline constexpr int kCarRelativeHold = 94;  // 94, 95, 96: shares of tilt, roll, heading kept level
inline constexpr int kLookAheadTime = 97;
inline constexpr int kTargetOffset = 98;  // 98, 99, 100
inline constexpr int kHostOptionByte = 101;
inline constexpr int kHostOptionWord = 102;
inline constexpr int kOrbitStartFromView = 105;
inline constexpr int kPathSmoothing = 107;  // 107, 108, 109: levels for position, angles, lens
inline constexpr int kPathLookAt = 110;
inline constexpr int kPathKeepPosition = 111;
inline constexpr int kPathKeepAngles = 112;
inline constexpr int kPathKeepFov = 113;
inline constexpr int kPathAnglesOnly = 114;
inline constexpr int kOrbitPeriod = 115;
inline constexpr int kOrbitHeight = 116;
inline constexpr int kOrbitRadius = 117;
inline constexpr int kOrbitFixedCentre = 118;  // 118, 119, 120
inline constexpr int kOrbitCentreMode = 121;
inline constexpr int kAttachedAim = 122;
inline constexpr int kLookAtOffset = 125;  // 125, 126, 127
inline constexpr int kZoomFollowsDistance = 128;
inline constexpr int kChaseLead = 129;
inline constexpr int kChaseAngles = 130;  // 130, 131, 132 degrees
inline constexpr int kChaseOffset = 133;  // 133, 134, 135
inline constexpr int kChaseAimHeight = 136;  // chase camera: aim point above the car, metres
inline constexpr int kChasePitchFollow = 137;
inline constexpr int kChaseCarried = 139;  // 139, 140, 141: carried
}  // namespace param

struct CameraParams {
    std::array<uint32_t, kCameraParamWords> words{};

    [[nodiscard]] float F(int word) const
    {
        float v;
        std::memcpy(&v, &words[word], sizeof v);
        return v;
    }
    [[nodiscard]] int32_t I(int word) const { return static_cast<int32_t>(words[word]); }
    void SetF(int word, float value) { std::memcpy(&words[word], &value, sizeof value); }
    void SetI(int word, int32_t value) { words[word] = static_cast<uint32_t>(value); }
    [[nodiscard]] float* FloatAt(int word) { return reinterpret_cast<float*>(&words[word]); }
    [[nodiscard]] int32_t* IntAt(int word) { return reinterpret_cast<int32_t*>(&words[word]); }
};

static_assert(sizeof(CameraParams) == kCameraParamWords * 4);

}  // namespace orvo
