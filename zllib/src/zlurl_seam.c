/* Stand-in for URL-aware access until the handler libraries can be loaded:
 * "http:" and "ftp:" paths (after an optional double quote) are URLs, and
 * every URL operation fails as with a handler that is not there. */
#include "zllib/zlurl.h"

#include <string.h>

#include "zllib/zlfile.h"
#include "zllib/zlpath.h"

int zlIsUrl(const char *path)
{
    if (path == NULL)
        return 0;
    if (path[0] == '"')
        ++path;
    return strncmp(path, "http:", 5) == 0 || strncmp(path, "ftp:", 4) == 0;
}

int zlUrlInfo(const char *path, time_t *mtime, long *size, int *kind)
{
    return zlIsUrl(path) ? ZL_PATH_NOT_FOUND : zlFileInfo(path, mtime, size, kind);
}

int zlUrlInfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c)
{
    (void)a;
    (void)b;
    (void)c;
    (void)path;
    return ZL_PATH_NOT_FOUND;
}

int zlUrlLoop2(const char *pattern, int kind, zlFileLoopFn callback, void *arg)
{
    return zlIsUrl(pattern) ? ZL_PATH_NOT_FOUND : zlFileLoop(pattern, kind, callback, arg);
}
