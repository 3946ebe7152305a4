#include "host_code.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "host/abi.h"
#include "host_contract/host_layout.h"
#include "host/patch_sites.h"

#ifndef _WIN32
#include "host_contract/host_calls.h"
#include "host/host_entries.h"
#endif

namespace orvo::sim {
namespace {

namespace sites = orvo::patch_sites;
namespace layout = orvo::host_layout;

constexpr uint32_t kFrameFunction = 0xE800;
constexpr uint32_t kCameraCodeFunction = 0x86500;
constexpr uint32_t kOriginalFrameHookFunction = 0x86700;
constexpr uint32_t kZoomStoreFunction = 0x88840;
constexpr uint32_t kObjectCaptureFunction = 0x20BAC0;
constexpr uint32_t kSampleFunction = 0x20C970;
constexpr uint32_t kFlagFunction = 0xB0DC0;
constexpr uint32_t kFlagQueryFunction = 0xB0E00;
constexpr uint32_t kGameModeFunction = 0x7F370;
constexpr uint32_t kForeignCode = 0x1200000;

// Values are the x86 register numbers, which the emitter adds to one-byte opcodes (push, pop, mov
// immediate) and shifts into the ModRM reg field.
enum Reg : uint8_t { Eax = 0, Ecx = 1, Edx = 2, Ebx = 3, Esp = 4, Ebp = 5, Esi = 6, Edi = 7 };

// Writes x86 code into the image from a given offset on.
class Emitter {
public:
    // Addresses are absolute: base plus offset, and every write goes straight through at_ used as
    // a pointer, so the image has to be mapped at those addresses in this process.
    Emitter(uint32_t base, uint32_t offset) : base_(base), at_(base + offset) {}

    [[nodiscard]] uint32_t Here() const { return at_; }
    void Byte(std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t b : bytes) *reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(at_++)) = b;
    }
    void U32(uint32_t v)
    {
        std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(at_)), &v, 4);
        at_ += 4;
    }
    // Fills with one-byte nops up to base plus offset. If earlier instructions already reach past
    // that point, nothing is written and the next instruction lands later, so code before each
    // site has to fit below it.
    void PadTo(uint32_t offset, uint8_t fill = 0x90)
    {
        while (at_ < base_ + offset) Byte({fill});
    }
    void Push(Reg r) { Byte({static_cast<uint8_t>(0x50 + r)}); }
    void Pop(Reg r) { Byte({static_cast<uint8_t>(0x58 + r)}); }
    void MovImm(Reg r, uint32_t v)
    {
        Byte({static_cast<uint8_t>(0xB8 + r)});
        U32(v);
    }
    void Store(uint32_t address, Reg r)
    {
        // Store of eax to an absolute address has its own short opcode; other registers use mov
        // with ModRM mod 00 and r/m 101, which selects a bare 32-bit address.
        if (r == Eax) Byte({0xA3});
        else Byte({0x89, static_cast<uint8_t>(r << 3 | 5)});
        U32(address);
    }
    void Load(Reg r, uint32_t address)
    {
        if (r == Eax) Byte({0xA1});
        else Byte({0x8B, static_cast<uint8_t>(r << 3 | 5)});
        U32(address);
    }
    void Increment(uint32_t address)
    {
        Byte({0xFF, 0x05});
        U32(address);
    }
    // The displacement counts from the end of the 5-byte instruction: an opcode at 0x1000 leaves
    // at_ at 0x1001, the instruction ends at 0x1005, and a target of 0x2000 gives 0xFFB.
    void Call(uint32_t target)
    {
        Byte({0xE8});
        U32(target - (at_ + 4));
    }
    void Jump(uint32_t target)
    {
        Byte({0xE9});
        U32(target - (at_ + 4));
    }
    void Ret() { Byte({0xC3}); }

private:
    uint32_t base_;
    uint32_t at_;
};

// Host address of a field, given the record's host address and the field's byte offset.
uint32_t Field(uint32_t record, size_t offset) { return record + static_cast<uint32_t>(offset); }

// Host address of one HostCodeRecord member, for the emitted code to store into or count in.
#define REC(member) Field(record_, offsetof(HostCodeRecord, member))

}  // namespace

