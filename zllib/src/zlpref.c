/* Preference databases and their typed preferences. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlsprintf.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zlprefint.h"

/* Keeps named preference databases in a process-wide registry keyed by the lower-cased database
   name, and each database is a hash table of typed preference records keyed by the lower-cased
   option name. zlPrefDBOpen creates a database or reuses an existing one and counts references;
   the last zlPrefDBClose removes and frees it, and an exit handler frees whatever remains. Each
   record holds a default and a current value: until the record is set, the current value is the
   same pointer as the default, so only a set value is freed separately. Handlers registered per
   type name may adjust both values when a record is created and before it is freed. */
enum {
    MSG_NO_PREFERENCE = 1500,
    MSG_ADDED_TWICE = 1502,
    REGISTRY_SLOTS = 11,
    PREF_SLOTS = 31,
    HANDLER_SLOTS = 7,
    PREF_EXIT_ORDER = 85
};

/* Maps lower-cased database names to databases; the first zlPrefDBOpen creates it and registers
   its exit cleanup. */
static zlHashTable *registry;
static zlHashTable *typeHandlers;
/* Shared by every database, so order values keep rising across all records ever created and a
   later record sorts after an earlier one. */
static long creationCounter;
static int fileMode = 1;

/* Callbacks for one type, stored under the type's name; each is given the addresses of a record's
   default and current values. */
typedef struct TsHandlerT {
    zlTypeHandlerFn initialise;
    zlTypeHandlerFn cleanUp;
} TsHandlerT;

zlHashTable *zlPrefRegistry(void)
{
    return registry;
}

static zlString lowerCopy(const char *text)
{
    return zlStrLower(zlStrDup(text));
}

/* ---- type handlers ---- */

void zlTypeHandlerAdd(zlTypespec *type, zlTypeHandlerFn initialise, zlTypeHandlerFn cleanUp)
{
    if (typeHandlers == NULL)
        typeHandlers = zlHashCreate(HANDLER_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                    zlHashStrKeyFree);
    TsHandlerT *handler = zlMemAlloc(sizeof *handler, "TsHandlerT");
    handler->initialise = initialise;
    handler->cleanUp = cleanUp;
    /* Registering a type name again replaces its handler, and whatever the put hands back (the
       earlier handler, if any) is freed. */
    zlMemFree(zlHashPut(typeHandlers, type->name, handler));
}

static const TsHandlerT *handlerOf(const zlTypespec *type)
{
    return typeHandlers != NULL ? zlHashGet(typeHandlers, type->name) : NULL;
}

static void freeHandler(void *handler)
{
    zlMemFree(handler);
}

/* ---- preferences ---- */

static int isHeap(const zlTypespec *type)
{
    return type->typeClass->kind == ZL_TYPE_HEAP;
}

static zlPref *prefNew(const char *name, zlTypespec *type, zlValue defaultValue)
{
    /* Zeroed so the catalogue, description and source file start out NULL, which prefFree and
       zlPrefDescription rely on. */
    zlPref *pref = zlMemCalloc(1, sizeof *pref, "zlPrefOption");
    pref->type = zlTypespecRef(type);
    pref->key = lowerCopy(name);
    pref->name = zlStrDup(name);
    /* The counter gives each record a distinct rank, which is the order zlPrefSorted lists it in
       until zlPrefSortByName renumbers it. */
    pref->order = creationCounter++;
    /* A heap-class default is copied so the record owns it; a NULL default or a non-heap value is
       kept as given. */
    pref->defaultValue = isHeap(type) && defaultValue != NULL ? zlTypeCopy(type, defaultValue)
                                                               : defaultValue;
    pref->value = pref->defaultValue;
    pref->flags = ZL_PREF_PLAIN;
    const TsHandlerT *handler = handlerOf(type);
    if (handler != NULL && handler->initialise != NULL)
        handler->initialise(&pref->defaultValue, &pref->value);
    return pref;
}

