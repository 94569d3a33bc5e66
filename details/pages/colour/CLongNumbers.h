#pragma once
// The C runtime's number readers as the colour texts and scheme files were
// read with them: a result the 32-bit long of the original system could not
// hold is clamped to that long's range, so a text reads as it always did.
#include <string>

namespace kvsettings {

// strtol: blanks skipped, optional sign, "0x" accepted in base 16; 0 when no
// digit follows.
long StrtolLong32(const std::string& text, int base);
// atoi: the same in base 10.
int AtoiLong32(const std::string& text);
// Whether the text, after leading blanks, starts with "0x" or "0X".
bool IsHexadecimalText(const std::string& text);

}  // namespace kvsettings