HostCode::HostCode(SimHost& host) : host_(host)
{
    HostImage& image = HostImage::Instance();
    // The captured object is what the object-capture routine puts in ecx; the flag object is sized
    // past kHostOptionWordField so the query's write at that offset stays inside it;
    // referenceInput holds the float SetReferenceDistance writes.
    record_ = image.Allocate(sizeof(HostCodeRecord));
    capturedObject_ = image.Allocate(0x40);
    flagObject_ = image.Allocate(layout::kHostOptionWordField + 0x10);
    referenceInput_ = image.Allocate(0x10);
    // The word at offset 4 is what mov edx, [ecx+4] at the capture site loads, so objectCaptureEdx
    // can be compared with it.
    host.Write<uint32_t>(capturedObject_ + 4, 0x0B1EC704);
    // The car-view object points at referenceInput_, which is where the reference-distance
    // function's argument comes from.
    host.Write<uint32_t>(host.Objects().carView + layout::kReferenceInput, referenceInput_);
    EmitCode();

#ifndef _WIN32
    // Natively the host's functions are these stand-ins.
    saved_ = {host_calls::SelectHostCamera, host_calls::ReferenceDistance, host_calls::HostZoom};
    static HostCode* self;
    self = this;
    host_calls::SelectHostCamera = [](HostAddress object, int32_t id, int32_t tag) {
        self->host_.Write<int32_t>(object, id);
        self->Record().selectCalls++;
        self->Record().selectLastTag = tag;
        if (self->host_.Read<uint8_t>(self->host_.Base() + layout::kCameraSelectFunction) == 0xE9)
            OrvoOnHostCallReturnedEntry(tag);
    };
    host_calls::ReferenceDistance = [](HostAddress input) {
        return input ? *reinterpret_cast<const float*>(static_cast<uintptr_t>(input)) : 0.0f;
    };
    host_calls::HostZoom = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        self->Record().zoomFunctionCalls++;
        // Sums its four arguments like the emitted zoom function, so 1, 2, 3, 4 give 10 on either
        // build.
        return a + b + c + d;
    };
#endif
}

