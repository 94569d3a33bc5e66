#pragma once
// Writes one scheme as a scheme text file that ColorSchemeReader reads back:
// its name, the shown screen and printer colours, and the layer lines of the
// stored layer settings.
#include <kvn/AppConfiguration.h>

#include <cstddef>
#include <string>

#include "pages/colour/ColorScheme.h"

// The first value of the setting "name" followed by "_LAYER" as a decimal
// number, read as atol reads it into a 32-bit long: the leading digits, so
// the stored "0xffff00" form gives 0; 0 without a value.
long GetLayerValue(Kvn::iAppConfiguration& configuration, const std::string& name);

// The longest scheme name the writer takes: its "SCHEME" line must reach
// the reader in one piece, or the name comes back cut and its rest is read
// as a statement of its own.
std::size_t LongestSchemeName();

// A layer whose stored value is no palette index (0..15; the background's
// 255 is the system window colour) gets no line, since the reader would
// refuse it. False when the file could not be written (the old one is
// untouched), or the name is longer than LongestSchemeName() or cannot be
// carried on one line.
bool SaveColorScheme(const std::string& path, const std::string& name, const ColorScheme& shown,
                     Kvn::iAppConfiguration& configuration);
