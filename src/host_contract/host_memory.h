#pragma once
// Typed access to host memory. Host addresses are 32-bit; every read tolerates null and
// yields the fallback, every write to null is dropped.
#include <cstdint>
#include <cstring>

namespace orvo {

using HostAddress = uint32_t;

[[nodiscard]] inline HostAddress AddressOf(const void* pointer)
{
    return static_cast<HostAddress>(reinterpret_cast<uintptr_t>(pointer));
}

template <class T>
[[nodiscard]] inline T* HostPointer(HostAddress address)
{
    return address ? reinterpret_cast<T*>(static_cast<uintptr_t>(address)) : nullptr;
}

template <class T>
[[nodiscard]] inline T ReadHost(HostAddress address, T fallback = T{})
{
    if (!address) return fallback;
    T value;
    std::memcpy(&value, HostPointer<const void>(address), sizeof value);
    return value;
}

template <class T>
inline void WriteHost(HostAddress address, T value)
{
    if (address) std::memcpy(HostPointer<void>(address), &value, sizeof value);
}

// The pointer stored at address, or 0.
[[nodiscard]] inline HostAddress ReadHostAddress(HostAddress address)
{
    return ReadHost<uint32_t>(address);
}

// Follows a stored pointer and adds an offset; 0 stays 0.
[[nodiscard]] inline HostAddress Field(HostAddress object, uint32_t offset)
{
    return object ? object + offset : 0;
}

}  // namespace orvo
