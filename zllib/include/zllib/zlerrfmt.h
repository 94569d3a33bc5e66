/* Error chains as text and back, and the error log.
 *
 * Each error of a chain is written verbosely ("zllib: Warning 1007: where:
 * text") or tersely ("zllib-W-1007: where: text"); from the second error on
 * a line starts with "+". The style is chosen per output. */
#ifndef ZLLIB_ZLERRFMT_H
#define ZLLIB_ZLERRFMT_H

#include <stddef.h>
#include <stdio.h>

#include "zllib/zlbase.h"
#include "zllib/zlerr.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

/* Outputs, indexing ErrorStyles. */
enum zlErrStyleIndex {
    ZL_ERR_STYLE_STDERR = 0, /* also every delivery */
    ZL_ERR_STYLE_STATUS_LINE = 1,
    ZL_ERR_STYLE_ALERT_BOX = 2,
    ZL_ERR_STYLE_LOG = 3,
    ZL_ERR_STYLES = 4
};
/* 1 verbose, 0 terse: at start stderr 1, status line 0, alert box 0, log 1. */
extern int ErrorStyles[ZL_ERR_STYLES];
/* One action per severity, kept for the program: 0 status line, 1 alert
 * box, 2 disabled; all 1 at start. */
extern int ErrorActions[ZL_SEV_DISABLED + 1];

const char *zlErrSeverityName(int severity);
int zlErrSeverityLetter(int severity);
int zlErrSeverityFromLetter(int letter);
int zlErrSeverityParse(const char *name);

/* The chain's text in the static join buffer, valid until the next join. */
const char *zlErrFormatChain(const errorObject *chain, int verbose);
const char *zlErrFormatStyle(const errorObject *chain, int style);
zlString zlErrFormatStyleDup(const errorObject *chain, int style);
const char *zlErrFormat(const errorObject *chain);

/* Reading verbose lines back. */
char *zlErrReadField(char *destination, const char *source, size_t size);
errorObject *zlErrParseLine(const char *line);
/* The callback owns each chain it receives; 0 stops the reading. */
typedef int (*zlErrChainFn)(errorObject *chain, void *arg);
/* 1 when the input ended, 0 when the callback stopped it. */
int zlErrReadStream(FILE *stream, zlErrChainFn callback, void *arg);

/* The error log: every delivered chain but status messages, verbosely, in
 * ZL_LOGDIR (or the current directory) under the program's base name with
 * the extension "err". */
void zlErrLog(const errorObject *chain);
void zlErrLogEnable(int on);
int zlErrLogEnabled(void);
void zlErrLogClose(void);
void zlErrLogSetProgram(const char *name);
void zlErrLogSetKeep(int count);

/* The preference database "err": action_status, action_note,
 * action_warning, action_error (statusLine, alertBox, disabled),
 * style_stderr, style_statusLine, style_alertBox (terse, verbose), stdout
 * (On: errors go to the standard output), logging (On) and keep_logfiles.
 * zlErrInit sets the error stream to the standard error, and the first
 * time makes the database, applies the command line (consumed arguments
 * leave it) and loads the values; zlErrLoadPrefs loads them again, as
 * after preference files were read. */
void zlErrInit(int *argc, char **argv);
void zlErrLoadPrefs(void);

/* Frees the block the pointer variable holds and sets it to NULL. */
void zlFreeAndClear(void *pointerVariable);

ZL_END_DECLS

#endif
