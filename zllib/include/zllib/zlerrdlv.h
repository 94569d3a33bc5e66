/* Error delivery: where an error chain ends. It is written to the error
 * log, then shown on the error channel (the standard error stream with a
 * console; otherwise a console made on demand, the "I/O Window" or a
 * message box, as ZL_ERROR_CONSOLE and ZL_ERROR_IO choose) or handed to the
 * error callback. Fatal severities end the program after the fatal
 * handlers. */
#ifndef ZLLIB_ZLERRDLV_H
#define ZLLIB_ZLERRDLV_H

#include <stdarg.h>
#include <stdio.h>

#include "zllib/zlbase.h"
#include "zllib/zlerr.h"

ZL_BEGIN_DECLS

/* Fatal path. Handlers run newest first. */
typedef void (*zlFatalFn)(void);
void zlOnFatal(zlFatalFn function);
/* The start-of-fatal hook, run once by zlFatalHookOnce; zlNullCallback at
 * start. */
extern int (*zlFatalHook)(void);
void zlFatalHookOnce(void);
ZL_NORETURN void zlFatal(void);
ZL_NORETURN void zlAbnormalExit(int status);
ZL_NORETURN void zlSysExit(int status);

/* Replaces the printing of non-fatal chains when set; NULL at start. */
typedef void (*zlErrCallbackFn)(int flag, errorObject *chain);
extern zlErrCallbackFn zlErrCallback;

/* Each takes over the caller's reference. Fatal and Internal Error end the
 * program. */
void zlErrDeliver(int flag, errorObject *error);
void zlErrDeliverVa(int flag, const char *location, zlMsgFile *catalogue, int number, va_list args);
void zlErrDeliverMsg(int flag, const char *location, zlMsgFile *catalogue, int number, ...);
void zlErrDeliverText(const char *catalogue, int severity, const char *text);
/* The same, for what the library reports without raising. */
void zlErrReport(int flag, errorObject *error);
void zlErrReportVa(int flag, const char *location, zlMsgFile *catalogue, int number, va_list args);
void zlErrReportMsg(int flag, const char *location, zlMsgFile *catalogue, int number, ...);
void zlErrReportText(const char *catalogue, int severity, const char *text);
void zlErrReportAt(const char *location, const char *catalogue, int severity, const char *text);
/* Delivery without the fatal branch. */
void zlErrShow(int flag, errorObject *error);

/* Text output on the error channel. */
int zlHasConsole(void);
/* The stream of zlErrPrintf with a console; NULL is the standard error. */
void zlErrSetStream(FILE *stream);
int zlErrPrintf(const char *format, ...) ZL_PRINTF(1, 2);
void zlErrShowText(const char *text);

/* The error-tracking library ("ondrel70.dll", looked for in the program's
 * folder first), loaded at the first flagged error. */
void zlErrInstallTracking(void);
void zlErrTrackHook(int flag, errorObject *chain);

ZL_END_DECLS

#endif
