/* Command-line scanning: preference options ("-db.option value",
 * "+db.flag", "-db.flag"), the "-help" listing, generic option scanning,
 * and the backslash-escape readers and writer of quoted texts.
 *
 * Argument lists are a count and an array; consumed arguments move behind
 * the remaining ones and the count drops. */
#ifndef ZLLIB_ZLCMD_H
#define ZLLIB_ZLCMD_H

#include <stddef.h>

#include "zllib/zlbase.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

/* Handler results: 1 consumed alone, 2 consumed with the next argument,
 * 3 not consumed; anything else ends the scan. */
typedef int (*zlCmdHandlerFn)(const char *argument, const char *next, void *arg);
int zlCmdScan(int *argc, char **argv, zlCmdHandlerFn handler, void *arg);
int zlPrefCmdOption(const char *argument, const char *next, void *unused);

/* The default database lets options leave out "database."; NULL switches
 * it off (and counts as a choice). */
void zlPrefSetDefaultDB(const char *name);
void zlPrefDefaultDBFromProgram(const char *programPath);
int zlPrefDefaultDBChosen(void);
/* Forgets the choice, as at program start. */
void zlPrefDefaultDBReset(void);

/* Prints "Options for <program>" and every shown preference when an
 * argument is "-usage", "-?" or "-help"; 1 then, else 0. */
int zlPrefHelp(int *argc, char **argv);

/* Options at the front of the list ("-word value" and "-flag", words
 * abbreviated, case-sensitive); returns the number of arguments consumed. */
int zlCmdParseOptions(int *argc, char **argv, const char *const *valueWords, int valueCount,
                      const char **values, const char *const *flagWords, int flagCount, int *flags);
/* The removed argument (or its value with withValue); NULL when absent. */
char *zlCmdRemove(int *argc, char **argv, const char *word, int withValue);

/* The escapes of zlStrUnescape (zlstr.h) resolved over the whole text. */
zlStrBuf *zlStrUnescapeBuf(const char *text);
/* The text as the body of a string literal, cut at the first item that
 * does not fit. */
char *zlStrEscape(const char *text, char *destination, size_t size);

ZL_END_DECLS

#endif
