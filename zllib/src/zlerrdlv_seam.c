/* Stand-in for error delivery until the delivery module lands: errors go to
 * standard error in the verbose style, without error log or callback. */
#include "zllib/zlerrdlv.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "zllib/zlerrfmt.h"
#include "zllib/zlexc.h"

enum { FATAL_STATUS = 3 };

static int fatalHookRan;

/* Absorbs the current error as the full delivery does, but writes no log, calls no callback and
   ignores the flag. */
void zlErrDeliver(int flag, errorObject *error)
{
    (void)flag;
    errorObject *pending = zlExcDetachCurrent();
    if (pending != NULL && !zlErrContains(error, pending))
        zlErrAppend(error, pending);
    switch (error->severity) {
    case ZL_SEV_FATAL:
    case ZL_SEV_INTERNAL:
        zlErrPrintf("\n*** Fatal error encountered ***\n%s\n", zlErrFormat(error));
        /* zlFatal ends the process with status 3. */
        zlFatal();
    case ZL_SEV_DISABLED:
        break;
    default:
        zlErrPrintf("%s\n", zlErrFormat(error));
        break;
    }
    zlErrRelease(error);
}

void zlFatalHookOnce(void)
{
    if (!fatalHookRan) {
        fatalHookRan = 1;
        /* The hook here is always zlNullCallback. */
        zlNullCallback();
    }
}

void zlFatal(void)
{
    zlFatalHookOnce();
    /* No registered fatal handlers run on this path. */
    zlAbnormalExit(FATAL_STATUS);
}

void zlAbnormalExit(int status)
{
    /* There is no console check: the message always goes to stderr, followed by exit. */
    fputs("Abnormal program termination\n", stderr);
    exit(status);
}

void zlSysExit(int status)
{
    exit(status);
}

int zlErrPrintf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    /* Writes to stderr directly; a stream set elsewhere is not used. */
    int count = vfprintf(stderr, format, args);
    va_end(args);
    return count;
}