void HostCode::EmitCode()
{
    const uint32_t base = host_.Base();
    // Another build's code: the same instructions, one byte further on.
    const auto shift = [this](Emitter& e, uint32_t site) {
        // Placed after PadTo, so the site's instruction starts either at the site or, for the
        // chosen site alone, one byte after it.
        if (site == otherBuildSite_) e.Byte({0x90});
    };
    // Per-frame function: loads known registers, runs the per-frame site, writes the machine
    // state down, then runs the camera code.
    {
        Emitter e(base, kFrameFunction);
        e.Push(Ebx), e.Push(Esi), e.Push(Edi), e.Push(Ebp);
        e.MovImm(Eax, 0xA1A1A1A1), e.MovImm(Ebx, kFrameEbx), e.MovImm(Ecx, kFrameEcx), e.MovImm(Edx, kFrameEdx);
        e.MovImm(Esi, kFrameEsi), e.MovImm(Edi, kFrameEdi), e.MovImm(Ebp, kFrameEbp);
        // Paired with the stack pointer stored after the site; the two match only if whatever runs
        // at the site leaves the stack as it found it.
        e.Store(REC(frameEspBefore), Esp);
        e.PadTo(sites::kFrameSite);
        shift(e, sites::kFrameSite);
        // Five bytes, room for one near call or jump over the whole instruction; after it eax
        // should read 0 unless code at the site changes it.
        e.Byte({0x33, 0xC0, 0x0F, 0x1F, 0x00});  // xor eax, eax; nop
        const Reg order[7] = {Eax, Ebx, Ecx, Edx, Esi, Edi, Ebp};
        for (int i = 0; i < 7; ++i) e.Store(REC(frameRegisters) + 4 * i, order[i]);
        e.Store(REC(frameEspAfter), Esp);
        // Callee-saved registers are restored before camera code is called, so the frame
        // function's own stack is balanced when it reaches ret.
        e.Pop(Ebp), e.Pop(Edi), e.Pop(Esi), e.Pop(Ebx);
        e.Call(base + kCameraCodeFunction);
        e.Ret();
    }

    // Camera code: the frame-hook call site, the zoom call site, and calls to the functions that
    // hold the other patch sites.
    {
        Emitter e(base, kCameraCodeFunction);
        e.Push(Ebx), e.Push(Esi), e.Push(Edi), e.Push(Ebp);
        e.Increment(REC(cameraCodeRuns));
        e.MovImm(Eax, 0x1A1A1A1A), e.MovImm(Ebx, kFrameEbx), e.MovImm(Ecx, kFrameEcx), e.MovImm(Edx, kFrameEdx);
        e.MovImm(Esi, kFrameEsi), e.MovImm(Edi, kFrameEdi), e.MovImm(Ebp, kFrameEbp);
        e.PadTo(sites::kFrameHookCall);
        shift(e, sites::kFrameHookCall);
        e.Call(base + kOriginalFrameHookFunction);  // 5 bytes
        e.Byte({0x0F, 0x1F, 0x00});                  // 3 more bytes the patch turns into no-ops
        const Reg order[7] = {Eax, Ebx, Ecx, Edx, Esi, Edi, Ebp};
        for (int i = 0; i < 7; ++i) e.Store(REC(frameHookRegisters) + 4 * i, order[i]);
        // Arguments are pushed last to first, so the zoom function sees 1, 2, 3, 4, and the add
        // esp, 16 after the call removes all four; unpatched, zoomResult reads 10.
        e.Byte({0x6A, 0x04, 0x6A, 0x03, 0x6A, 0x02, 0x6A, 0x01});  // push 4, 3, 2, 1
        e.PadTo(sites::kZoomHookCall);
        shift(e, sites::kZoomHookCall);
        e.Call(base + layout::kZoomFunction);
        e.Byte({0x83, 0xC4, 0x10});  // add esp, 16
        e.Store(REC(zoomResult), Eax);
        e.Call(base + kZoomStoreFunction);
        e.Call(base + kObjectCaptureFunction);
        e.Call(base + kSampleFunction);
        e.Call(base + kFlagFunction);
        e.Pop(Ebp), e.Pop(Edi), e.Pop(Esi), e.Pop(Ebx);
        e.Ret();
    }
    {
        Emitter e(base, kOriginalFrameHookFunction);
        e.Increment(REC(originalFrameHookCalls));
        e.Ret();
    }
    // Zoom function: cdecl, four arguments, returns their sum.
    {
        Emitter e(base, layout::kZoomFunction);
        e.Increment(REC(zoomFunctionCalls));
        e.Byte({0x8B, 0x44, 0x24, 0x04, 0x03, 0x44, 0x24, 0x08, 0x03, 0x44, 0x24, 0x0C, 0x03, 0x44, 0x24, 0x10});
        e.Ret();
    }
    // The host's float register stored: movss xmm0, [source]; movss [destination], xmm0.
    {
        Emitter e(base, kZoomStoreFunction);
        e.Byte({0xF3, 0x0F, 0x10, 0x05});
        e.U32(REC(hostZoomSource));
        e.PadTo(sites::kZoomFloatStore);
        shift(e, sites::kZoomFloatStore);
        e.Byte({0xF3, 0x0F, 0x11, 0x05});
        e.U32(REC(hostZoomDestination));
        e.Ret();
    }
    // Host object in ecx, then mov edx, [ecx+4] and 11 bytes the patch replaces.
    {
        Emitter e(base, kObjectCaptureFunction);
        e.MovImm(Ecx, capturedObject_);
        e.PadTo(sites::kHostObjectCapture);
        shift(e, sites::kHostObjectCapture);
        e.Byte({0x8B, 0x51, 0x04, 0x0F, 0x1F, 0x44, 0x00, 0x00, 0x0F, 0x1F, 0x44, 0x00, 0x00, 0x90});
        e.Store(REC(objectCaptureEdx), Edx);
        e.Ret();
    }
    // A value in eax copied to ecx at the sample site; unused padding where the hook call goes.
    {
        // The nine 0xCC bytes are written straight at the sample hook-call site; the routine that
        // runs sits apart at kSampleFunction.
        Emitter e(base, sites::kSampleHookCall);
        for (int i = 0; i < 9; ++i) e.Byte({0xCC});
        Emitter f(base, kSampleFunction);
        f.Load(Eax, REC(sampleSource));
        f.PadTo(sites::kSampleJumpBack);
        shift(f, sites::kSampleJumpBack);
        f.Byte({0x8B, 0xC8});  // mov ecx, eax
        f.Store(REC(sampleEcx), Ecx);
        f.Ret();
    }
    // The flag query: fastcall (ecx, edx = host object), answers in eax.
    {
        Emitter e(base, kFlagFunction);
        // Ecx gets a marker value and edx the flag object, and the query writes 0x77 into that
        // object's option word before returning 0 in eax, which flagResult keeps.
        e.MovImm(Ecx, 0x12345678);
        e.MovImm(Edx, flagObject_);
        e.PadTo(sites::kFlagHookCall);
        shift(e, sites::kFlagHookCall);
        e.Call(base + kFlagQueryFunction);
        e.Store(REC(flagResult), Eax);
        e.Ret();
        Emitter q(base, kFlagQueryFunction);
        q.Byte({0xC7, 0x82});  // mov dword [edx+0x106EC], 0x77
        q.U32(layout::kHostOptionWordField);
        q.U32(0x77);
        q.MovImm(Eax, 0);
        q.Ret();
    }
    // Game-mode store: cdecl (mode).
    {
        Emitter e(base, kGameModeFunction);
        e.Push(Esi), e.Push(Edi), e.Push(Ebx);
        // Loads the pointer held in the game-mode block slot, not the slot's address, so the store
        // below goes into the block it points to.
        e.Load(Esi, base + layout::kGameModeBlockSlot);
        // Three pushes (12 bytes) plus the return address (4) put the mode argument at esp+16.
        e.Byte({0x8B, 0x7C, 0x24, 0x10});  // mov edi, [esp+16]
        e.MovImm(Ebx, kGameModeEbx);
        e.PadTo(sites::kGameModeStoreSite);
        shift(e, sites::kGameModeStoreSite);
        e.Byte({0x89, 0xBE, 0x28, 0x07, 0x00, 0x00});  // mov [esi+0x728], edi
        e.Store(REC(gameModeEsi), Esi);
        e.Store(REC(gameModeEdi), Edi);
        e.Store(REC(gameModeEbx), Ebx);
        e.Pop(Ebx), e.Pop(Edi), e.Pop(Esi);
        e.Ret();
    }
    // Camera select: thiscall (camera object; id, tag), writes the id into the object, ret 8.
    {
        Emitter e(base, layout::kCameraSelectFunction);
        // Here the site is the function's entry, so in the other-build layout the nop goes before
        // the prologue.
        shift(e, layout::kCameraSelectFunction);
        e.Byte({0x83, 0xEC, 0x08, 0x56, 0x8B, 0xF1});  // sub esp, 8; push esi; mov esi, ecx
        // After sub esp, 8 and push esi, 12 bytes plus the return address sit above the arguments,
        // so the id is at esp+16 and the tag at esp+20.
        e.Byte({0x8B, 0x44, 0x24, 0x10, 0x89, 0x06});  // mov eax, [esp+16]; mov [esi], eax
        e.Byte({0x8B, 0x44, 0x24, 0x14});              // mov eax, [esp+20]
        e.Store(REC(selectLastTag), Eax);
        e.Increment(REC(selectCalls));
        e.Byte({0x5E, 0x83, 0xC4, 0x08, 0xC2, 0x08, 0x00});  // pop esi; add esp, 8; ret 8
    }
    // Reference distance: cdecl (pointer to a float), float result; 0 for a null pointer.
    {
        Emitter e(base, layout::kReferenceDistanceFunction);
        e.Byte({0x8B, 0x44, 0x24, 0x04, 0x85, 0xC0, 0x74, 0x03, 0xD9, 0x00, 0xC3, 0xD9, 0xEE, 0xC3});
    }
}

