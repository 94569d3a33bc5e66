/* The running system and the program runner.
 *
 * Linux answers as the NT family: commands run through the runtime's
 * command processor and no runner library is ever loaded. */
#ifndef ZLLIB_ZLOS_H
#define ZLLIB_ZLOS_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

int zlOsIsNT(void);      /* 1 */
int zlOsIsWin9x(void);   /* 0 */
int zlOsIsWin32s(void);  /* 0 */
int zlNumProcessors(void);

/* The command's exit status; -1 when it could not run or did not exit. */
int zlExecWait(const char *commandLine);
/* As zlExecWait; the two further arguments belong to a runner library. */
int zlTimedExecWait(const char *commandLine, intptr_t first, intptr_t second);

ZL_END_DECLS

#endif
