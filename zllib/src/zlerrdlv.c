/* Error delivery, the error channel and the fatal path. */
#include "zllib/zlerrdlv.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "zlhost.h"
#include "win32/window_c.h"
#include "zllib/zlerrfmt.h"
#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlsprintf.h"

enum {
    FATAL_STATUS = 3,
    NO_CONSOLE_BUFFER = 8088,
    COPYDATA_ERRORS = 5700,
    BOX_TASK_MODAL = 0x2000,
    BOX_ERROR = 0x2010,          /* task-modal, error icon */
    BOX_ERROR_FOREGROUND = 0x12010,
    TRACKING_VERSION = 70
};

static const char ABNORMAL[] = "Abnormal program termination";

typedef struct zlFatalHandler {
    struct zlFatalHandler *next;
    zlFatalFn function;
} zlFatalHandler;

/* Handlers are pushed at the head, so zlFatal runs them in reverse order of registration. */
static zlFatalHandler *fatalHandlers; /* newest first, never freed */
/* The hook's result is ignored by zlFatalHookOnce. */
int (*zlFatalHook)(void) = zlNullCallback;
/* Set before the hook runs, so a hook that itself reaches zlFatal or zlRaise does not run the hook
   a second time. */
static int fatalHookRan;
zlErrCallbackFn zlErrCallback;
static FILE *errorStream;

typedef void (*zlTrackFn)(const char *text);
static void *trackingLibrary;
static zlTrackFn trackingEntry;

/* ---- The fatal path ---- */

void zlOnFatal(zlFatalFn function)
{
    /* The node is kept for the rest of the run; nothing unregisters a handler. */
    zlFatalHandler *handler = zlMemAlloc(sizeof *handler, "Fatal Handler");
    handler->function = function;
    handler->next = fatalHandlers;
    fatalHandlers = handler;
}

void zlFatalHookOnce(void)
{
    if (!fatalHookRan) {
        fatalHookRan = 1;
        zlFatalHook();
    }
}

/* Ends the process with FATAL_STATUS after the hook and every registered handler have run; a
   handler that does not return skips the rest and the exit. */
void zlFatal(void)
{
    zlFatalHookOnce();
    for (zlFatalHandler *handler = fatalHandlers; handler != NULL; handler = handler->next)
        handler->function();
    zlAbnormalExit(FATAL_STATUS);
}

void zlAbnormalExit(int status)
{
    /* With a console, exit runs exit handlers and flushes stdio; without one, the message box is
       shown and _exit ends the process without them. */
    if (zlHasConsole()) {
        fprintf(stderr, "%s\n", ABNORMAL);
        exit(status);
    }
    kvMessageBox(ABNORMAL, NULL, BOX_ERROR);
    _exit(status);
}

void zlSysExit(int status)
{
    exit(status);
}

/* ---- The error channel ---- */

int zlHasConsole(void)
{
    return kvHasConsole();
}

void zlErrSetStream(FILE *stream)
{
    errorStream = stream;
}

/* Without a console: a console made on demand, the "I/O Window" (the text
 * is dropped when there is none) or a message box. */
static int showWithoutConsole(const char *text, unsigned boxFlags)
{
    size_t length = strlen(text);
    /* Only the presence of the variables is checked, not their values, and ZL_ERROR_CONSOLE wins
       when both are set. */
    if (getenv("ZL_ERROR_CONSOLE") != NULL) {
        kvAllocConsole();
        return (int)kvWriteConsole(text, length);
    }
    if (getenv("ZL_ERROR_IO") != NULL) {
        void *window = kvFindWindow(NULL, "I/O Window");
        /* length + 1 sends the terminating NUL too; the result is 0 when no such window exists. */
        return window == NULL ? 0 : (int)kvSendCopyData(window, COPYDATA_ERRORS, text, length + 1);
    }
    return kvMessageBox(text, NULL, boxFlags);
}

static int errPrintfVa(const char *format, va_list args)
{
    /* The stream set by zlErrSetStream is used on a console, stderr while none is set. */
    if (zlHasConsole())
        return vfprintf(errorStream != NULL ? errorStream : stderr, format, args);
    char text[NO_CONSOLE_BUFFER];
    /* Longer messages are cut to NO_CONSOLE_BUFFER - 1 characters. */
    vsnprintf(text, sizeof text, format, args);
    return showWithoutConsole(text, BOX_ERROR);
}

int zlErrPrintf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = errPrintfVa(format, args);
    va_end(args);
    return result;
}

/* Unlike zlErrPrintf, the console path always writes to stderr, and the box path uses the
   foreground flags. */
void zlErrShowText(const char *text)
{
    if (text == NULL)
        text = "";
    if (!zlHasConsole()) {
        showWithoutConsole(text, BOX_ERROR_FOREGROUND);
        return;
    }
    size_t length = strlen(text);
    fputs(text, stderr);
    /* A newline is added only when the text lacks one, so an empty text prints a lone newline. */
    if (length == 0 || text[length - 1] != '\n')
        fputc('\n', stderr);
}

