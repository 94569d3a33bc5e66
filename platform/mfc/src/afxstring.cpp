/*
 * Implements CString over a std::string member. A null const char* is treated as the empty string
 * throughout, and every int index or count is clamped into the string's bounds instead of failing.
 * Case changes and the case-blind comparison touch only ASCII letters. Formatting measures the
 * output with vsnprintf first, then writes it into a buffer of exactly that size. LoadString reads
 * from the current module state's resource handle unless a module is given.
 */
#include <mfc/afxstring.h>

#include <mfc/app.h>
#include <win32/resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr const char* kWhitespace = " \t\r\n\v\f";

// Maps negative values to 0 and caps the rest at upper. For example, Clamp(-3, 5) is 0 and
// Clamp(9, 5) is 5, so the std::string positions built with it stay in range.
std::size_t Clamp(int value, std::size_t upper) {
  return value < 0 ? 0 : std::min(static_cast<std::size_t>(value), upper);
}

}  // namespace

// A length beyond the text is cut to strlen, so CString("abc", 10) is "abc". A negative length
// gives the empty string.
CString::CString(const char* text, int length) : text_(text ? std::string(text, Clamp(length, std::strlen(text))) : "") {}

// A negative repeat gives an empty string. The cap here is npos, so large counts are not limited.
CString::CString(char c, int repeat) : text_(Clamp(repeat, std::string::npos), c) {}

CString& CString::operator=(const char* text) {
  text_ = text ? text : "";
  return *this;
}

CString& CString::operator=(char c) {
  text_.assign(1, c);
  return *this;
}

CString& CString::operator+=(const CString& other) {
  text_ += other.text_;
  return *this;
}

CString& CString::operator+=(const char* text) {
  if (text) text_ += text;
  return *this;
}

CString& CString::operator+=(char c) {
  text_ += c;
  return *this;
}

CString operator+(const CString& a, const CString& b) {
  CString sum(a);
  return sum += b;
}

CString operator+(const CString& a, const char* b) {
  CString sum(a);
  return sum += b;
}

CString operator+(const char* a, const CString& b) {
  CString sum(a);
  return sum += b;
}

CString operator+(const CString& a, char b) {
  CString sum(a);
  return sum += b;
}

int CString::Compare(const char* other) const { return std::strcmp(text_.c_str(), other ? other : ""); }

// Compares byte by byte after lowering ASCII letters and stops at the first difference or at the
// shared terminator. The result is the difference of the lowered bytes read as unsigned values, so
// "abc" against "ABD" gives 'c' minus 'd', which is -1.
int CString::CompareNoCase(const char* other) const {
  const char* a = text_.c_str();
  const char* b = other ? other : "";
  for (;; ++a, ++b) {
    char ca = LowerAscii(*a);
    char cb = LowerAscii(*b);
    if (ca != cb || !ca) return static_cast<unsigned char>(ca) - static_cast<unsigned char>(cb);
  }
}

// Left, Right and Mid rebuild the result from c_str, so anything after an embedded null character
// is dropped.
CString CString::Left(int count) const { return CString(text_.substr(0, Clamp(count, text_.size())).c_str()); }

CString CString::Right(int count) const {
  std::size_t n = Clamp(count, text_.size());
  // n is capped at the length, so Right(10) on "abc" gives "abc" and the substr start never falls
  // below 0.
  return CString(text_.substr(text_.size() - n).c_str());
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  std::size_t start = Clamp(first, text_.size());
  // The count is clamped to what remains after start. For example, Mid(2, 9) on "hello" gives
  // "llo".
  return CString(text_.substr(start, Clamp(count, text_.size() - start)).c_str());
}