static void freeValue(const zlTypespec *type, zlValue value)
{
    if (isHeap(type) && value != NULL)
        zlTypeFree(type, value);
}

static void prefFree(void *record)
{
    zlPref *pref = record;
    const TsHandlerT *handler = handlerOf(pref->type);
    if (handler != NULL && handler->cleanUp != NULL)
        handler->cleanUp(&pref->defaultValue, &pref->value);
    freeValue(pref->type, pref->defaultValue);
    if (pref->flags & ZL_PREF_SET)
        freeValue(pref->type, pref->value);
    zlTypespecRelease(pref->type);
    zlStrFree(pref->description);
    zlStrFree(pref->key);
    zlStrFree(pref->name);
    zlStrFree(pref->sourceFile);
    zlMemFree(pref);
}

void zlPrefStore(zlPref *pref, zlValue value, unsigned flags)
{
    /* Takes ownership of value without copying it; the previous value is freed only if it was set,
       because an unset one is the default itself. */
    if (pref->flags & ZL_PREF_SET)
        freeValue(pref->type, pref->value);
    pref->value = value;
    pref->flags |= ZL_PREF_SET | flags;
}

const char *zlPrefDescription(const zlPref *pref)
{
    /* A catalogue message wins over the literal description; with neither, the empty string is
       returned rather than NULL. */
    if (pref->catalogue != NULL)
        return zlMsgExpand(pref->catalogue, pref->message);
    return pref->description != NULL ? pref->description : "";
}

int zlPrefHoldsValue(const zlPref *pref)
{
    return !isHeap(pref->type) || pref->value != NULL;
}

int zlPrefIsHidden(const zlPref *pref)
{
    /* A description starting with two tildes marks the record as hidden from zlPrefVisitAllShown. */
    return strncmp(zlPrefDescription(pref), "~~", 2) == 0;
}

/* ---- databases ---- */

static void freeDatabase(void *record)
{
    zlPrefDB *database = record;
    /* Each record is freed by prefFree; the table's keys are the records' own key strings, so
       nothing else frees them. */
    zlHashDestroy(database->prefs, prefFree);
    zlStrFree(database->key);
    zlStrFree(database->displayName);
    zlMemFree(database);
}

static void destroyRegistry(void *unused)
{
    (void)unused;
    /* Frees every remaining database whatever its reference count, then the type handlers, and
       leaves both pointers NULL so a later open starts afresh. */
    if (registry == NULL)
        return;
    zlHashDestroy(registry, freeDatabase);
    registry = NULL;
    if (typeHandlers != NULL)
        zlHashDestroy(typeHandlers, freeHandler);
    typeHandlers = NULL;
}

zlPrefDB *zlPrefDatabaseNew(const char *name)
{
    zlPrefDB *database = zlMemAlloc(sizeof *database, "zlPrefDB");
    database->key = lowerCopy(name);
    database->displayName = zlStrDup(name);
    database->refs = 0;
    /* Stores the record's own key pointer with no copy, so a record must leave the table before it
       is freed. */
    database->prefs = zlHashCreate(PREF_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashIdentityCopy,
                                   zlHashNoFree);
    return database;
}

void zlPrefDatabaseFree(zlPrefDB *database)
{
    freeDatabase(database);
}

zlPrefDB *zlPrefDBOpen(const char *name)
{
    if (registry == NULL) {
        registry = zlHashCreate(REGISTRY_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                zlHashStrKeyFree);
        zlOnExit(destroyRegistry, NULL);
        zlOnExitSetOrder(ZL_ANY_FN(destroyRegistry), PREF_EXIT_ORDER);
        zlOnExitSetOrder(ZL_ANY_FN(zlPrefDBClose), PREF_EXIT_ORDER);
    }
    zlString key = lowerCopy(name);
    /* The lookup ignores case: opening "Editor" and then "editor" yields the same database with a
       count of 2. */
    zlPrefDB *database = zlHashGet(registry, key);
    if (database == NULL) {
        database = zlPrefDatabaseNew(name);
        zlHashPut(registry, key, database);
    }
    zlStrFree(key);
    ++database->refs;
    return database;
}

