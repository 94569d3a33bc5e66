/*
 * Keeps a process-wide default language, read once from LANG (a value starting with "ja" gives
 * Japanese, anything else US English) and changeable through SetUserDefaultLangID. It also keeps a
 * locale for each thread.
 */
#include <win32/locale.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

LANGID LanguageFromEnvironment() {
  const char* lang = std::getenv("LANG");
  return lang != nullptr && std::strncmp(lang, "ja", 2) == 0 ? kJapanese : kUsEnglish;
}

std::atomic<LANGID>& UserDefaultLanguage() {
  static std::atomic<LANGID> language{LanguageFromEnvironment()};
  return language;
}

// Like a Windows thread, a new thread starts with the user's default locale.
LCID& CurrentThreadLocale() {
  // Each thread sets its locale on first use from the default at that moment; a later change to
  // the default leaves existing thread locales alone.
  thread_local LCID locale = MAKELCID(GetUserDefaultLangID(), SORT_DEFAULT);
  return locale;
}

}  // namespace

LCID GetThreadLocale() { return CurrentThreadLocale(); }

BOOL SetThreadLocale(LCID locale) {
  CurrentThreadLocale() = locale;
  return TRUE;
}

LANGID GetUserDefaultLangID() { return UserDefaultLanguage().load(); }

namespace win32 {

void SetUserDefaultLangID(LANGID language) { UserDefaultLanguage().store(language); }

}  // namespace win32
