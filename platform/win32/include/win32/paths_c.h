/* C callers' door to the platform's one path mapping (win32::MapPath): a
 * system path text ("C:\\work\\lib.cfg") becomes a Linux path
 * ("/work/lib.cfg"). */
#ifndef WIN32_PATHS_C_H
#define WIN32_PATHS_C_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the length of the mapped path (without its NUL). When that length
 * is below size, the NUL-terminated mapped path is written to out; otherwise
 * out is left alone, so a caller can size a buffer with out NULL and size 0.
 * A NULL system path maps like the empty text. */
size_t kvMapPath(const char *systemPath, char *out, size_t size);

#ifdef __cplusplus
}
#endif

#endif
