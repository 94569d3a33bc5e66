/* Error delivery and the fatal path (the part the lower modules use). */
#ifndef ZLLIB_ZLERRDLV_H
#define ZLLIB_ZLERRDLV_H

#include "zllib/zlbase.h"
#include "zllib/zlerr.h"

ZL_BEGIN_DECLS

/* Takes over the caller's reference; Fatal and Internal Error end the
 * program. */
void zlErrDeliver(int flag, errorObject *error);
void zlFatalHookOnce(void);
ZL_NORETURN void zlFatal(void);
ZL_NORETURN void zlAbnormalExit(int status);
ZL_NORETURN void zlSysExit(int status);
int zlErrPrintf(const char *format, ...) ZL_PRINTF(1, 2);

ZL_END_DECLS

#endif