int CString::Find(char c, int start) const {
  std::size_t at = text_.find(c, Clamp(start, text_.size()));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const {
  // Unlike the char overload, a start past the end returns -1 at once. A start equal to the length
  // still searches, and an empty needle is found there.
  if (!text || start > GetLength()) return -1;
  std::size_t at = text_.find(text, Clamp(start, text_.size()));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
  std::size_t at = text_.rfind(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (char& c : text_) {
    if (c == from) {
      c = to;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const char* from, const char* to) {
  if (!from || !*from) return 0;
  std::string replacement = to ? to : "";
  std::size_t fromLength = std::strlen(from);
  int count = 0;
  // The search resumes after the inserted replacement, so text produced by a replacement is never
  // matched again. For example, replacing "a" with "aa" in "aa" gives "aaaa" with a count of 2.
  for (std::size_t at = text_.find(from); at != std::string::npos; at = text_.find(from, at + replacement.size())) {
    text_.replace(at, fromLength, replacement);
    ++count;
  }
  return count;
}

int CString::Remove(char c) {
  // std::remove moves the kept characters forward and returns the new end; the distance to the old
  // end is the number removed.
  auto end = std::remove(text_.begin(), text_.end(), c);
  int count = static_cast<int>(text_.end() - end);
  text_.erase(end, text_.end());
  return count;
}

int CString::Insert(int index, const char* text) {
  if (text) text_.insert(Clamp(index, text_.size()), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  std::size_t start = Clamp(index, text_.size());
  text_.erase(start, Clamp(count, text_.size() - start));
  return GetLength();
}

CString& CString::MakeUpper() {
  std::transform(text_.begin(), text_.end(), text_.begin(), UpperAscii);
  return *this;
}

CString& CString::MakeLower() {
  std::transform(text_.begin(), text_.end(), text_.begin(), LowerAscii);
  return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }
CString& CString::Trim(const char* characters) { return TrimLeft(characters).TrimRight(characters); }

CString& CString::TrimLeft(const char* characters) {
  // find_first_not_of returns npos when every character is to be trimmed. The min caps the erase
  // count at the size, so the whole text is erased.
  text_.erase(0, std::min(text_.find_first_not_of(characters ? characters : ""), text_.size()));
  return *this;
}

CString& CString::TrimRight(const char* characters) {
  std::size_t last = text_.find_last_not_of(characters ? characters : "");
  // npos means every character is to be trimmed, so erasing starts at 0. Otherwise everything
  // after the last kept character is erased.
  text_.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

void CString::FormatV(const char* format, va_list arguments) {
  va_list copy;
  // The measuring vsnprintf consumes the va_list it is given, so it gets a copy and the original
  // stays usable for the real write.
  va_copy(copy, arguments);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A formatting error leaves the string empty rather than keeping its old text.
  if (length < 0) {
    text_.clear();
    return;
  }
  // One extra byte holds the terminator vsnprintf writes; assign then takes only length
  // characters.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  text_.assign(buffer.data(), static_cast<std::size_t>(length));
}

void CString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  FormatV(format, arguments);
  va_end(arguments);
}

void CString::AppendFormat(const char* format, ...) {
  // Formatted into a separate string because FormatV replaces its target's whole text.
  CString appended;
  va_list arguments;
  va_start(arguments, format);
  appended.FormatV(format, arguments);
  va_end(arguments);
  *this += appended;
}

BOOL CString::LoadString(UINT id) {
  std::string loaded;
  // On failure the old text is kept and FALSE is returned.
  if (!win32::FindStringResource(AfxGetResourceHandle(), id, loaded)) return FALSE;
  text_ = std::move(loaded);
  return TRUE;
}

BOOL CString::LoadString(HINSTANCE module, UINT id, WORD language) {
  std::string loaded;
  if (!win32::FindStringResource(module, id, language, loaded)) return FALSE;
  text_ = std::move(loaded);
  return TRUE;
}

char* CString::GetBuffer(int minimumLength) {
  // Only grows the string, padding with zero characters. For example, GetBuffer(16) on "ab" gives
  // 16 writable characters. The pointer is valid only until the string is next changed.
  if (minimumLength > GetLength()) text_.resize(static_cast<std::size_t>(minimumLength));
  return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative newLength measures up to the first null written into the buffer. Otherwise the
  // length is clamped to the current size, so ReleaseBuffer can shrink the string but never grow
  // it.
  text_.resize(newLength < 0 ? std::strlen(text_.c_str()) : Clamp(newLength, text_.size()));
}
