/* Cursor lists. Cells and headers are recycled through two process-wide
 * stores, themselves lists: the cell store holds free cells, the header
 * store holds free headers as its values. */
#include "zllib/zldlist.h"

#include <stddef.h>

#include "zlchain.h"
#include "zllib/zlexit.h"
#include "zllib/zlmem.h"

/* Free cells are kept as the cells of this list; it is created on first release, or a list passed
   to zlDlistFree becomes it whole. */
static zlDlistList *cellStore;
/* Each cell of this list holds a spare, empty list header as its value. */
static zlDlistList *headerStore;
/* Makes sure zlDlistPurge is added to the purge routines only once, whichever store is made first. */
static int purgeRegistered;

/* Only real value cells count; the head and tail sentinels live inside the header, and a NULL
   cursor means no position yet. */
static int isCell(const zlDlistList *list, const zlDlistCell *cell)
{
    return cell != NULL && cell != &list->head && cell != &list->tail;
}

static int goingForward(const zlDlistList *list)
{
    return (list->flags & ZL_DLIST_FORWARD) != 0;
}

/* The sentinels point at each other, so insertion and removal never need a special case for the
   ends; a NULL cursor is read by NextCell as before the first cell and by PrevCell as after the
   last. */
static void makeEmpty(zlDlistList *list)
{
    list->head.next = &list->tail;
    list->tail.prev = &list->head;
    list->count = 0;
    list->cursor = NULL;
}

/* after must be the head or a cell of this list, never the tail, because after->next->prev is
   written. */
static void linkAfter(zlDlistList *list, zlDlistCell *cell, zlDlistCell *after)
{
    cell->prev = after;
    cell->next = after->next;
    after->next->prev = cell;
    after->next = cell;
    ++list->count;
}

/* Takes the cell out of its list; a cursor on it steps back against the
 * direction of the last step. */
static void unlinkCell(zlDlistList *list, zlDlistCell *cell)
{
    cell->prev->next = cell->next;
    cell->next->prev = cell->prev;
    --list->count;
    if (list->cursor == cell)
        list->cursor = goingForward(list) ? cell->prev : cell->next;
}

/* Moves all cells of one list behind a cell of another in one splice. */
static void spliceAll(zlDlistList *from, zlDlistList *to, zlDlistCell *after)
{
    /* The splice costs the same whatever the count, and from is always left empty even when it had
       no cells. */
    if (from->count > 0) {
        zlDlistCell *first = from->head.next;
        zlDlistCell *last = from->tail.prev;
        last->next = after->next;
        after->next->prev = last;
        after->next = first;
        first->prev = after;
        to->count += from->count;
    }
    makeEmpty(from);
}

static void registerPurge(void)
{
    if (!purgeRegistered) {
        purgeRegistered = 1;
        zlPurgeAdd(zlDlistPurge);
    }
}

/* Creating the store goes through zlDlistCreate, so it may itself take a recycled header from the
   header store. */
static zlDlistList *theCellStore(void)
{
    if (cellStore == NULL) {
        cellStore = zlDlistCreate();
        registerPurge();
    }
    return cellStore;
}

static void releaseCell(zlDlistCell *cell)
{
    /* The value is cleared so a free cell holds no pointer into caller data; cells are pushed at
       the front, so takeCell reuses the most recently released cell first. */
    cell->value = NULL;
    zlDlistList *store = theCellStore();
    linkAfter(store, cell, &store->head);
}

/* A cell from the store, or a new one; allocating may run the purges. */
static zlDlistCell *takeCell(void *value)
{
    zlDlistCell *cell;
    /* Taking a cell never creates the store; the store only comes into being when a cell is
       released. */
    if (cellStore != NULL && cellStore->count > 0) {
        cell = cellStore->head.next;
        unlinkCell(cellStore, cell);
    } else {
        cell = zlMemAllocSized(sizeof *cell, "zlDlistCell");
    }
    cell->value = value;
    return cell;
}

static void *removeCell(zlDlistList *list, zlDlistCell *cell)
{
    /* The value is read before recycling because releaseCell clears it. */
    void *value = cell->value;
    unlinkCell(list, cell);
    releaseCell(cell);
    return value;
}

