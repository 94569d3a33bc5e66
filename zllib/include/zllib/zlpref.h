/* Preference databases: named, typed settings that a program declares in
 * named databases and that users set in preference files (".ini", found
 * through the working-directory list) or on the command line.
 *
 * Preference file lines: "[|5.0 ][database.]option value [| comment]".
 * A line without a database belongs to "**global**", whose values apply
 * to every registered database that has the option. A value may be
 * written in double quotes with backslash escapes.
 *
 * Precedence: values set by the program or on the command line stay; a
 * line naming the database beats a global line; a later line beats an
 * earlier one.
 *
 * Errors ("zllib" catalogue): 1500 no such preference (routine zlPref;
 * "database.name"), 1501 a value of a preference file was not usable
 * (file, line), 1502 preference added twice (routine zlPrefAdd; database,
 * name), 1503 missing closing quote, 1504 text after the closing quote
 * (value text). */
#ifndef ZLLIB_ZLPREF_H
#define ZLLIB_ZLPREF_H

#include "zllib/zlbase.h"
#include "zllib/zlmsg.h"
#include "zllib/zltype.h"

ZL_BEGIN_DECLS

typedef struct zlPrefDB zlPrefDB;
typedef struct zlPref zlPref;

#define ZL_PREF_GLOBAL "**global**"

enum zlPrefFlag {
    ZL_PREF_SET = 0x1,
    ZL_PREF_BY_PROGRAM = 0x2,
    ZL_PREF_BY_COMMAND_LINE = 0x4,
    ZL_PREF_FROM_GLOBAL = 0x8,
    ZL_PREF_FROM_OWN_LINE = 0x10,
    ZL_PREF_PLAIN = 0x20
};

zlPrefDB *zlPrefDBOpen(const char *name);
void zlPrefDBClose(zlPrefDB *database);
const char *zlPrefText(const zlPrefDB *database); /* its key */
const char *zlPrefDBName(const zlPrefDB *database); /* as the caller wrote it */

/* Heap-typed defaults and values are copied. */
int zlPrefAddEntry(zlPrefDB *database, const char *name, zlTypespec *type, const char *description,
                   zlValue defaultValue);
int zlPrefReplace(zlPrefDB *database, const char *name, zlTypespec *type, const char *description,
                  zlValue defaultValue);
int zlPrefAddMsgEntry(zlPrefDB *database, const char *name, zlTypespec *type, zlMsgFile *catalogue,
                      int message, zlValue defaultValue);
int zlPrefReplaceMsg(zlPrefDB *database, const char *name, zlTypespec *type, zlMsgFile *catalogue,
                     int message, zlValue defaultValue);
void zlPrefAddSourced(zlPrefDB *database, const char *name, zlTypespec *type, const char *file,
                      int line, zlValue defaultValue);

zlPref *zlPrefFind(zlPrefDB *database, const char *name);
zlValue zlPrefValue(zlPrefDB *database, const char *name);
zlTypespec *zlPrefType(zlPrefDB *database, const char *name);
zlValue zlPrefDefault(zlPrefDB *database, const char *name);
int zlPrefIsSet(zlPrefDB *database, const char *name);
unsigned zlPrefFlags(zlPrefDB *database, const char *name);
const char *zlPrefSourceFile(zlPrefDB *database, const char *name);
int zlPrefSourceLine(zlPrefDB *database, const char *name);

void zlPrefSet(zlPrefDB *database, const char *name, zlValue value);
void zlPrefReset(zlPrefDB *database, const char *name);
void zlPrefSetSource(zlPrefDB *database, const char *name, const char *file, int line);
void zlPrefSetPlain(zlPrefDB *database, const char *name, int on);

/* Returning 0 stops the visit. */
typedef int (*zlPrefVisitFn)(void *arg, zlPrefDB *database, const char *databaseName,
                             const char *name, const char *description, zlTypespec *type,
                             zlValue value, zlValue defaultValue, int isSet);
/* In creation order; 0 when a callback stopped the visit. A NULL
 * database visits every registered one. */
int zlPrefVisit(zlPrefDB *database, zlPrefVisitFn visit, void *arg, int skipHidden);
int zlPrefVisitAll(zlPrefDB *database, zlPrefVisitFn visit, void *arg);
int zlPrefVisitAllShown(zlPrefDB *database, zlPrefVisitFn visit, void *arg);
void zlPrefSortByName(zlPrefDB *database);

/* Files. */
int zlPrefReadFile(const char *file);
int zlPrefInit(const char *file, int *argc, char **argv);
void zlPrefApplyFiles(void);
/* Lines that set no preference of the database go to other (when given);
 * its result 0 stops the reading. */
typedef int (*zlPrefLineFn)(void *arg, const char *line);
void zlPrefLoadDB(zlPrefDB *database, const char *file, zlPrefLineFn other, void *arg);
/* Rewrites the file through a temporary file renamed over it: 0 done,
 * otherwise a path code and the old file untouched. A NULL database
 * writes every registered one, each line naming its database. */
int zlPrefWrite(zlPrefDB *database, const char *file, int withDatabasePrefix);

typedef void (*zlTypeHandlerFn)(zlValue *defaultValue, zlValue *value);
void zlTypeHandlerAdd(zlTypespec *type, zlTypeHandlerFn initialise, zlTypeHandlerFn cleanUp);
int zlPrefSetFileMode(int mode);

/* Forgets the files read and the file databases (for a fresh start). */
void zlPrefFilesReset(void);

ZL_END_DECLS

#endif
