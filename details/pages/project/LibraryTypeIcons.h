#pragma once
// The type icons of the Library dialog, by library type (0 project,
// 1 "Writeable", 2 "Readonly", 3 "Megafile") and by where the library lies.

namespace kvsettings {

// The icon of a location the host accepts as a library: local (`url` 0) or
// on a web or ftp server (`url` non-zero).
unsigned ValidIconFor(int url, int type);
// The same icon crossed out, for a location judged not valid.
unsigned InvalidIconFor(int url, int type);

}  // namespace kvsettings
