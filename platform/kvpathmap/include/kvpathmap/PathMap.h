/* The host's location map: a soft name is "$" and a location name,
 * optionally followed by a separator and more path ("$LIBS\\std"); its hard
 * name is the location's real path with the rest appended. Location names
 * compare without regard to ASCII case. A location defined by a relative
 * path lies in the project directory given to InitLocationMap. Every output
 * buffer comes with its size: a result that does not fit is not written,
 * the buffer holds the empty text and the call answers non-zero. */
#ifndef KVPATHMAP_PATHMAP_H
#define KVPATHMAP_PATHMAP_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Takes a project directory, or a project file path ("*.prj"), whose
 * directory is then used. Answers 0. */
int InitLocationMap(const char *projectDirectoryOrPath, int flags);
/* 0 with the hard name in buffer when name is a soft name of a known
 * location; otherwise non-zero and buffer holds "". */
int GetHardName(const char *name, char *buffer, size_t size);
/* 0 with the soft name that stands for hardPath (the location with the
 * longest real path that holds it); otherwise non-zero and buffer holds "". */
int GetSoftName(const char *hardPath, char *buffer, size_t size);

#ifdef __cplusplus
}

#include <string>

namespace kvpathmap {

// The map's configuration, as the host's installation and site give it: a
// location name (without "$") and its real path, a system path text.
void DefineLocation(const std::string& name, const std::string& path);
void ClearLocations();

}  // namespace kvpathmap
#endif

#endif
