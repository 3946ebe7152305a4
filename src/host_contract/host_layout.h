#pragma once
// Where the host keeps what the plug-in reads and writes, named by role. Offsets from the host
// module base are "k...Site"/"k...Slot"; offsets inside host objects are plain names.
#include <cstdint>

namespace orvo::host_layout {

// Module-relative slots holding host pointers.
inline constexpr uint32_t kGameModeBlockSlot = 0x3EAC48;
inline constexpr uint32_t kRaceStateSlot = 0x125FC68;
inline constexpr uint32_t kStageInfoOwnerSlot = 0x3EA678;
inline constexpr uint32_t kCarViewSlot = 0x3EA67C;
inline constexpr uint32_t kRendererSlot = 0x3EA990;
inline constexpr uint32_t kReplayObjectSlot = 0x1259184;
inline constexpr uint32_t kOptionObjectSlot = 0x4EB770;
inline constexpr uint32_t kSampleOwnerSlot = 0x493634;

// Module-relative data.
inline constexpr uint32_t kClearedWordAtStartup = 0x49380C;  // 16-bit
inline constexpr uint32_t kFieldOfViewOutput = 0x1260DB4;    // float, degrees
inline constexpr uint32_t kPresenceLink = 0x127F140;

// Renderer chain to the Direct3D 9 device: [[base+kRendererSlot]+0x28]+0xF4.
inline constexpr uint32_t kRendererInner = 0x28;
inline constexpr uint32_t kRendererDevice = 0xF4;

// Game-mode block.
inline constexpr uint32_t kKeptModeWord = 0x724;
inline constexpr uint32_t kGameMode = 0x728;
inline constexpr uint32_t kCompanionStageValue = 0x730;  // 41 with the companion renderer's stage
inline constexpr uint32_t kCarIndex = 0x734;

// Race state.
inline constexpr uint32_t kRaceScalar = 0xC;
inline constexpr uint32_t kDistanceDriven = 0x20;  // float, metres
inline constexpr uint32_t kKeptRaceWordA = 0x28;
inline constexpr uint32_t kKeptRaceWordB = 0x140;
inline constexpr uint32_t kStageClock = 0x29C;  // float seconds, wraps at 60
inline constexpr uint32_t kCameraControl = 0x758;
inline constexpr uint32_t kCameraObject = 0x10;  // inside the camera control block
// The host camera id is the first int32 of the camera object.

// Stage info: [[base+kStageInfoOwnerSlot]+0x70].
inline constexpr uint32_t kStageInfoInOwner = 0x70;
inline constexpr uint32_t kStageIdentity = 0x20;

// A rotation is stored as 3 rows of 3 floats.
inline constexpr uint32_t kRotationRowStride = 12;

// Car-view object A = [base+kCarViewSlot].
inline constexpr uint32_t kCameraTransform = 0x13C;  // 9 rotation floats, then 3 position floats
inline constexpr uint32_t kTransformPosition = 0x24;  // inside the camera transform
inline constexpr uint32_t kCarRotation = 0x16C;
inline constexpr uint32_t kCarPosition = 0x430;
inline constexpr uint32_t kZoomValue = 0x300;
inline constexpr uint32_t kHostFieldOfView = 0x330;
inline constexpr uint32_t kReferenceInput = 0x1A4;

inline constexpr uint32_t kOptionByte = 0xF;          // in [base+kOptionObjectSlot]
inline constexpr uint32_t kSampleCounter = 0x18B86C;  // in [base+kSampleOwnerSlot]

// Replay object: the track records of the run, in driving order.
inline constexpr uint32_t kReplayRecords = 0x10;
inline constexpr uint32_t kReplayRecordSize = 48;
inline constexpr uint32_t kReplayRecordCount = 0x75310;  // int32
// The fields of a record the plug-in reads; the rest of the 48 bytes is the host's.
inline constexpr uint32_t kRecordSampleStamp = 0x00;  // int32, host sample counter when recorded
inline constexpr uint32_t kRecordPosition = 0x04;     // 3 floats, metres
inline constexpr uint32_t kRecordDistance = 0x10;     // float, distance driven, metres
// Records that fit before the count word.
inline constexpr uint32_t kReplayRecordCapacity = (kReplayRecordCount - kReplayRecords) / kReplayRecordSize;

// A host code byte that holds a short jump (0xEB) while the host lets the camera move.
inline constexpr uint32_t kBehaviourGateSite = 0x165241;
inline constexpr uint8_t kBehaviourGateOpcode = 0xEB;

// Host functions the plug-in calls.
inline constexpr uint32_t kReferenceDistanceFunction = 0x10A4F0;
inline constexpr uint32_t kZoomFunction = 0x73E30;
inline constexpr uint32_t kCameraSelectFunction = 0x87680;

// Host object field the flag hook fills.
inline constexpr uint32_t kHostOptionWordField = 0x106EC;

// The companion renderer module and what the plug-in uses inside it.
inline constexpr const char* kCompanionModule = "hvk_rx.dll";
inline constexpr uint32_t kCompanionLinkA = 0x60AB8;
inline constexpr uint32_t kCompanionLinkB = 0x60952;
inline constexpr uint32_t kCompanionFlagA = 0x608D0;
inline constexpr uint32_t kCompanionFlagB = 0x608D8;
inline constexpr int32_t kCompanionStageMarker = 41;

}  // namespace orvo::host_layout
