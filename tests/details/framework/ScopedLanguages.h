/*
 * Provides a guard that saves the thread locale and the user default language, sets new ones for a
 * test and restores both when destroyed, along with the language ids the tests use.
 */
#pragma once
#include <win32/locale.h>

// Sets the thread locale and the user's default language for one test and
// puts both back afterwards.
class ScopedLanguages {
 public:
  ScopedLanguages(LANGID threadLanguage, LANGID userDefault)
      : savedLocale_(GetThreadLocale()), savedUserDefault_(GetUserDefaultLangID()) {
    SetThreadLocale(MAKELCID(threadLanguage, SORT_DEFAULT));
    win32::SetUserDefaultLangID(userDefault);
  }
  ~ScopedLanguages() {
    SetThreadLocale(savedLocale_);
    win32::SetUserDefaultLangID(savedUserDefault_);
  }
  // Copying is deleted so that the saved values are restored exactly once.
  ScopedLanguages(const ScopedLanguages&) = delete;
  ScopedLanguages& operator=(const ScopedLanguages&) = delete;

 private:
  LCID savedLocale_;
  LANGID savedUserDefault_;
};

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
constexpr LANGID kGerman = MAKELANGID(0x07, SUBLANG_DEFAULT);
constexpr LANGID kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr LANGID kUserDefault = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
