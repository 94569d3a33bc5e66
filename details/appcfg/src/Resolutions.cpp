/*
 * Holds the base, storage and secondary resolutions as process-wide values, plus a fixed Mil
 * resolution, and converts 32-bit lengths between them. Every conversion goes through
 * ConvertLength, which reads the current globals at call time, so a setter changes the results of
 * all later conversions. A stack of pushed resolutions lets callers convert from a temporary
 * resolution to base with TopToBase.
 */
#include <kvn/ConfigValues.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>

using Kvn::Metrics::Resolution;

namespace {

Resolution baseResolution = Resolution::Mil;
Resolution storageResolution = Resolution::TenNanometre;
Resolution secondaryResolution = Resolution::TenNanometre;
const Resolution fixedResolution = Resolution::Mil;
// Holds Resolution ids in last-in-first-out order; PushResolution and PopResolution keep it and
// TopResolution reads its end.
std::deque<std::int32_t> resolutionStack;

std::int32_t ConvertLength(std::int32_t length, Resolution from, Resolution to) {
  long converted = Kvn::Metrics::RConvert(length, from).To(to);
  // Clamping holds a result that overflows int32 at the nearest limit instead of wrapping, e.g. a
  // converted value above 2147483647 comes back as 2147483647.
  return static_cast<std::int32_t>(std::clamp<long>(converted, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Resolution GetStorageResolution() { return storageResolution; }
void SetStorageResolution(Resolution resolution) { storageResolution = resolution; }
Resolution GetBaseResolution() { return baseResolution; }
void SetBaseResolution(Resolution resolution) { baseResolution = resolution; }
Resolution GetSecondaryResolution() { return secondaryResolution; }
void SetSecondaryResolution(Resolution resolution) { secondaryResolution = resolution; }
Resolution GetFixedResolution() { return fixedResolution; }

std::int32_t BaseToSecondary(std::int32_t length) { return ConvertLength(length, baseResolution, secondaryResolution); }
std::int32_t BaseToStorage(std::int32_t length) { return ConvertLength(length, baseResolution, storageResolution); }
std::int32_t StorageToBase(std::int32_t length) { return ConvertLength(length, storageResolution, baseResolution); }
std::int32_t BaseToFixed(std::int32_t length) { return ConvertLength(length, baseResolution, fixedResolution); }
std::int32_t FixedToBase(std::int32_t length) { return ConvertLength(length, fixedResolution, baseResolution); }
std::int32_t StorageToFixed(std::int32_t length) { return ConvertLength(length, storageResolution, fixedResolution); }
std::int32_t FixedToStorage(std::int32_t length) { return ConvertLength(length, fixedResolution, storageResolution); }

void PushResolution(Resolution resolution) { resolutionStack.push_back(static_cast<Resolution::Id>(resolution)); }

void PopResolution() {
  // Popping an empty stack is ignored, so an extra pop does nothing.
  if (!resolutionStack.empty()) resolutionStack.pop_back();
}

Resolution TopResolution() {
  // With nothing pushed, the base resolution counts as the top.
  return resolutionStack.empty() ? baseResolution : Resolution(static_cast<Resolution::Id>(resolutionStack.back()));
}

std::int32_t TopToBase(std::int32_t length) { return ConvertLength(length, TopResolution(), baseResolution); }
