#pragma once
// Numbers read from texts the way the C runtime's strtol and atoi read them
// into a 32-bit long. The stored colour texts, palette references and scheme
// files were written in that range, so a number outside it is clamped to it:
// a text past 32 bits reads as the largest (or smallest) long, whichever
// reader meets it, and every stored text keeps its meaning on a platform
// whose long is wider.
#include <string>

namespace Kvn {

// strtol: blanks skipped, optional sign, "0x" accepted in base 16; 0 when no
// digit follows.
long StrtolLong32(const std::string& text, int base);
// atoi: the same in base 10.
int AtoiLong32(const std::string& text);
// Whether the text, after leading blanks, starts with "0x" or "0X".
bool IsHexadecimalText(const std::string& text);

}  // namespace Kvn
