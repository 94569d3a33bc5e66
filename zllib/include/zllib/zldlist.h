/* Doubly linked lists of opaque values (one pointer-sized word each) with
 * two sentinel cells and a cursor that remembers a position and the
 * direction of the last step. Released cells and headers are kept in
 * process-wide stores for reuse until zlDlistPurge; the values are never
 * the list's. */
#ifndef ZLLIB_ZLDLIST_H
#define ZLLIB_ZLDLIST_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

typedef struct zlDlistCell {
    void *value;
    struct zlDlistCell *next;
    struct zlDlistCell *prev;
} zlDlistCell;

/* Flag bit: the last cursor step went forward. */
#define ZL_DLIST_FORWARD 0x1u

typedef struct zlDlistList {
    zlDlistCell head; /* head.next is the first cell, or &tail */
    zlDlistCell tail; /* tail.prev is the last cell, or &head */
    /* NULL, a cell, &head (before the first value) or &tail (after the last) */
    zlDlistCell *cursor;
    int32_t count;
    uint32_t flags;
} zlDlistList;

typedef int (*zlDlistVisitFn)(void *value, void *a);
typedef int (*zlDlistVisit2Fn)(void *value, void *a, void *b);
typedef int (*zlDlistVisit3Fn)(void *value, void *a, void *b, void *c);
typedef int (*zlDlistPredicateFn)(void *key, void *value);
typedef void *(*zlDlistMapFn)(void *value);
typedef int (*zlDlistCompareFn)(const void *a, const void *b);

zlDlistList *zlDlistCreate(void);
void zlDlistFree(zlDlistList *list);
void zlDlistFreeWith(zlDlistList *list, zlDlistVisitFn release, void *arg);
void zlDlistClear(zlDlistList *list);
/* Gives the released list cells and headers back to the allocator. */
void zlDlistPurge(void);

/* Insertion: the cursor becomes the new cell. Before and After insert next
 * to the cursor, and nothing on an empty list; a cursor before the first
 * value (or none yet) puts the value first, one after the last puts it
 * last. */
zlDlistCell *zlDlistInsertFirst(zlDlistList *list, void *value);
zlDlistCell *zlDlistInsertLast(zlDlistList *list, void *value);
void zlDlistInsertBefore(zlDlistList *list, void *value);
void zlDlistInsertAfter(zlDlistList *list, void *value);

/* Removal: a cursor on the removed cell steps back against its direction,
 * so the next step in the same direction gives the value behind it. */
void *zlDlistRemoveFirst(zlDlistList *list);
void *zlDlistRemoveLast(zlDlistList *list);
int zlDlistRemoveValue(zlDlistList *list, void *value);
void zlDlistRemoveCurrent(zlDlistList *list);

/* Cursor. Steps from no cursor yet start before the first (last) value. */
void *zlDlistFirst(zlDlistList *list);
void *zlDlistLast(zlDlistList *list);
void *zlDlistNext(zlDlistList *list);
void *zlDlistPrev(zlDlistList *list);
zlDlistCell *zlDlistNextCell(zlDlistList *list);
zlDlistCell *zlDlistPrevCell(zlDlistList *list);
void *zlDlistCurrent(const zlDlistList *list);
zlDlistCell *zlDlistCurrentCell(const zlDlistList *list);
void zlDlistSetCurrent(zlDlistList *list, zlDlistCell *cell);
int zlDlistAtFirst(const zlDlistList *list);
int zlDlistAtLast(const zlDlistList *list);
int zlDlistFind(zlDlistList *list, void *value);
int zlDlistFindWith(zlDlistList *list, void *key, zlDlistPredicateFn predicate);
zlDlistCell *zlDlistMoveCurrentToFront(zlDlistList *list);

int zlDlistCount(const zlDlistList *list);
int zlDlistIsEmpty(const zlDlistList *list);

/* Visits leave the cursor alone; a result of 0 stops them and is returned.
 * A callback may remove the value it is visiting. */
int zlDlistForEach(zlDlistList *list, zlDlistVisitFn visit, void *a);
int zlDlistForEachReverse(zlDlistList *list, zlDlistVisitFn visit, void *a);
int zlDlistForEach2(zlDlistList *list, zlDlistVisit2Fn visit, void *a, void *b);
int zlDlistForEach3(zlDlistList *list, zlDlistVisit3Fn visit, void *a, void *b, void *c);

/* Moves between lists: no allocation, the moved cell is returned (NULL for
 * an empty source). A source cursor on the moved cell steps off it as a
 * removal would. */
zlDlistCell *zlDlistMoveFirstToFront(zlDlistList *from, zlDlistList *to);
zlDlistCell *zlDlistMoveFirstToBack(zlDlistList *from, zlDlistList *to);
zlDlistCell *zlDlistMoveLastToFront(zlDlistList *from, zlDlistList *to);
zlDlistCell *zlDlistMoveLastToBack(zlDlistList *from, zlDlistList *to);
void zlDlistConcat(zlDlistList *to, zlDlistList *from);

/* The values and a NULL word; a NULL array is allocated (free with
 * zlMemFree). */
void **zlDlistArray(const zlDlistList *list, void **array);
zlDlistList *zlDlistFromArray(void *const *array, zlDlistList *list);
/* Maps the values up to the end or up to a 0 value after the first. */
zlDlistList *zlDlistMap(zlDlistList *list, zlDlistMapFn map);
/* Merge sort by relinking; of two equal values the later one comes first. */
void zlDlistSort(zlDlistList *list, zlDlistCompareFn compare);

ZL_END_DECLS

#endif
