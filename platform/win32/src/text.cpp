/*
 * Provides ASCII upper-casing and a UTF-8 decoder behind MultiByteToWideChar. The code page and
 * flags are ignored.
 */
#include <win32/text.h>

#include <algorithm>
#include <cstring>

namespace win32 {
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    // Only a to z change; bytes of 0x80 and above pass through unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}
}  // namespace win32

namespace {
// The number of continuation bytes after a UTF-8 lead byte, -1 for none.
int ContinuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return -1;
}
}  // namespace

int MultiByteToWideChar(UINT, DWORD, LPCSTR text, int length, wchar_t* wide, int size) {
  if (!text) return 0;
  // A negative length includes the terminating NUL, which is then decoded and counted too.
  std::size_t count = length < 0 ? std::strlen(text) + 1 : static_cast<std::size_t>(length);
  std::string bytes(text, count);
  std::wstring decoded;
  for (std::size_t at = 0; at < bytes.size();) {
    auto lead = static_cast<unsigned char>(bytes[at]);
    int more = ContinuationBytes(lead);
    // An invalid lead byte or a sequence cut short by the end of the input fails with 0.
    if (more < 0 || bytes.size() - at <= static_cast<std::size_t>(more)) return 0;
    // The mask keeps the lead byte's payload bits. For example, lead 0xC3 with 0x3F >> 1 = 0x1F
    // keeps 0x03, and a continuation byte 0xA9 then gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = more ? lead & (0x3F >> more) : lead;
    for (int i = 1; i <= more; ++i) {
      auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
      if ((next & 0xC0) != 0x80) return 0;
      code = (code << 6) | (next & 0x3F);
    }
    decoded += static_cast<wchar_t>(code);
    at += static_cast<std::size_t>(more) + 1;
  }
  int needed = static_cast<int>(decoded.size());
  // A size of 0 asks only for the number of characters needed.
  if (size == 0) return needed;
  if (!wide || needed > size) return 0;
  std::copy(decoded.begin(), decoded.end(), wide);
  return needed;
}
