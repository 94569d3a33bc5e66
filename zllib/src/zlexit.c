/* Allocation wrappers, purge routines, exit handlers and the exit sequence. */
#include "zllib/zlexit.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "zllib/zldlist.h"
#include "zllib/zlerrdlv.h"
#include "zllib/zlexc.h"
#include "zllib/zlhash.h"
#include "zllib/zlmem.h"
#include "zllib/zlstring.h"

/* PURGE_ATTEMPTS limits purging to attempts 0 and 1; from the third failure on, zlOutOfMemory
   takes the fatal path. */
enum { PURGE_ATTEMPTS = 2, LATE_EXIT_ORDER = 90 };

typedef struct PurgeRecord {
    struct PurgeRecord *next;
    zlPurgeFn routine;
} PurgeRecord;

enum { ORDER_SLOTS = 29 };

/* Key of the run-order table: the handler function. */
typedef struct OrderKey {
    zlAnyFn function;
} OrderKey;

static PurgeRecord *purgeList;
static int purging;
/* Handler function to run order; made by the first zlOnExitSetOrder. */
static zlHashTable *exitOrders;

void *zlSysMalloc(size_t size)
{
    /* A zero size is raised to 1, so a request for nothing still gets its own block rather than
       whatever malloc(0) returns. */
    if (size == 0)
        size = 1;
    void *block;
    /* The loop ends only once malloc returns a block; each failure passes its attempt count to
       zlOutOfMemory, which purges on the first two. */
    for (int attempt = 0; (block = malloc(size)) == NULL; ++attempt)
        zlOutOfMemory(attempt);
    return block;
}

void *zlSysRealloc(void *pointer, size_t size)
{
    if (pointer == NULL)
        return zlSysMalloc(size);
    if (size == 0)
        size = 1;
    void *block;
    for (int attempt = 0; (block = realloc(pointer, size)) == NULL; ++attempt)
        zlOutOfMemory(attempt);
    return block;
}

void *zlSysCalloc(size_t count, size_t size)
{
    if (count == 0)
        count = 1;
    if (size == 0)
        size = 1;
    void *block;
    for (int attempt = 0; (block = calloc(count, size)) == NULL; ++attempt)
        zlOutOfMemory(attempt);
    return block;
}

void zlSysFree(void *pointer)
{
    if (pointer != NULL)
        free(pointer);
}

static void runPurgeRoutines(void)
{
    for (PurgeRecord *record = purgeList; record != NULL; record = record->next)
        record->routine();
}

int zlOutOfMemory(int attempt)
{
    /* purging stops a purge routine whose own allocation fails from re-entering the purge list;
       that failure goes straight to the fatal path. */
    if (attempt < PURGE_ATTEMPTS && !purging) {
        purging = 1;
        runPurgeRoutines();
        purging = 0;
        return 1;
    }
    zlMemReportStdout();
    zlFatalHookOnce();
    fputs("Out of memory.\n", stderr);
    zlFatal();
}

void zlPurgeAdd(zlPurgeFn routine)
{
    PurgeRecord *record = zlMemAlloc(sizeof *record, "Purge Routine");
    if (purgeList == NULL)
        zlOnExitNoArg(zlPurgeRunFree);
    record->routine = routine;
    /* Records go on the head of the list, so routines run newest first. */
    record->next = purgeList;
    purgeList = record;
}

void zlPurgeRunAll(void)
{
    runPurgeRoutines();
}

void zlPurgeRunFree(void)
{
    while (purgeList != NULL) {
        PurgeRecord *record = purgeList;
        /* Each record is unlinked before its routine runs, so the list only shrinks, and it ends
           empty. */
        purgeList = record->next;
        record->routine();
        zlMemFree(record);
    }
}

/* The exit-handler registry is switched off for good: registering and
 * removing record nothing, and no handler ever runs. */
int zlOnExit(zlExitFn function, void *arg)
{
    (void)function;
    (void)arg;
    return 0;
}

int zlOnExitNoArg(void (*function)(void))
{
    (void)function;
    return 0;
}

int zlOnExitRemove(zlExitFn function, void *arg)
{
    (void)function;
    (void)arg;
    return 0;
}

int zlOnExitRemoveFn(zlAnyFn function)
{
    (void)function;
    return 0;
}

static uint32_t hashOrderKey(const void *key)
{
    /* The handler's address itself is the hash. */
    return (uint32_t)(uintptr_t)((const OrderKey *)key)->function;
}

static int sameOrderKey(const void *stored, const void *key)
{
    return ((const OrderKey *)stored)->function == ((const OrderKey *)key)->function;
}

static void *copyOrderKey(const void *key)
{
    /* The table keeps its own copy of each key, and frees it with the zlMemFree given when the
       table is made. */
    OrderKey *copy = zlMemAlloc(sizeof *copy, "zlOnExitSetOrder");
    *copy = *(const OrderKey *)key;
    return copy;
}

void zlOnExitSetOrder(zlAnyFn function, int priority)
{
    if (exitOrders == NULL)
        exitOrders = zlHashCreate(ORDER_SLOTS, hashOrderKey, sameOrderKey, copyOrderKey, zlMemFree);
    OrderKey key = {function};
    zlHashPut(exitOrders, &key, (void *)(intptr_t)priority);
}

int zlOnExitOrder(zlAnyFn function)
{
    if (exitOrders == NULL)
        return 0;
    OrderKey key = {function};
    /* A function with no order set reads as 0, as does any function when no table has been made. */
    return (int)(intptr_t)zlHashGet(exitOrders, &key);
}

void zlExitRun(void)
{
    /* Setting an order first makes the table exist, so the destroy below always has a table. */
    zlOnExitSetOrder(ZL_ANY_FN(zlMemFree), LATE_EXIT_ORDER);
    /* Values are priorities held in pointers, so only the keys are freed. */
    zlHashDestroy(exitOrders, zlHashNoFree);
    exitOrders = NULL;
}

void zlExit(int code)
{
    /* The memory reports and the guard check come after the pool and the lists are released, so
       they see only what is still held. */
    zlExitRun();
    zlStrPoolShutdown();
    zlDlistPurge();
    zlMemReport(ZL_NULL_CALLBACK(zlLinePrinter));
    zlMemReportStrings();
    zlMemGuardCheck();
    zlSysExit(code);
}

void zlExitZero(void)
{
    zlExit(0);
}