zlDlistList *zlDlistCreate(void)
{
    /* The first header-store cell holds a header; removeCell returns that header and sends the
       cell to the cell store. */
    if (headerStore != NULL && headerStore->count > 0) {
        /* Recycled headers are empty and keep their direction mark. */
        return removeCell(headerStore, headerStore->head.next);
    }
    zlDlistList *list = zlMemAllocSized(sizeof *list, "zlDlistList");
    list->head.value = NULL;
    list->head.prev = NULL;
    list->tail.value = NULL;
    list->tail.next = NULL;
    /* New lists start with the forward direction mark, which decides where unlinkCell moves a
       cursor. */
    list->flags = ZL_DLIST_FORWARD;
    makeEmpty(list);
    return list;
}

static void keepHeader(zlDlistList *list)
{
    /* takeCell is only called when a store exists; its allocation may run zlDlistPurge, which is
       why headerStore is checked again below. */
    zlDlistCell *cell = headerStore != NULL ? takeCell(list) : NULL;
    if (headerStore == NULL) {
        /* No store yet, or a shortage of memory purged it while the cell
         * was allocated. */
        headerStore = list;
        /* The cell taken for the header is no longer needed, so it goes back to the cell store,
           which may be created again here. */
        if (cell != NULL)
            releaseCell(cell);
        return;
    }
    linkAfter(headerStore, cell, &headerStore->head);
}

/* The first list freed while no cell store exists becomes the cell store itself, header and cells
   together, instead of being split up. */
void zlDlistFree(zlDlistList *list)
{
    if (cellStore == NULL) {
        list->cursor = NULL;
        cellStore = list;
        registerPurge();
        return;
    }
    /* Otherwise the cells go to the front of the store in one splice, and the header, now emptied
       by spliceAll, is kept for zlDlistCreate to reuse with its flags intact. */
    spliceAll(list, cellStore, &cellStore->head);
    keepHeader(list);
}

/* Values are not freed; the cells go to the store, and the list stays usable with a count of 0 and
   no cursor. */
void zlDlistClear(zlDlistList *list)
{
    zlDlistList *store = theCellStore();
    spliceAll(list, store, &store->head);
}

/* Each cell is freed and then the header itself; with freeValue NULL the values are left alone. */
static void freeCells(zlDlistList *list, void (*freeValue)(void *value))
{
    for (zlDlistCell *cell = list->head.next, *next; cell != &list->tail; cell = next) {
        next = cell->next;
        if (freeValue != NULL)
            freeValue(cell->value);
        zlMemFreeSized(cell, sizeof *cell);
    }
    zlMemFreeSized(list, sizeof *list);
}

/* Headers in the header store were emptied when kept, so only the struct itself needs freeing. */
static void freeHeader(void *header)
{
    zlMemFreeSized(header, sizeof(zlDlistList));
}

void zlDlistPurge(void)
{
    /* Each global is cleared before its list is freed, so keepHeader and takeCell running
       afterwards see no store and rebuild one. */
    if (cellStore != NULL) {
        zlDlistList *store = cellStore;
        cellStore = NULL;
        freeCells(store, NULL);
    }
    if (headerStore != NULL) {
        zlDlistList *store = headerStore;
        headerStore = NULL;
        freeCells(store, freeHeader);
    }
}

/* The new cell becomes the cursor, so a following zlDlistNext continues after it. */
static zlDlistCell *insertAfter(zlDlistList *list, void *value, zlDlistCell *after)
{
    zlDlistCell *cell = takeCell(value);
    linkAfter(list, cell, after);
    list->cursor = cell;
    return cell;
}

zlDlistCell *zlDlistInsertFirst(zlDlistList *list, void *value)
{
    return insertAfter(list, value, &list->head);
}

zlDlistCell *zlDlistInsertLast(zlDlistList *list, void *value)
{
    /* On an empty list tail.prev is the head, so this also works for the first value. */
    return insertAfter(list, value, list->tail.prev);
}

/* The cell a value inserted next to the cursor follows: a cursor before
 * the first value (or none yet) puts it first, one after the last puts it
 * last. */
