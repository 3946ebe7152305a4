#pragma once
// The replacement host's own machine code, placed at the sites the plug-in patches: a frame
// function that reaches the per-frame site and the camera code, the game-mode store, the
// camera-select method and the host functions the plug-in calls. It is 32-bit x86 and runs
// only in the Windows build; natively the bytes are laid out the same, so patches can be
// checked, and the driver stands in for running them.
#include <cstdint>

#include "host_contract/host_memory.h"
#include "sim_host.h"

namespace orvo::sim {

// What the host code writes down as it runs, so tests can see the machine state.
struct HostCodeRecord {
    // Registers after the per-frame site: eax, ebx, ecx, edx, esi, edi, ebp, then esp before
    // and after the site.
    uint32_t frameRegisters[7];
    uint32_t frameEspBefore, frameEspAfter;
    uint32_t cameraCodeRuns;
    // Registers after the frame-hook call site: eax, ebx, ecx, edx, esi, edi, ebp.
    uint32_t frameHookRegisters[7];
    uint32_t originalFrameHookCalls;
    uint32_t zoomFunctionCalls;
    uint32_t zoomResult;
    float hostZoomSource;
    float hostZoomDestination;
    uint32_t objectCaptureEdx;
    uint32_t sampleSource;
    uint32_t sampleEcx;
    uint32_t flagResult;
    uint32_t gameModeEsi, gameModeEdi, gameModeEbx;
    uint32_t selectCalls;
    int32_t selectLastTag;
    uint32_t foreignFrameCalls, foreignGameModeCalls, foreignSelectCalls;
};

// Known register values the frame function loads before the per-frame site.
inline constexpr uint32_t kFrameEbx = 0xB2B2B2B2, kFrameEcx = 0xC3C3C3C3, kFrameEdx = 0xD4D4D4D4,
                          kFrameEsi = 0xE5E5E5E5, kFrameEdi = 0xF6F6F6F6, kFrameEbp = 0x07070707;
inline constexpr uint32_t kGameModeEbx = 0x5B5B5B5B;

class HostCode {
public:
    explicit HostCode(SimHost& host);
    // Natively, the host-call stand-ins go with it, so later tests never reach a dead host.
    ~HostCode();
    HostCode(const HostCode&) = delete;
    HostCode& operator=(const HostCode&) = delete;

    [[nodiscard]] HostCodeRecord& Record() const;
    [[nodiscard]] uint32_t RecordAddress() const { return record_; }
    // The object patch 5 sees in ecx, and the object the flag query fills.
    [[nodiscard]] uint32_t CapturedObject() const { return capturedObject_; }
    [[nodiscard]] uint32_t FlagObject() const { return flagObject_; }
    // A float the reference-distance function returns for the car-view object's input.
    void SetReferenceDistance(float metres);

    // Puts a foreign near jump at a detour site, as another plug-in would: the jump leads to
    // code that counts its runs, then does what the overwritten bytes did and goes on.
    void PlaceForeignFrameHook();
    void PlaceForeignGameModeHook();
    void PlaceForeignSelectHook();

    // Lays the code out as another build of the game would: the instruction at one site (an
    // offset from the base) one byte further on, doing the same. 0 goes back to the known build.
    void UseOtherBuildAt(uint32_t site);

    // Run host code (Windows build); natively these stand in for what the patched code does.
    void RunFrame();
    void StoreGameMode(int32_t mode);
    void SelectCamera(int32_t cameraId, int32_t tag);

private:
    void EmitCode();

    SimHost& host_;
    uint32_t otherBuildSite_ = 0;
    uint32_t record_ = 0;
    uint32_t capturedObject_ = 0;
    uint32_t flagObject_ = 0;
    uint32_t referenceInput_ = 0;
    struct SavedCalls {
        void (*select)(HostAddress, int32_t, int32_t) = nullptr;
        float (*referenceDistance)(HostAddress) = nullptr;
        uint32_t (*zoom)(uint32_t, uint32_t, uint32_t, uint32_t) = nullptr;
    } saved_;
};

}  // namespace orvo::sim