void HostCode::UseOtherBuildAt(uint32_t site)
{
    // Every block is written again from its start, so a shift set earlier is undone, and any jump
    // placed at a site, by the plug-in or a PlaceForeign method, is overwritten too.
    otherBuildSite_ = site;
    EmitCode();
}

HostCode::~HostCode()
{
#ifndef _WIN32
    host_calls::SelectHostCamera = saved_.select;
    host_calls::ReferenceDistance = saved_.referenceDistance;
    host_calls::HostZoom = saved_.zoom;
#endif
}

HostCodeRecord& HostCode::Record() const
{
    // record_ is a host address inside the mapped image, read here directly as a pointer.
    return *reinterpret_cast<HostCodeRecord*>(static_cast<uintptr_t>(record_));
}

void HostCode::SetReferenceDistance(float metres) { host_.Write<float>(referenceInput_, metres); }

void HostCode::PlaceForeignFrameHook()
{
    const uint32_t base = host_.Base();
    // The foreign code counts its run, replays xor eax, eax (the nop part needs no replay) and
    // jumps back to the end of the 5-byte site.
    Emitter foreign(base, kForeignCode);
    foreign.Increment(REC(foreignFrameCalls));
    foreign.Byte({0x33, 0xC0});
    foreign.Jump(base + sites::kFrameSite + 5);
    Emitter site(base, sites::kFrameSite);
    site.Jump(base + kForeignCode);
}