static zlDlistCell *anchorAtCursor(zlDlistList *list, int before)
{
    zlDlistCell *cursor = list->cursor;
    if (cursor == NULL || cursor == &list->head)
        return &list->head;
    if (cursor == &list->tail)
        return list->tail.prev;
    /* Example: in A B with the cursor on B, "before" anchors on A and the value goes between A and
       B; "after" anchors on B and the value goes last. */
    return before ? cursor->prev : cursor;
}

/* On an empty list nothing is inserted; use zlDlistInsertFirst or zlDlistInsertLast there. */
void zlDlistInsertBefore(zlDlistList *list, void *value)
{
    if (list->count > 0)
        insertAfter(list, value, anchorAtCursor(list, 1));
}

void zlDlistInsertAfter(zlDlistList *list, void *value)
{
    if (list->count > 0)
        insertAfter(list, value, anchorAtCursor(list, 0));
}

/* Returns NULL on an empty list, which cannot be told apart from a stored NULL value. */
void *zlDlistRemoveFirst(zlDlistList *list)
{
    return list->count > 0 ? removeCell(list, list->head.next) : NULL;
}

void *zlDlistRemoveLast(zlDlistList *list)
{
    return list->count > 0 ? removeCell(list, list->tail.prev) : NULL;
}

/* Values are compared as pointers only, never by what they point to. */
static int sameWord(void *key, void *value)
{
    return key == value;
}

static zlDlistCell *findCell(const zlDlistList *list, void *key, zlDlistPredicateFn predicate)
{
    for (zlDlistCell *cell = list->head.next; cell != &list->tail; cell = cell->next)
        if (predicate(key, cell->value))
            return cell;
    return NULL;
}

/* Only the first cell holding this exact pointer is removed; a cursor on it moves as unlinkCell
   describes. */
int zlDlistRemoveValue(zlDlistList *list, void *value)
{
    zlDlistCell *cell = findCell(list, value, sameWord);
    if (cell == NULL)
        return 0;
    removeCell(list, cell);
    return 1;
}

/* Does nothing when the cursor is NULL or on a sentinel, for example after a removal walked it off
   an end. */
void zlDlistRemoveCurrent(zlDlistList *list)
{
    if (list->count > 0 && isCell(list, list->cursor))
        removeCell(list, list->cursor);
}

static void *valueOf(const zlDlistCell *cell)
{
    return cell != NULL ? cell->value : NULL;
}

void *zlDlistFirst(zlDlistList *list)
{
    if (list->count == 0)
        return NULL;
    list->cursor = list->head.next;
    return list->cursor->value;
}

void *zlDlistLast(zlDlistList *list)
{
    if (list->count == 0)
        return NULL;
    list->cursor = list->tail.prev;
    return list->cursor->value;
}

/* The direction mark is set even when NULL is returned; at the last cell the cursor stays there,
   so a following zlDlistPrevCell steps back to the cell before it. */
zlDlistCell *zlDlistNextCell(zlDlistList *list)
{
    if (list->count == 0)
        return NULL;
    list->flags |= ZL_DLIST_FORWARD;
    zlDlistCell *from = list->cursor != NULL ? list->cursor : &list->head;
    /* The cursor can be on the tail after a backward removal of the last cell, since unlinkCell
       moves it to cell->next. */
    if (from == &list->tail || from->next == &list->tail)
        return NULL;
    list->cursor = from->next;
    return list->cursor;
}

zlDlistCell *zlDlistPrevCell(zlDlistList *list)
{
    if (list->count == 0)
        return NULL;
    list->flags &= ~ZL_DLIST_FORWARD;
    zlDlistCell *from = list->cursor != NULL ? list->cursor : &list->tail;
    if (from == &list->head || from->prev == &list->head)
        return NULL;
    list->cursor = from->prev;
    return list->cursor;
}

/* NULL means either the end of the list or a stored NULL value. */
void *zlDlistNext(zlDlistList *list)
{
    return valueOf(zlDlistNextCell(list));
}

void *zlDlistPrev(zlDlistList *list)
{
    return valueOf(zlDlistPrevCell(list));
}

zlDlistCell *zlDlistCurrentCell(const zlDlistList *list)
{
    return isCell(list, list->cursor) ? list->cursor : NULL;
}

