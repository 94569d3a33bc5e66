/*
 * Checks how the thread locale behaves: each thread has its own locale, a new thread starts from
 * the user default language rather than from its creator's locale, and the user default is derived
 * once from LANG. The LANG cases run as death tests, so each one reads LANG in a fresh copy of the
 * program.
 */
#include <gtest/gtest.h>
#include <win32/locale.h>

#include <cstdlib>
#include <thread>

#include "ScopedThreadLocale.h"

namespace {

TEST(ThreadLocale, EachThreadKeepsItsOwn) {
  ScopedThreadLocale japanese(kJapanese);
  LCID seenByOtherThread = 0;
  LCID otherAfterSet = 0;
  std::thread other([&] {
    seenByOtherThread = GetThreadLocale();
    SetThreadLocale(MAKELCID(kGerman, SORT_DEFAULT));
    otherAfterSet = GetThreadLocale();
  });
  other.join();
  // The new thread did not inherit the Japanese locale of the thread that created it.
  EXPECT_EQ(seenByOtherThread, MAKELCID(GetUserDefaultLangID(), SORT_DEFAULT));
  EXPECT_EQ(otherAfterSet, MAKELCID(kGerman, SORT_DEFAULT));
  // The other thread's change to German did not reach this thread.
  EXPECT_EQ(GetThreadLocale(), MAKELCID(kJapanese, SORT_DEFAULT));
}

TEST(ThreadLocale, NewThreadsStartFromTheUserDefault) {
  const LANGID saved = GetUserDefaultLangID();
  win32::SetUserDefaultLangID(kJapanese);
  LCID started = 0;
  std::thread([&] { started = GetThreadLocale(); }).join();
  // The default is restored before the checks, so a failed expectation does not carry Japanese
  // into later tests.
  win32::SetUserDefaultLangID(saved);
  EXPECT_EQ(started, MAKELCID(kJapanese, SORT_DEFAULT));
  EXPECT_EQ(GetUserDefaultLangID(), saved);
}

// The default is read from LANG once, on first use; each case runs in a
// fresh copy of this program, where nothing has asked for it yet.
struct LangCase {
  const char* lang;  // null: LANG unset
  LANGID expected;
};

class LanguageFromLang : public testing::TestWithParam<LangCase> {};

TEST_P(LanguageFromLang, SetsTheUserDefaultAndTheFirstThreadLocale) {
  // The threadsafe style re-runs the program for the child, which gives the fresh copy the comment
  // above relies on.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const LangCase c = GetParam();
  EXPECT_EXIT(
      {
        if (c.lang != nullptr)
          setenv("LANG", c.lang, 1);
        else
          unsetenv("LANG");
        const bool right = GetUserDefaultLangID() == c.expected && GetThreadLocale() == MAKELCID(c.expected, SORT_DEFAULT);
        std::exit(right ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Only a "ja" prefix gives Japanese; any other value, including "C" or an unset LANG, falls back
// to English.
INSTANTIATE_TEST_SUITE_P(Table, LanguageFromLang,
                         testing::Values(LangCase{"ja_JP.UTF-8", kJapanese}, LangCase{"ja", kJapanese},
                                         LangCase{"en_US.UTF-8", kEnglish}, LangCase{"de_DE.UTF-8", kEnglish},
                                         LangCase{"C", kEnglish}, LangCase{nullptr, kEnglish}));

}  // namespace