void zlPrefDBClose(zlPrefDB *database)
{
    /* NULL is ignored; only the close that drops the count to zero removes and frees the database,
       and the pointer is invalid after that. */
    if (database == NULL || --database->refs > 0)
        return;
    zlHashRemove(registry, database->key);
    freeDatabase(database);
}

const char *zlPrefText(const zlPrefDB *database)
{
    return database->key;
}

const char *zlPrefDBName(const zlPrefDB *database)
{
    return database->displayName;
}

static const char *prefTextValue(zlValue value)
{
    return zlPrefText(value);
}

static const zlObjFunctions prefFunctions = {.toText = prefTextValue};
zlTypespec zlPrefVT = {(char *)"zlPrefVT", &zlObjAClass, &prefFunctions, 1, 0};

/* ---- adding and replacing ---- */

zlPref *zlPrefLookup(const zlPrefDB *database, const char *key)
{
    return zlHashGet(database->prefs, key);
}

/* Puts the record in; with replace, an old one of the key goes. 1 when an
 * old one was replaced. */
static int insert(zlPrefDB *database, zlPref *pref, int replace)
{
    zlPref *old = zlPrefLookup(database, pref->key);
    if (old != NULL && !replace) {
        /* The new record is freed before raising, so a rejected duplicate leaks nothing; the
           message names the existing record's spelling. */
        prefFree(pref);
        zlRaisePre("zlPrefAdd", zlMsgZllib(), MSG_ADDED_TWICE, database->displayName, old->name);
    }
    if (old != NULL) {
        /* The old entry is removed before it is freed because its key string is the one the table
           holds. */
        zlHashRemove(database->prefs, old->key);
        prefFree(old);
    }
    zlHashPut(database->prefs, pref->key, pref);
    return old != NULL;
}

static zlPref *textPref(const char *name, zlTypespec *type, const char *description,
                        zlValue defaultValue)
{
    zlPref *pref = prefNew(name, type, defaultValue);
    /* A NULL description is stored as an empty copy, so text records never hold a NULL
       description. */
    pref->description = zlStrDup(description != NULL ? description : "");
    return pref;
}

static zlPref *msgPref(const char *name, zlTypespec *type, zlMsgFile *catalogue, int message,
                       zlValue defaultValue)
{
    zlPref *pref = prefNew(name, type, defaultValue);
    pref->catalogue = catalogue;
    pref->message = message;
    return pref;
}

int zlPrefAddEntry(zlPrefDB *database, const char *name, zlTypespec *type, const char *description,
                   zlValue defaultValue)
{
    return insert(database, textPref(name, type, description, defaultValue), 0);
}

int zlPrefReplace(zlPrefDB *database, const char *name, zlTypespec *type, const char *description,
                  zlValue defaultValue)
{
    return insert(database, textPref(name, type, description, defaultValue), 1);
}

int zlPrefAddMsgEntry(zlPrefDB *database, const char *name, zlTypespec *type, zlMsgFile *catalogue,
                      int message, zlValue defaultValue)
{
    return insert(database, msgPref(name, type, catalogue, message, defaultValue), 0);
}

int zlPrefReplaceMsg(zlPrefDB *database, const char *name, zlTypespec *type, zlMsgFile *catalogue,
                     int message, zlValue defaultValue)
{
    return insert(database, msgPref(name, type, catalogue, message, defaultValue), 1);
}

void zlPrefAddSourced(zlPrefDB *database, const char *name, zlTypespec *type, const char *file,
                      int line, zlValue defaultValue)
{
    zlPref *pref = prefNew(name, type, defaultValue);
    pref->sourceFile = zlStrDup(file);
    pref->line = line;
    /* Always replaces, so a later source for the same name supersedes the earlier record as a
       whole. */
    insert(database, pref, 1);
}

