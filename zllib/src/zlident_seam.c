/* Stand-in for the program identification module: the workspace origin
 * only. */
#include "zllib/zlident.h"

#include <string.h>

#include "zllib/zlmem.h"
#include "zllib/zlpath.h"

static char *origin;

/* NULL frees the stored directory. A text of ZL_PATH_MAX characters or more returns
   ZL_PATH_NO_ACCESS and keeps the old one. The buffer is allocated once and reused. */
int zlWsOriginSpecSet(const char *directory)
{
    if (directory == NULL) {
        zlMemFree(origin);
        origin = NULL;
        return ZL_PATH_OK;
    }
    if (strlen(directory) >= ZL_PATH_MAX)
        return ZL_PATH_NO_ACCESS;
    if (origin == NULL)
        origin = zlMemAlloc(ZL_PATH_SIZE, "WS Origin Spec");
    strcpy(origin, directory);
    return ZL_PATH_OK;
}

const char *zlWsOriginSpecGet(void)
{
    /* NULL until set or after clearing. */
    return origin;
}