/* ---- Delivering ---- */

/* The current error (when it is not already in the chain) is shown behind
 * the delivered one, and no error is current afterwards. */
static void absorbCurrent(errorObject *chain)
{
    /* Detaching clears the current error and raised mask; the containment check keeps an error
       already linked into the chain from forming a cycle. */
    errorObject *pending = zlExcDetachCurrent();
    if (pending != NULL && !zlErrContains(chain, pending))
        zlErrAppend(chain, pending);
}

/* The chain is consumed: after absorbing the current error it is logged, possibly ends the
   process, is shown or passed on, and is released. */
static void deliver(int flag, errorObject *chain, int fatalEnds)
{
    absorbCurrent(chain);
    /* Logging comes before the severity checks, so fatal and disabled chains are logged as well. */
    zlErrLog(chain);
    int severity = chain->severity;
    /* zlFatal ends the process through zlAbnormalExit, so on this path the chain is neither passed
       to the callback nor released. */
    if (fatalEnds && (severity == ZL_SEV_FATAL || severity == ZL_SEV_INTERNAL)) {
        zlErrPrintf("\n*** Fatal error encountered ***\n%s\n", zlErrFormat(chain));
        zlFatal();
    }
    /* Disabled chains are logged but neither shown nor handed to the callback. */
    if (severity != ZL_SEV_DISABLED) {
        if (zlErrCallback != NULL)
            zlErrCallback(flag, chain);
        else
            zlErrPrintf("%s\n", zlErrFormat(chain));
    }
    zlErrRelease(chain);
}

void zlErrDeliver(int flag, errorObject *error)
{
    deliver(flag, error, 1);
}

/* With fatalEnds at 0, fatal and internal errors are shown like any other and the program carries
   on. */
void zlErrShow(int flag, errorObject *error)
{
    deliver(flag, error, 0);
}

void zlErrDeliverVa(int flag, const char *location, zlMsgFile *catalogue, int number, va_list args)
{
    zlErrDeliver(flag, zlErrBuildVa(location, catalogue, number, args));
}

void zlErrDeliverMsg(int flag, const char *location, zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    zlErrDeliverVa(flag, location, catalogue, number, args);
    va_end(args);
}

/* Number 0 gives a prefix without a message number. */
void zlErrDeliverText(const char *catalogue, int severity, const char *text)
{
    zlErrDeliver(0, zlErrNew(NULL, catalogue, 0, severity, 0, text));
}

/* Each zlErrReport form delivers exactly as its zlErrDeliver counterpart. */
void zlErrReport(int flag, errorObject *error)
{
    zlErrDeliver(flag, error);
}

void zlErrReportVa(int flag, const char *location, zlMsgFile *catalogue, int number, va_list args)
{
    zlErrDeliverVa(flag, location, catalogue, number, args);
}

void zlErrReportMsg(int flag, const char *location, zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    zlErrDeliverVa(flag, location, catalogue, number, args);
    va_end(args);
}

void zlErrReportText(const char *catalogue, int severity, const char *text)
{
    zlErrDeliverText(catalogue, severity, text);
}

void zlErrReportAt(const char *location, const char *catalogue, int severity, const char *text)
{
    zlErrDeliver(0, zlErrNew(location, catalogue, 0, severity, 0, text));
}

/* ---- Tracking ---- */

void zlErrInstallTracking(void)
{
    /* Replaces any callback set earlier. */
    zlErrCallback = zlErrTrackHook;
}

static int loadTracking(const char *name)
{
    /* A loaded library is kept; after a failure every later call tries again and shows the box
       again. */
    if (trackingLibrary != NULL)
        return 1;
    trackingLibrary = zlHostLoadLibrary(name);
    if (trackingLibrary == NULL) {
        kvMessageBox(zlSprintfStatic("ERROR:  Could not load %s!", name), "Trouble", BOX_TASK_MODAL);
        return 0;
    }
    /* The symbol may be missing, and then zlErrTrackHook quietly drops errors with a nonzero flag. */
    trackingEntry = (zlTrackFn)zlHostLibrarySymbol(trackingLibrary, "zwOfficeTrackErrors");
    return 1;
}

void zlErrTrackHook(int flag, errorObject *chain)
{
    /* Flag 0 shows the chain in the alert box style; any other flag sends it only to the tracking
       entry and never shows it. */
    if (flag == 0) {
        zlErrShowText(zlErrFormatStyle(chain, ZL_ERR_STYLE_ALERT_BOX));
        return;
    }
    char name[32];
    /* With TRACKING_VERSION 70 the name is "ondrel70.dll", well inside the 32 bytes. */
    snprintf(name, sizeof name, "%s%d.dll", "ondrel", TRACKING_VERSION);
    if (loadTracking(name) && trackingEntry != NULL)
        trackingEntry(zlErrFormatStyle(chain, ZL_ERR_STYLE_ALERT_BOX));
}
