/*
 * Holds language ids for tests, and a guard that keeps the thread's previous LCID to give back
 * when it is destroyed.
 */
#pragma once
#include <win32/locale.h>

// Sets the calling thread's locale for one test and restores it afterwards.
class ScopedThreadLocale {
 public:
  explicit ScopedThreadLocale(LANGID language) : saved_(GetThreadLocale()) {
    // The language becomes a full locale id with the default sort order.
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
  }
  ~ScopedThreadLocale() { SetThreadLocale(saved_); }
  ScopedThreadLocale(const ScopedThreadLocale&) = delete;
  ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

 private:
  LCID saved_;
};

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
constexpr LANGID kGerman = MAKELANGID(0x07, SUBLANG_DEFAULT);
