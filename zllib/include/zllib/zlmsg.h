/* Message catalogues (the operations the lower modules use). */
#ifndef ZLLIB_ZLMSG_H
#define ZLLIB_ZLMSG_H

#include <stdarg.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

typedef struct zlMsgFile zlMsgFile;

zlMsgFile *zlMsgFileOpen(const char *name, const char *library, const char *version,
                         const char *minimum, const char *maximum);
const char *zlMsgGetFilename(zlMsgFile *catalogue);
/* The formatted text, valid until the next expansion. */
const char *zlMsgExpandVa(zlMsgFile *catalogue, int number, va_list args);
const char *zlMsgExpand(zlMsgFile *catalogue, int number, ...);
const char *zlMsgLocRoutine(const char *routine);
zlMsgFile *zlMsgZllib(void);
zlMsgFile *zlMsgZslib(void);

/* Until catalogue files are read, texts are defined in memory; a number
 * without a text expands to the fixed "ZLLIB Error %d:" text. */
void zlMsgSeamDefine(zlMsgFile *catalogue, int number, const char *text);

ZL_END_DECLS

#endif
