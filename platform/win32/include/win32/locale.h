#pragma once
// The thread-locale stand-in. The user's default language starts from LANG
// ("ja*" gives Japanese, anything else US English); a thread starts with that
// language as its locale, and tests set either one directly.
#include <win32/types.h>

LCID GetThreadLocale();
// Any locale is accepted; only its language id is ever consulted.
BOOL SetThreadLocale(LCID locale);
LANGID GetUserDefaultLangID();

namespace win32 {
// The user's default language, which a test can change; starts from LANG.
void SetUserDefaultLangID(LANGID language);
}  // namespace win32
