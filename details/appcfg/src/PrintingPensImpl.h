#pragma once
#include "PenFile.h"

#include <kvn/SettingRecords.h>

#include <array>
#include <cstdint>
#include <string>

// Snapshot records exist for the drawing objects, identifiers 0 to 10.
constexpr int kSnapshotCount = 11;

struct PrintingPensImpl {
  std::string penFile;  // empty until a pen file is taken
  PenMap pens;          // empty until first needed
  std::int32_t printingDepth = 0;
  std::array<ObjectAttributeRecord, kSnapshotCount> snapshot;
};
