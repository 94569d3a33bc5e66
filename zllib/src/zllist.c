/* Intrusive singly and doubly linked lists over the caller's records. */
#include "zllib/zllist.h"

#include <string.h>

#include "zlchain.h"
#include "zllib/zlmem.h"

/* Byte offsets of the links: every record must begin with its next pointer, and a doubly linked
   record must follow it directly with its previous pointer. */
enum { NEXT = 0, PREVIOUS = sizeof(void *) };

/* Links are read and written bytewise: the records are the caller's own
 * types, whose first words are pointers of any kind. */
void *zlChainLink(const void *record, size_t offset)
{
    void *link;
    memcpy(&link, (const char *)record + offset, sizeof link);
    return link;
}

void zlChainSetLink(void *record, size_t offset, void *link)
{
    /* Mirrors zlChainLink, so a record's link field needs no particular alignment or pointer type. */
    memcpy((char *)record + offset, &link, sizeof link);
}

static void *nextOf(const void *record)
{
    return zlChainLink(record, NEXT);
}

static void setNext(void *record, void *next)
{
    zlChainSetLink(record, NEXT, next);
}

static void setPrevious(void *record, void *previous)
{
    zlChainSetLink(record, PREVIOUS, previous);
}

/* Merges two sorted chains linked at offset. taken points at whichever chain head is smaller, so
   one statement both takes that record and advances that chain. Equal records are taken from
   second first. */
static void *merge(void *first, void *second, size_t offset, zlChainCompareFn compare, void *context)
{
    void *head = NULL;
    void *last = NULL;
    while (first != NULL && second != NULL) {
        void **taken = compare(first, second, context) < 0 ? &first : &second;
        void *record = *taken;
        *taken = zlChainLink(record, offset);
        if (last == NULL)
            head = record;
        else
            zlChainSetLink(last, offset, record);
        last = record;
    }
    /* Whatever remains of the other chain is already sorted and is attached in one step. */
    void *rest = first != NULL ? first : second;
    if (last == NULL)
        return rest;
    zlChainSetLink(last, offset, rest);
    return head;
}

/* Merge sort over any link offset; it returns the new head. */
void *zlChainSort(void *head, size_t offset, zlChainCompareFn compare, void *context)
{
    if (head == NULL || zlChainLink(head, offset) == NULL)
        return head;
    /* Slow and fast pointers find the middle. With five records, fast starts at the second and
       slow stops at the third, giving halves of three and two; with four records the halves are
       two and two. */
    void *slow = head;
    void *fast = zlChainLink(head, offset);
    while (fast != NULL && zlChainLink(fast, offset) != NULL) {
        slow = zlChainLink(slow, offset);
        fast = zlChainLink(zlChainLink(fast, offset), offset);
    }
    void *second = zlChainLink(slow, offset);
    /* Cuts the chain so that the two recursive sorts see separate lists. */
    zlChainSetLink(slow, offset, NULL);
    head = zlChainSort(head, offset, compare, context);
    second = zlChainSort(second, offset, compare, context);
    return merge(head, second, offset, compare, context);
}

/* Inserts after position, or in front of head when position is NULL; the returned value is the
   list's head from then on. */
void *zlListInsert(void *record, void *position, void *head)
{
    if (position != NULL) {
        setNext(record, nextOf(position));
        setNext(position, record);
        return head;
    }
    setNext(record, head);
    return record;
}

/* predecessor must be the record's real predecessor, or NULL when the record is the head. The
   record's own link is cleared so it leaves no tail behind. */
void *zlListUnlink(void *record, void *head, void *predecessor)
{
    void *next = nextOf(record);
    setNext(record, NULL);
    if (predecessor == NULL)
        return next;
    setNext(predecessor, next);
    return head;
}

void *zlListRemove(void *record, void *head)
{
    if (head == NULL || head == record)
        return zlListUnlink(record, head, NULL);
    /* Linear search; NULL when the record is not in this list. */
    void *predecessor = zlListPredecessor(record, head);
    /* A record of another list is left alone rather than cutting this one. */
    return predecessor != NULL ? zlListUnlink(record, head, predecessor) : head;
}

/* Returns NULL both for the head record and for a record not in the list. */
void *zlListPredecessor(const void *record, void *head)
{
    for (void *at = head; at != NULL; at = nextOf(at))
        if (nextOf(at) == record)
            return at;
    return NULL;
}

void *zlListLast(void *head)
{
    void *last = head;
    if (last != NULL)
        while (nextOf(last) != NULL)
            last = nextOf(last);
    return last;
}

int zlListLength(const void *head)
{
    int length = 0;
    for (const void *at = head; at != NULL; at = nextOf(at))
        ++length;
    return length;
}

void *zlListForEach(void *head, void (*function)(void *record))
{
    for (void *at = head, *next; at != NULL; at = next) {
        /* The next link is read before the call, so function may free or relink the record. */
        next = nextOf(at);
        function(at);
    }
    /* Returns NULL so a caller can write head = zlListForEach(head, fn) after freeing. */
    return NULL;
}

void *zlListFreeAll(void *head)
{
    return zlListForEach(head, zlMemFree);
}

static int compareRecords(const void *a, const void *b, void *context)
{
    /* context carries the address of the caller's comparison, which lives for the duration of
       zlListSort's call. */
    return (*(zlListCompareFn *)context)(a, b);
}

void *zlListSort(void *head, zlListCompareFn compare)
{
    return zlChainSort(head, NEXT, compareRecords, &compare);
}

void *zlList2Insert(void *record, void *position, void *head)
{
    /* The record goes after position, or first when position is NULL; its previous link is
       position in both cases. */
    void *next = position != NULL ? nextOf(position) : head;
    setNext(record, next);
    setPrevious(record, position);
    if (next != NULL)
        setPrevious(next, record);
    if (position == NULL)
        return record;
    setNext(position, record);
    return head;
}

/* Updates both neighbours. When the record had no previous link it was the head, so the head moves
   to its successor. */
void *zlList2Unlink(void *record, void *head)
{
    void *next = nextOf(record);
    void *previous = zlChainLink(record, PREVIOUS);
    if (next != NULL)
        setPrevious(next, previous);
    if (previous != NULL)
        setNext(previous, next);
    else
        head = next;
    setNext(record, NULL);
    setPrevious(record, NULL);
    return head;
}

void *zlList2Sort(void *head, zlListCompareFn compare)
{
    /* The shared sort follows only next links, so the previous links are rebuilt in one pass
       afterward. */
    head = zlListSort(head, compare);
    void *previous = NULL;
    for (void *at = head; at != NULL; previous = at, at = nextOf(at))
        setPrevious(at, previous);
    return head;
}