void *zlDlistCurrent(const zlDlistList *list)
{
    return valueOf(zlDlistCurrentCell(list));
}

/* The cell is not checked; it must be a cell or sentinel of this list, or NULL. */
void zlDlistSetCurrent(zlDlistList *list, zlDlistCell *cell)
{
    list->cursor = cell;
}

int zlDlistAtFirst(const zlDlistList *list)
{
    return list->count > 0 && isCell(list, list->cursor) && list->cursor->prev == &list->head;
}

int zlDlistAtLast(const zlDlistList *list)
{
    return list->count > 0 && isCell(list, list->cursor) && list->cursor->next == &list->tail;
}

/* The predicate gets the key first and the value second; when nothing matches, the cursor is left
   where it was. */
int zlDlistFindWith(zlDlistList *list, void *key, zlDlistPredicateFn predicate)
{
    zlDlistCell *cell = findCell(list, key, predicate);
    if (cell == NULL)
        return 0;
    list->cursor = cell;
    return 1;
}

int zlDlistFind(zlDlistList *list, void *value)
{
    return zlDlistFindWith(list, value, sameWord);
}

zlDlistCell *zlDlistMoveCurrentToFront(zlDlistList *list)
{
    zlDlistCell *cell = zlDlistCurrentCell(list);
    if (cell != NULL) {
        unlinkCell(list, cell);
        linkAfter(list, cell, &list->head);
        /* unlinkCell may have moved the cursor away from the cell, so it is set back onto the
           moved cell. */
        list->cursor = cell;
    }
    return cell;
}

int zlDlistCount(const zlDlistList *list)
{
    return list->count;
}

int zlDlistIsEmpty(const zlDlistList *list)
{
    return list->count == 0;
}

/* One struct carries a callback of any arity with its arguments, so one walk serves all the
   ForEach variants; the union member read must match the visitor paired with it. */
typedef struct Visit {
    union {
        zlDlistVisitFn one;
        zlDlistVisit2Fn two;
        zlDlistVisit3Fn three;
    } fn;
    void *a;
    void *b;
    void *c;
} Visit;

typedef int (*ValueVisitor)(void *value, const Visit *visit);

/* The neighbour is read before each call, so that the callback may remove
 * the value it visits. */
static int walk(zlDlistList *list, int reverse, ValueVisitor visitor, const Visit *visit)
{
    zlDlistCell *end = reverse ? &list->head : &list->tail;
    zlDlistCell *cell = reverse ? list->tail.prev : list->head.next;
    while (cell != end) {
        zlDlistCell *following = reverse ? cell->prev : cell->next;
        /* A zero from the callback stops the walk and makes it return 0; 1 means every value was
           visited. */
        if (visitor(cell->value, visit) == 0)
            return 0;
        cell = following;
    }
    return 1;
}

static int visitOne(void *value, const Visit *visit)
{
    return visit->fn.one(value, visit->a);
}

static int visitTwo(void *value, const Visit *visit)
{
    return visit->fn.two(value, visit->a, visit->b);
}

static int visitThree(void *value, const Visit *visit)
{
    return visit->fn.three(value, visit->a, visit->b, visit->c);
}

/* The callback's result is ignored, so zlDlistFreeWith reaches every value before the list is
   freed. */
static int visitOneToEnd(void *value, const Visit *visit)
{
    visit->fn.one(value, visit->a);
    return 1;
}

int zlDlistForEach(zlDlistList *list, zlDlistVisitFn visit, void *a)
{
    Visit state = {.fn.one = visit, .a = a};
    return walk(list, 0, visitOne, &state);
}

int zlDlistForEachReverse(zlDlistList *list, zlDlistVisitFn visit, void *a)
{
    Visit state = {.fn.one = visit, .a = a};
    return walk(list, 1, visitOne, &state);
}

int zlDlistForEach2(zlDlistList *list, zlDlistVisit2Fn visit, void *a, void *b)
{
    Visit state = {.fn.two = visit, .a = a, .b = b};
    return walk(list, 0, visitTwo, &state);
}

int zlDlistForEach3(zlDlistList *list, zlDlistVisit3Fn visit, void *a, void *b, void *c)
{
    Visit state = {.fn.three = visit, .a = a, .b = b, .c = c};
    return walk(list, 0, visitThree, &state);
}

