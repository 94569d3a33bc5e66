/* Tagged memory allocation with optional debugging aids.
 *
 * Every allocation names a tag saying what the memory is for. With the
 * environment variable ZL_MEMDBG set (and ZL_PURIFY not set) at the first
 * allocation, blocks are fenced with guard words, recorded per tag, checked
 * at free and reported at exit; ZL_MEMWATCH names a tag to trace. */
#ifndef ZLLIB_ZLMEM_H
#define ZLLIB_ZLMEM_H

#include <stddef.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

#define ZL_MEM_GUARD_0 0x0F5AA5F0u
#define ZL_MEM_GUARD_1 0x6C3B5283u
/* Bytes of guard words in front of the caller's area: two guard pairs, so
 * the area keeps the 16-byte alignment of the runtime's blocks. */
#define ZL_MEM_DEBUG_HEADER 16

void zlMemInit(void);
int zlMemDebugging(void);

void *zlMemAlloc(size_t size, const char *tag);
void *zlMemCalloc(size_t count, size_t size, const char *tag);
void *zlMemRealloc(void *pointer, size_t size, const char *tag);
void zlMemFree(void *pointer);
void *zlMemAllocSized(size_t size, const char *tag);
void zlMemFreeSized(void *pointer, size_t size);

/* Small-block free lists: kept switched off, so they pass every request on. */
typedef struct zlFreelist {
    void *head;
    size_t elementSize;
    char *name;
} zlFreelist;
zlFreelist *zlFreelistNew(size_t elementSize, const char *name);
void *zlFreelistAlloc(zlFreelist *list);
void zlFreelistFree(zlFreelist *list, void *element);
void zlFreelistDestroy(zlFreelist *list);
void zlMemFlDisable(void);
void zlMemFlShutdown(void);
/* Pushes a record whose first word is its link onto an intrusive list. */
void zlListPush(void *record, int unused, void **head);

/* Reports (debugging mode only). A printer of NULL or zlNullCallback prints
 * to standard output. */
typedef void (*zlLinePrinter)(const char *line);
void zlMemPrintLine(const char *line);
void zlMemReport(zlLinePrinter printer);
void zlMemReportStdout(void);
void zlMemReportWatched(zlLinePrinter printer);
void zlMemReportStrings(void);
void zlMemGuardCheck(void);
typedef void (*zlMemVisitor)(void *arg, void *pointer);
int zlMemVisitTag(const char *tag, zlMemVisitor visitor, void *arg);

ZL_END_DECLS

#endif
