/* Merge sort of a NULL-terminated chain of records linked through a pointer
 * at a fixed offset; shared by the intrusive lists and the cursor list. */
#ifndef ZLLIB_ZLCHAIN_H
#define ZLLIB_ZLCHAIN_H

#include <stddef.h>

typedef int (*zlChainCompareFn)(const void *a, const void *b, void *context);

void *zlChainLink(const void *record, size_t offset);
void zlChainSetLink(void *record, size_t offset, void *link);

/* The chain is cut after its first ceil(n/2) records, both halves are
 * sorted and merged; the second half's record wins unless the first one
 * compares below it. Returns the new head. */
void *zlChainSort(void *head, size_t offset, zlChainCompareFn compare, void *context);

#endif
