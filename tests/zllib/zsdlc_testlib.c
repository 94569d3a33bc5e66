/* A library for the loader tests: "init" and "fini" entry points, one
 * called entry, and a hook that lets a test make "fini" raise. */
#include <stdarg.h>

#include "zllib/zldlc.h"

#define EXPORT __attribute__((visibility("default")))

static void (*finiHook)(void);
static int finiCalls;

EXPORT void setFiniHook(void (*hook)(void))
{
    finiHook = hook;
}

EXPORT int finiCount(void)
{
    return finiCalls;
}

/* The entries have the loader's entry type (zsDlcEntry), through which it
 * calls them. */

/* 100 plus the sum of the further int arguments, up to a 0. */
EXPORT int init(zsDlc *handle, const char *symbol, ...)
{
    (void)handle;
    (void)symbol;
    va_list args;
    va_start(args, symbol);
    int sum = 100;
    for (int value = va_arg(args, int); value != 0; value = va_arg(args, int))
        sum += value;
    va_end(args);
    return sum;
}

EXPORT int twice(zsDlc *handle, const char *symbol, ...)
{
    (void)handle;
    (void)symbol;
    va_list args;
    va_start(args, symbol);
    int value = va_arg(args, int);
    va_end(args);
    return 2 * value;
}

EXPORT void fini(void)
{
    ++finiCalls;
    if (finiHook != 0)
        finiHook();
}
