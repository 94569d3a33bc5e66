#pragma once
// The host's location map: a soft name is "$NAME" alone or followed by a
// separator and more path; the map knows a directory for each NAME (names
// compare ignoring case). It promises no thread safety: callers keep their
// calls from overlapping (tests can see whether they did).
#include <cstddef>
#include <string>

// Prepares the translation for a project; the map here needs nothing of it.
int InitLocationMap(const char* projectDirectory, int flags);
// 0 and the hard name in `buffer` for a known soft name; otherwise non-zero
// and the empty text. A hard name that does not fit is not written (non-zero).
int GetHardName(const char* name, char* buffer, std::size_t size);
// The soft name of the longest known directory the path lies in, or the
// empty text.
int GetSoftName(const char* path, char* buffer, std::size_t size);

namespace pathmap {
void SetLocation(const std::string& name, const std::string& directory);
void Reset();
int OverlappingCalls();
}  // namespace pathmap