/* ---- access ---- */

zlPref *zlPrefFind(zlPrefDB *database, const char *name)
{
    /* The lookup ignores case; a missing name raises a precondition error naming database and
       option, such as "Editor.tabsize", so the getters below never receive NULL. */
    zlString key = lowerCopy(name);
    zlPref *pref = zlPrefLookup(database, key);
    zlStrFree(key);
    if (pref == NULL) {
        zlString full = zlSprintfDup("%s.%s", database->displayName, name);
        errorObject *error = zlErrBuild(zlMsgLocRoutine("zlPref"), zlMsgZllib(), MSG_NO_PREFERENCE, full);
        zlStrFree(full);
        zlRaise(ZL_EXC_PRECONDITION, error);
    }
    return pref;
}

zlValue zlPrefValue(zlPrefDB *database, const char *name)
{
    return zlPrefFind(database, name)->value;
}

zlTypespec *zlPrefType(zlPrefDB *database, const char *name)
{
    return zlPrefFind(database, name)->type;
}

zlValue zlPrefDefault(zlPrefDB *database, const char *name)
{
    return zlPrefFind(database, name)->defaultValue;
}

int zlPrefIsSet(zlPrefDB *database, const char *name)
{
    return (zlPrefFind(database, name)->flags & ZL_PREF_SET) != 0;
}

unsigned zlPrefFlags(zlPrefDB *database, const char *name)
{
    return zlPrefFind(database, name)->flags;
}

const char *zlPrefSourceFile(zlPrefDB *database, const char *name)
{
    return zlPrefFind(database, name)->sourceFile;
}

int zlPrefSourceLine(zlPrefDB *database, const char *name)
{
    return zlPrefFind(database, name)->line;
}

void zlPrefSet(zlPrefDB *database, const char *name, zlValue value)
{
    zlPref *pref = zlPrefFind(database, name);
    /* Heap values are copied so the caller keeps its own; the stored copy belongs to the record
       and is marked as set by the program. */
    zlValue copy = isHeap(pref->type) && value != NULL ? zlTypeCopy(pref->type, value) : value;
    zlPrefStore(pref, copy, ZL_PREF_BY_PROGRAM);
}

void zlPrefReset(zlPrefDB *database, const char *name)
{
    zlPref *pref = zlPrefFind(database, name);
    /* Frees a set value and points back at the default; clearing ZL_PREF_SET restores the sharing
       that prefFree depends on, while other source flags stay. */
    if (pref->flags & ZL_PREF_SET)
        freeValue(pref->type, pref->value);
    pref->value = pref->defaultValue;
    pref->flags &= ~(unsigned)(ZL_PREF_SET | ZL_PREF_BY_PROGRAM);
}

void zlPrefSetSource(zlPrefDB *database, const char *name, const char *file, int line)
{
    zlPref *pref = zlPrefFind(database, name);
    zlStrFree(pref->sourceFile);
    pref->sourceFile = zlStrDup(file);
    pref->line = line;
}

void zlPrefSetPlain(zlPrefDB *database, const char *name, int on)
{
    zlPref *pref = zlPrefFind(database, name);
    if (on)
        pref->flags |= ZL_PREF_PLAIN;
    else
        pref->flags &= ~(unsigned)ZL_PREF_PLAIN;
}

int zlPrefSetFileMode(int mode)
{
    /* Any other mode is refused with 0 and leaves the current mode unchanged. */
    if (mode != 1 && mode != 2)
        return 0;
    fileMode = mode;
    return 1;
}

/* ---- visiting ---- */

static int byOrder(const void *a, const void *b)
{
    long x = (*(zlPref *const *)a)->order;
    long y = (*(zlPref *const *)b)->order;
    /* Compares without subtracting, so a large difference between longs cannot overflow an int:
       orders 7 and 3 give 1, and 3 and 7 give -1. */
    return (x > y) - (x < y);
}