void zlDlistFreeWith(zlDlistList *list, zlDlistVisitFn release, void *arg)
{
    Visit state = {.fn.one = release, .a = arg};
    walk(list, 0, visitOneToEnd, &state);
    zlDlistFree(list);
}

/* The cell itself changes lists, not a copy; the source cursor is adjusted by unlinkCell and the
   target cursor is left untouched. */
static zlDlistCell *moveCell(zlDlistList *from, zlDlistCell *cell, zlDlistList *to, int toBack)
{
    unlinkCell(from, cell);
    linkAfter(to, cell, toBack ? to->tail.prev : &to->head);
    return cell;
}

zlDlistCell *zlDlistMoveFirstToFront(zlDlistList *from, zlDlistList *to)
{
    return from->count > 0 ? moveCell(from, from->head.next, to, 0) : NULL;
}

zlDlistCell *zlDlistMoveFirstToBack(zlDlistList *from, zlDlistList *to)
{
    return from->count > 0 ? moveCell(from, from->head.next, to, 1) : NULL;
}

zlDlistCell *zlDlistMoveLastToFront(zlDlistList *from, zlDlistList *to)
{
    return from->count > 0 ? moveCell(from, from->tail.prev, to, 0) : NULL;
}

zlDlistCell *zlDlistMoveLastToBack(zlDlistList *from, zlDlistList *to)
{
    return from->count > 0 ? moveCell(from, from->tail.prev, to, 1) : NULL;
}

/* Appends all of from after to's last cell; from is left empty but not freed. */
void zlDlistConcat(zlDlistList *to, zlDlistList *from)
{
    if (from->count > 0)
        spliceAll(from, to, to->tail.prev);
}

/* A caller-supplied array must have room for count + 1 pointers, for example 4 for 3 values; an
   allocated one belongs to the caller. The array always ends with NULL. */
void **zlDlistArray(const zlDlistList *list, void **array)
{
    if (array == NULL)
        array = zlMemAlloc(((size_t)list->count + 1) * sizeof *array, "zlDlistArray");
    size_t n = 0;
    for (const zlDlistCell *cell = list->head.next; cell != &list->tail; cell = cell->next)
        array[n++] = cell->value;
    array[n] = NULL;
    return array;
}

/* Stops at the first NULL, so NULL values cannot be carried; values are appended after any already
   in the given list. */
zlDlistList *zlDlistFromArray(void *const *array, zlDlistList *list)
{
    if (list == NULL)
        list = zlDlistCreate();
    for (; *array != NULL; ++array)
        zlDlistInsertLast(list, *array);
    return list;
}

/* Walks the source with its own cursor, so the source is left with its cursor on its last visited
   cell and its direction set forward. */
zlDlistList *zlDlistMap(zlDlistList *list, zlDlistMapFn map)
{
    zlDlistList *mapped = zlDlistCreate();
    if (list->count == 0)
        return mapped;
    zlDlistInsertLast(mapped, map(zlDlistFirst(list)));
    for (void *value; (value = zlDlistNext(list)) != NULL;)
        zlDlistInsertLast(mapped, map(value));
    return mapped;
}

/* zlChainSort passes cells; context points at the caller's comparison function, which gets the
   cells' values. */
static int compareValues(const void *a, const void *b, void *context)
{
    const zlDlistCell *left = a;
    const zlDlistCell *right = b;
    return (*(zlDlistCompareFn *)context)(left->value, right->value);
}

void zlDlistSort(zlDlistList *list, zlDlistCompareFn compare)
{
    if (list->count == 0)
        return;
    /* The last cell is made to end with NULL so zlChainSort sees a singly linked chain through the
       next field; the prev links and both sentinels are rebuilt in one pass after it, and the
       cursor stays on the same cell. */
    list->tail.prev->next = NULL;
    zlDlistCell *cell = zlChainSort(list->head.next, offsetof(zlDlistCell, next), compareValues, &compare);
    zlDlistCell *previous = &list->head;
    for (; cell != NULL; previous = cell, cell = cell->next) {
        cell->prev = previous;
        previous->next = cell;
    }
    previous->next = &list->tail;
    list->tail.prev = previous;
}
