/*
 * Declares CString as a value type wrapping one std::string, so copying, moving, equality and
 * ordering follow std::string. Lengths and indexes shown here count bytes, not characters. Text
 * goes in through the constructors, assignments, appends and the Format family, and comes out as a
 * NUL-terminated pointer. The search, replace, trim and case methods edit it in place.
 */
#pragma once
// CString: a narrow (UTF-8) string with the operations of the class library.
// Upper- and lower-casing change ASCII letters only, so multibyte characters
// stay whole.
#include <win32/types.h>

#include <cstdarg>
#include <cstddef>
#include <string>

class CString {
 public:
  CString() = default;
  // A null pointer gives an empty string rather than reaching std::string, which must not be built
  // from null.
  CString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit, as in the class library
  CString(const char* text, int length);
  CString(char c, int repeat = 1);
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* text);
  CString& operator=(char c);

  // The pointer stays valid only until the string is next changed or destroyed, as with
  // std::string::c_str.
  operator LPCSTR() const { return text_.c_str(); }  // NOLINT: implicit, as in the class library
  LPCSTR GetString() const { return text_.c_str(); }
  // Counts bytes, so a three-byte UTF-8 character adds 3.
  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  // std::string::at throws std::out_of_range outside [0, GetLength()); a negative index turns into
  // a huge size_t, so index -1 on "abc" throws too.
  char GetAt(int index) const { return text_.at(static_cast<std::size_t>(index)); }
  char operator[](int index) const { return GetAt(index); }
  void SetAt(int index, char c) { text_.at(static_cast<std::size_t>(index)) = c; }

  CString& operator+=(const CString& other);
  CString& operator+=(const char* text);
  CString& operator+=(char c);
  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, const char* b);
  friend CString operator+(const char* a, const CString& b);
  friend CString operator+(const CString& a, char b);

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;
  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
  // Orders by byte value, as std::string does, so "B" (66) sorts before "a" (97).
  friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Find(char c, int start = 0) const;
  int Find(const char* text, int start = 0) const;
  int ReverseFind(char c) const;
  int Replace(char from, char to);
  int Replace(const char* from, const char* to);
  int Remove(char c);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  CString& MakeUpper();
  CString& MakeLower();
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(const char* characters);
  CString& TrimLeft(const char* characters);
  CString& TrimRight(const char* characters);

  // The implicit this is argument 1, so the format string is argument 2 and the values start at 3
  // for the compiler's printf checks.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list arguments);

  // From the current module's resources, in the thread's language.
  BOOL LoadString(UINT id);
  // From `module`'s resources, in exactly `language`.
  BOOL LoadString(HINSTANCE module, UINT id, WORD language);

  char* GetBuffer(int minimumLength = 0);
  void ReleaseBuffer(int newLength = -1);

 private:
  // The only state: every member reads or changes this byte string.
  std::string text_;
};