void HostCode::PlaceForeignGameModeHook()
{
    const uint32_t base = host_.Base();
    Emitter foreign(base, kForeignCode + 0x40);
    foreign.Increment(REC(foreignGameModeCalls));
    foreign.Byte({0x89, 0xBE, 0x28, 0x07, 0x00, 0x00});
    foreign.Jump(base + sites::kGameModeStoreSite + 6);
    // A 5-byte jump plus one nop covers the 6-byte mov at the game-mode store; the foreign code
    // replays that mov and goes on at site+6.
    Emitter site(base, sites::kGameModeStoreSite);
    site.Jump(base + kForeignCode + 0x40);
    site.Byte({0x90});
}

void HostCode::PlaceForeignSelectHook()
{
    const uint32_t base = host_.Base();
    Emitter foreign(base, kForeignCode + 0x80);
    foreign.Increment(REC(foreignSelectCalls));
    foreign.Byte({0x83, 0xEC, 0x08, 0x56, 0x8B, 0xF1});
    foreign.Jump(base + layout::kCameraSelectFunction + 6);
    // The 5-byte jump plus a nop covers the 6-byte prologue; the foreign code replays it and goes
    // on at the sixth byte of the function.
    Emitter site(base, layout::kCameraSelectFunction);
    site.Jump(base + kForeignCode + 0x80);
    site.Byte({0x90});
}

#ifdef _WIN32

void HostCode::RunFrame()
{
    // Calls the frame function at its host address as a plain function taking no arguments.
    reinterpret_cast<void (*)()>(static_cast<uintptr_t>(host_.Base() + kFrameFunction))();
}

void HostCode::StoreGameMode(int32_t mode)
{
    // Cdecl with one argument, matching the emitted routine that reads it at esp+16 and leaves it
    // for the caller to remove.
    reinterpret_cast<void (*)(int32_t)>(static_cast<uintptr_t>(host_.Base() + kGameModeFunction))(mode);
}

void HostCode::SelectCamera(int32_t cameraId, int32_t tag)
{
    using Select = void(ORVO_THISCALL*)(void*, int32_t, int32_t);
    // Thiscall: the camera object goes in ecx and the emitted ret 8 removes id and tag.
    reinterpret_cast<Select>(static_cast<uintptr_t>(host_.Base() + layout::kCameraSelectFunction))(
        reinterpret_cast<void*>(static_cast<uintptr_t>(host_.Objects().cameraObject)), cameraId, tag);
}

#else

namespace {
bool Patched(const SimHost& host, uint32_t site)
{
    const uint8_t first = host.Read<uint8_t>(host.Base() + site);
    // A first byte of near call or near jump counts as something placed at the site, whoever
    // placed it.
    return first == 0xE8 || first == 0xE9;
}
}  // namespace

void HostCode::RunFrame()
{
    // Follows the emitted order: the per-frame site, then camera code counted as run, then the
    // frame-hook call site; the zoom, capture, sample and flag sites are not acted out here.
    if (Patched(host_, sites::kFrameSite)) OrvoOnHostFrameEntry();
    Record().cameraCodeRuns++;
    if (Patched(host_, sites::kFrameHookCall)) OrvoFrameHookEntry();
}

void HostCode::StoreGameMode(int32_t mode)
{
    // The mode is written before the entry runs, so the entry already sees the new value.
    host_.WriteGameMode(mode);
    if (Patched(host_, sites::kGameModeStoreSite)) OrvoOnGameModeStoredEntry();
}

void HostCode::SelectCamera(int32_t cameraId, int32_t tag)
{
    host_calls::SelectHostCamera(host_.Objects().cameraObject, cameraId, tag);
}

#endif

}  // namespace orvo::sim
