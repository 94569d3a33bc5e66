/* The error log: every delivered chain except status messages, in the
 * verbose style, in a file named after the program. A run's first logged
 * error starts a new file. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlerrdlv.h"
#include "zllib/zlerrfmt.h"
#include "zllib/zlexit.h"
#include "zllib/zlfile.h"
#include "zllib/zlmem.h"
#include "zllib/zlpath.h"
#include "zllib/zlsprintf.h"
#include "zllib/zlstring.h"
#include "zllib/zlurl.h"

/* The log's own warnings carry this number, and zlErrLog skips them, so a failure to log never
   writes to the log. */
enum { LOG_WARNING = 1120 };

static const char LOG_CATALOGUE[] = "zlErrLog";
static const char EXTENSION[] = "err";
static const char UNKNOWN[] = "unknown";

static int loggingOn = 1;
/* Set once an open has been tried; cleared by zlErrLogClose. */
static int opened;
/* Cleared when the log file could not be opened, which stops all writing. */
static int usable = 1;
/* Makes the run's first open empty the file. */
static int firstOpen = 1;
/* Makes the first zlErrLogEnable take effect even when it repeats the current setting. */
static int notApplied = 1;
static zlString program;
static int keepCount = 1;
static char *fileName;
static FILE *logStream;

static void warn(const char *text)
{
    zlErrDeliver(0, zlErrNew(NULL, LOG_CATALOGUE, LOG_WARNING, ZL_SEV_WARNING, 0, text));
}

static void freeFileName(void)
{
    zlFreeAndClear(&fileName);
}

/* ZL_LOGDIR, the program's base name and "err"; "unknown" in place of the
 * name, then "unknown.err", when that cannot be composed. */
static void composeFileName(void)
{
    /* ZL_LOGDIR may be unset; the directory then passed to zlPathMake is null. */
    const char *directory = getenv("ZL_LOGDIR");
    const char *name = program != NULL ? program : UNKNOWN;
    char base[ZL_PATH_SIZE];
    if (zlPathSplit(name, NULL, NULL, base, NULL) == ZL_PATH_OK &&
        zlPathMake(fileName, NULL, directory, base, EXTENSION) == ZL_PATH_OK)
        return;
    /* When even "unknown" cannot be combined with the directory, the bare name "unknown.err" is
       used. */
    if (zlPathMake(fileName, NULL, directory, UNKNOWN, EXTENSION) != ZL_PATH_OK)
        strcpy(fileName, "unknown.err");
    /* This warning is delivered while opened is already set, so zlErrLog does not enter openLog
       again, and its number keeps it out of the log. */
    warn(zlSprintfStatic("Error creating name for error log file, trying `%s' instead (I was given "
                         "ZL_LOGDIR=`%s' and program=`%s').",
                         fileName, directory != NULL ? directory : "", name));
}

static void openLog(void)
{
    /* Nothing happens when logging is off and no open was tried, or when an open already
       succeeded; an earlier failed open is retried. */
    if ((!loggingOn && !opened) || (opened && usable))
        return;
    opened = 1;
    if (fileName == NULL) {
        fileName = zlMemAlloc(ZL_PATH_SIZE, "errorLogFilename");
        zlOnExitNoArg(freeFileName);
    }
    composeFileName();
    logStream = zlUrlFopen(fileName, "a");
    if (logStream == NULL) {
        usable = 0;
        return;
    }
    /* On the first open the file is only checked for writing, then closed and removed, so this
       run's first logged chain starts a new file. */
    if (firstOpen) {
        firstOpen = 0;
        zlUrlFclose(logStream);
        logStream = NULL;
        zlFileRemove(fileName, 3);
    }
    /* The name is made absolute once the open has succeeded. */
    zlPathAbsolute(fileName);
}

void zlErrLog(const errorObject *chain)
{
    /* Null chains and status messages are never logged. */
    if (chain == NULL || chain->severity == ZL_SEV_STATUS)
        return;
    if (loggingOn && !opened)
        openLog();
    if (!usable || !loggingOn || chain->number == LOG_WARNING)
        return;
    /* The stream is opened again after the removal on first open or after zlErrLogClose. */
    if (logStream == NULL && (logStream = zlUrlFopen(fileName, "a")) == NULL) {
        warn(zlSprintfStatic("Can't re-open error log file `%s'.", fileName));
        return;
    }
    fputs(zlErrFormatStyle(chain, ZL_ERR_STYLE_LOG), logStream);
    fputc('\n', logStream);
    /* Flushed after each chain, so everything logged is in the file even if the process then ends. */
    fflush(logStream);
}

void zlErrLogClose(void)
{
    /* Clearing opened lets the next enable or logged chain open the file again; firstOpen stays
       cleared, so the file is not emptied a second time. */
    opened = 0;
    if (logStream != NULL) {
        zlUrlFclose(logStream);
        logStream = NULL;
    }
}

void zlErrLogEnable(int on)
{
    /* A repeated setting is ignored once any setting has been applied. */
    if (on == loggingOn && !notApplied)
        return;
    loggingOn = on;
    notApplied = 0;
    if (on)
        openLog();
    else
        zlErrLogClose();
}

int zlErrLogEnabled(void)
{
    return loggingOn;
}

void zlErrLogSetProgram(const char *name)
{
    /* Any earlier copy of the name is freed before the new one is stored. */
    zlStrFree(program);
    program = zlStrDup(name);
}

void zlErrLogSetKeep(int count)
{
    keepCount = count;
}

/* Takes the address of a pointer variable, frees what it points at and nulls the variable. */
void zlFreeAndClear(void *pointerVariable)
{
    void **variable = pointerVariable;
    zlMemFree(*variable);
    *variable = NULL;
}
