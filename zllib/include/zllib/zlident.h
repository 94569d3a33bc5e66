/* Process identity kept by the library: the workspace origin directory that
 * data-file lookups consult. */
#ifndef ZLLIB_ZLIDENT_H
#define ZLLIB_ZLIDENT_H

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* 0 stored (NULL clears); 7 for 255 characters or more, nothing stored. */
int zlWsOriginSpecSet(const char *directory);
const char *zlWsOriginSpecGet(void);

ZL_END_DECLS

#endif
