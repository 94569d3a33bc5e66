/* Lists threaded through the caller's own records: a singly linked record
 * keeps its next link in its first word, a doubly linked one next in its
 * first word and previous in its second. A list is named by its head record
 * (NULL when empty); operations that can change the head return it. */
#ifndef ZLLIB_ZLLIST_H
#define ZLLIB_ZLLIST_H

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

typedef int (*zlListCompareFn)(const void *a, const void *b);

/* Singly linked. */
void *zlListInsert(void *record, void *position, void *head);
void *zlListUnlink(void *record, void *head, void *predecessor);
void *zlListRemove(void *record, void *head);
void *zlListPredecessor(const void *record, void *head);
void *zlListLast(void *head);
int zlListLength(const void *head);
/* The next link is read before each call, so the function may free. */
void *zlListForEach(void *head, void (*function)(void *record));
void *zlListFreeAll(void *head);
/* Merge sort; of two equal records the later one comes first. */
void *zlListSort(void *head, zlListCompareFn compare);

/* Doubly linked. */
void *zlList2Insert(void *record, void *position, void *head);
void *zlList2Unlink(void *record, void *head);
void *zlList2Sort(void *head, zlListCompareFn compare);

ZL_END_DECLS

#endif