static int byKey(const void *a, const void *b)
{
    return strcmp((*(zlPref *const *)a)->key, (*(zlPref *const *)b)->key);
}

/* The preferences in creation order, NULL-terminated (free with
 * zlMemFree). */
zlPref **zlPrefSorted(const zlPrefDB *database)
{
    zlPref **prefs = (zlPref **)zlSymArray(database->prefs, NULL, ZL_NULL_CALLBACK(zlHashKeyCompareFn));
    size_t count = 0;
    while (prefs[count] != NULL)
        ++count;
    qsort(prefs, count, sizeof *prefs, byOrder);
    return prefs;
}

void zlPrefSortByName(zlPrefDB *database)
{
    zlPref **prefs = zlPrefSorted(database);
    size_t count = 0;
    while (prefs[count] != NULL)
        ++count;
    qsort(prefs, count, sizeof *prefs, byKey);
    /* Gives each record its alphabetical rank by key: keys "b" and "a" created as 0 and 1 become 1
       and 0, so later listings follow name order; records added afterwards still come last because
       the shared counter is past these ranks. */
    for (size_t i = 0; i < count; ++i)
        prefs[i]->order = (long)i;
    zlMemFree(prefs);
}

typedef struct VisitJob {
    zlPrefDB *database;
    zlPref **prefs;
    zlPrefVisitFn visit;
    void *arg;
    int skipHidden;
    int completed;
} VisitJob;

static void visitPrefs(void *arg)
{
    VisitJob *job = arg;
    for (zlPref **p = job->prefs; *p != NULL; ++p) {
        zlPref *pref = *p;
        if (job->skipHidden && zlPrefIsHidden(pref))
            continue;
        if (!job->visit(job->arg, job->database, job->database->displayName, pref->name,
                        zlPrefDescription(pref), pref->type, pref->value, pref->defaultValue,
                        (pref->flags & ZL_PREF_SET) != 0)) {
            job->completed = 0;
            return;
        }
    }
}

static int visitDatabase(zlPrefDB *database, zlPrefVisitFn visit, void *arg, int skipHidden)
{
    VisitJob job = {database, zlPrefSorted(database), visit, arg, skipHidden, 1};
    errorObject *caught = NULL;
    /* Runs the loop under protection so the sorted array is freed before any raise from the
       visitor is passed on as a postcondition error. */
    int ran = zlExcProtect(ZL_EXC_ALL, visitPrefs, &job, &caught);
    zlMemFree(job.prefs);
    if (!ran)
        zlRaise(ZL_EXC_POSTCONDITION, caught);
    return job.completed;
}

static int compareKeys(const void *a, const void *b)
{
    return strcmp(a, b);
}

int zlPrefVisit(zlPrefDB *database, zlPrefVisitFn visit, void *arg, int skipHidden)
{
    if (database != NULL)
        return visitDatabase(database, visit, arg, skipHidden);
    /* With no database given, every registered database is visited in the order compareKeys gives
       over the registry, until one visitor call returns 0; with no registry there is nothing to
       stop, so the result is 1. */
    if (registry == NULL)
        return 1;
    zlPrefDB **all = (zlPrefDB **)zlSymArray(registry, NULL, compareKeys);
    int completed = 1;
    for (zlPrefDB **d = all; completed && *d != NULL; ++d)
        completed = visitDatabase(*d, visit, arg, skipHidden);
    zlMemFree(all);
    return completed;
}

int zlPrefVisitAll(zlPrefDB *database, zlPrefVisitFn visit, void *arg)
{
    return zlPrefVisit(database, visit, arg, 0);
}

int zlPrefVisitAllShown(zlPrefDB *database, zlPrefVisitFn visit, void *arg)
{
    return zlPrefVisit(database, visit, arg, 1);
}
