// Cursor lists: cursor moves and removals while walking, the recycling
// stores, moves between lists, conversions and the merge sort.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zllib/zldlist.h"
#include "zllib/zlmem.h"
#include "zltest.h"

namespace {

// Values are pointer-sized integers cast to void *; no memory lies behind them.
void *word(intptr_t n)
{
    return reinterpret_cast<void *>(n);
}

intptr_t number(const void *value)
{
    return reinterpret_cast<intptr_t>(value);
}

zlDlistList *listOf(std::initializer_list<intptr_t> values)
{
    // Each zlDlistInsertLast also moves the cursor onto the new cell.
    zlDlistList *list = zlDlistCreate();
    for (intptr_t v : values)
        zlDlistInsertLast(list, word(v));
    return list;
}

std::vector<intptr_t> valuesOf(zlDlistList *list)
{
    std::vector<intptr_t> values;
    zlDlistForEach(
        list, [](void *value, void *out) {
            // Returning 1 keeps the walk going.
            static_cast<std::vector<intptr_t> *>(out)->push_back(number(value));
            return 1;
        },
        &values);
    return values;
}

// The links both ways agree with the count.
void expectConsistent(const zlDlistList *list)
{
    // Walks from the head sentinel up to the tail sentinel, checking that each cell's next points
    // back through prev. When the loop ends, cell is the last value cell, or the head itself if
    // the list is empty, and tail.prev must be that same cell.
    int forward = 0;
    const zlDlistCell *cell = &list->head;
    for (; cell->next != &list->tail; cell = cell->next, ++forward)
        ASSERT_EQ(cell->next->prev, cell);
    EXPECT_EQ(list->tail.prev, cell);
    EXPECT_EQ(forward, zlDlistCount(list));
}

TEST(ZlDlistTest, NewListIsEmpty)
{
    zlDlistList *list = zlDlistCreate();
    EXPECT_EQ(zlDlistCount(list), 0);
    EXPECT_EQ(zlDlistIsEmpty(list), 1);
    EXPECT_EQ(zlDlistNext(list), nullptr);
    EXPECT_EQ(zlDlistPrev(list), nullptr);
    EXPECT_EQ(zlDlistCurrent(list), nullptr);
    EXPECT_EQ(zlDlistFirst(list), nullptr);
    EXPECT_EQ(zlDlistRemoveFirst(list), nullptr);
    EXPECT_EQ(zlDlistAtFirst(list), 0);
    // With no values there is nothing to insert next to, so both calls leave the count at 0.
    zlDlistInsertBefore(list, word(1));
    zlDlistInsertAfter(list, word(1));
    EXPECT_EQ(zlDlistCount(list), 0);
    zlDlistFree(list);
}

TEST(ZlDlistTest, CursorSteps)
{
    zlDlistList *list = listOf({'a', 'b', 'c'});
    EXPECT_EQ(number(zlDlistCurrent(list)), 'c'); // insertion moves the cursor
    EXPECT_EQ(number(zlDlistFirst(list)), 'a');
    EXPECT_EQ(zlDlistAtFirst(list), 1);
    EXPECT_EQ(number(zlDlistNext(list)), 'b');
    EXPECT_EQ(number(zlDlistNext(list)), 'c');
    EXPECT_EQ(zlDlistAtLast(list), 1);
    EXPECT_EQ(zlDlistNext(list), nullptr);
    EXPECT_EQ(number(zlDlistCurrent(list)), 'c');
    EXPECT_EQ(number(zlDlistPrev(list)), 'b');
    EXPECT_EQ(number(zlDlistPrev(list)), 'a');
    // At the first value, PrevCell gives null and the cursor stays where it is.
    EXPECT_EQ(zlDlistPrevCell(list), nullptr);
    EXPECT_EQ(number(zlDlistCurrent(list)), 'a');
    EXPECT_EQ(number(zlDlistNextCell(list)->value), 'b');
    EXPECT_EQ(number(zlDlistLast(list)), 'c');

    zlDlistCell *first = list->head.next;
    zlDlistSetCurrent(list, first);
    EXPECT_EQ(zlDlistCurrentCell(list), first);
    // Find and FindWith search from the first value, not from the cursor. A hit moves the cursor
    // onto the value, and a miss leaves the cursor alone. FindWith calls its test as (key, value),
    // so the first value above 'a' is 'b', even though the cursor sat on 'c'.
    EXPECT_EQ(zlDlistFind(list, word('c')), 1);
    EXPECT_EQ(number(zlDlistCurrent(list)), 'c');
    EXPECT_EQ(zlDlistFind(list, word('z')), 0);
    EXPECT_EQ(number(zlDlistCurrent(list)), 'c');
    auto above = [](void *key, void *value) { return number(value) > number(key) ? 1 : 0; };
    EXPECT_EQ(zlDlistFindWith(list, word('a'), above), 1);
    EXPECT_EQ(number(zlDlistCurrent(list)), 'b');
    zlDlistFree(list);
}

TEST(ZlDlistTest, RemovingWhileWalkingVisitsEveryValueOnce)
{
    for (int backward = 0; backward <= 1; ++backward) {
        SCOPED_TRACE(backward ? "backward" : "forward");
        zlDlistList *list = listOf({1, 2, 3, 4, 5});
        std::vector<intptr_t> visited;
        // Setting the cursor on a sentinel starts the walk before the first value or after the
        // last one.
        zlDlistSetCurrent(list, backward ? &list->tail : &list->head);
        auto step = [&] { return backward ? zlDlistPrev(list) : zlDlistNext(list); };
        // After zlDlistRemoveCurrent, the next step resumes from the removed cell's neighbour.
        // That is why every value is visited once in both directions, with only 3 left at the end.
        for (void *value; (value = step()) != nullptr;) {
            visited.push_back(number(value));
            if (number(value) != 3)
                zlDlistRemoveCurrent(list);
        }
        EXPECT_EQ(visited, backward ? (std::vector<intptr_t>{5, 4, 3, 2, 1})
                                    : (std::vector<intptr_t>{1, 2, 3, 4, 5}));
        EXPECT_EQ(valuesOf(list), (std::vector<intptr_t>{3}));
        expectConsistent(list);
        zlDlistFree(list);
    }
}

TEST(ZlDlistTest, CursorOnASentinelAfterRemoval)
{
    zlDlistList *list = listOf({1, 2, 3});
    zlDlistSetCurrent(list, &list->head);
    // The Next call sets a forward mark. Removing the current cell then parks the cursor before
    // the first value: Current and Prev give null, and Next gives the new first value.
    EXPECT_EQ(number(zlDlistNext(list)), 1);
    zlDlistRemoveCurrent(list); // forward mark: before the first value now
    EXPECT_EQ(zlDlistCurrent(list), nullptr);
    EXPECT_EQ(zlDlistAtFirst(list), 0);
    EXPECT_EQ(zlDlistPrev(list), nullptr);
    EXPECT_EQ(number(zlDlistNext(list)), 2);

    zlDlistLast(list);
    zlDlistPrev(list);          // on 2, backward mark
    zlDlistLast(list);          // on 3, the mark stays
    zlDlistRemoveCurrent(list); // backward mark: after the last value now
    EXPECT_EQ(zlDlistCurrent(list), nullptr);
    EXPECT_EQ(zlDlistNext(list), nullptr);
    EXPECT_EQ(number(zlDlistPrev(list)), 2);

    // zlDlistRemoveValue answers 1 when it removed a value and 0 when the value was absent.
    EXPECT_EQ(zlDlistRemoveValue(list, word(2)), 1);
    EXPECT_EQ(zlDlistRemoveValue(list, word(2)), 0);
    EXPECT_EQ(zlDlistCount(list), 0);
    zlDlistFree(list);
}

TEST(ZlDlistTest, InsertionNextToTheCursor)
{
    zlDlistList *list = listOf({1, 3});
    zlDlistFirst(list);
    // InsertAfter moves the cursor onto the new value, so the following InsertBefore puts 15 ahead
    // of 2, not ahead of 1. After Last, InsertAfter appends 4.
    zlDlistInsertAfter(list, word(2));
    EXPECT_EQ(number(zlDlistCurrent(list)), 2);
    zlDlistInsertBefore(list, word(15));
    zlDlistInsertFirst(list, word(0));
    zlDlistLast(list);
    zlDlistInsertAfter(list, word(4));
    EXPECT_EQ(valuesOf(list), (std::vector<intptr_t>{0, 1, 15, 2, 3, 4}));

    // A cursor before the first value inserts first, after the last last.
    zlDlistSetCurrent(list, &list->head);
    zlDlistNext(list);
    zlDlistRemoveCurrent(list);
    zlDlistInsertBefore(list, word(-1));
    zlDlistLast(list);
    zlDlistPrev(list);
    zlDlistLast(list);
    zlDlistRemoveCurrent(list);
    zlDlistInsertAfter(list, word(9));
    EXPECT_EQ(valuesOf(list), (std::vector<intptr_t>{-1, 1, 15, 2, 3, 9}));

    EXPECT_EQ(zlDlistFind(list, word(3)), 1);
    // The moved cell keeps the cursor, and the call returns it.
    zlDlistCell *moved = zlDlistMoveCurrentToFront(list);
    EXPECT_EQ(number(moved->value), 3);
    EXPECT_EQ(zlDlistCurrentCell(list), moved);
    EXPECT_EQ(valuesOf(list), (std::vector<intptr_t>{3, -1, 1, 15, 2, 9}));
    EXPECT_EQ(number(zlDlistRemoveFirst(list)), 3);
    EXPECT_EQ(number(zlDlistRemoveLast(list)), 9);
    expectConsistent(list);
    zlDlistFree(list);
}

TEST(ZlDlistTest, VisitsStopAtAZeroResult)
{
    zlDlistList *list = listOf({1, 2, 3, 4});
    std::vector<intptr_t> seen;
    auto untilThree = [](void *value, void *out) {
        static_cast<std::vector<intptr_t> *>(out)->push_back(number(value));
        return number(value) == 3 ? 0 : 1;
    };
    // The walk stops at 3 and returns 0. Visiting in reverse means only 4 and 3 are seen.
    EXPECT_EQ(zlDlistForEachReverse(list, untilThree, &seen), 0);
    EXPECT_EQ(seen, (std::vector<intptr_t>{4, 3}));

    intptr_t sum = 0;
    auto addScaled = [](void *value, void *total, void *factor) {
        *static_cast<intptr_t *>(total) += number(value) * number(factor);
        return 1;
    };
    // The extra arguments pass through unchanged: 10 × (1+2+3+4) = 100. ForEach3 below adds the
    // values in [2,3], giving 5.
    EXPECT_EQ(zlDlistForEach2(list, addScaled, &sum, word(10)), 1);
    EXPECT_EQ(sum, 100);
    auto addBetween = [](void *value, void *total, void *low, void *high) {
        if (number(value) >= number(low) && number(value) <= number(high))
            *static_cast<intptr_t *>(total) += number(value);
        return 1;
    };
    sum = 0;
    EXPECT_EQ(zlDlistForEach3(list, addBetween, &sum, word(2), word(3)), 1);
    EXPECT_EQ(sum, 5);

    // A callback may remove the value it visits.
    auto removeEven = [](void *value, void *list) {
        if (number(value) % 2 == 0)
            zlDlistRemoveValue(static_cast<zlDlistList *>(list), value);
        return 1;
    };
    EXPECT_EQ(zlDlistForEach(list, removeEven, list), 1);
    EXPECT_EQ(valuesOf(list), (std::vector<intptr_t>{1, 3}));

    seen.clear();
    zlDlistFreeWith(list, untilThree, &seen); // results are ignored
    EXPECT_EQ(seen, (std::vector<intptr_t>{1, 3}));
}

TEST(ZlDlistTest, MovesBetweenLists)
{
    zlDlistList *from = listOf({1, 2, 3, 4});
    zlDlistList *to = listOf({10});
    // Each move takes a cell from one end of from and puts it at one end of to. Starting from
    // {10}, the list grows to {1,10}, then {1,10,2}, then {4,1,10,2}, and finally {4,1,10,2,3}.
    EXPECT_EQ(number(zlDlistMoveFirstToFront(from, to)->value), 1);
    EXPECT_EQ(number(zlDlistMoveFirstToBack(from, to)->value), 2);
    EXPECT_EQ(number(zlDlistMoveLastToFront(from, to)->value), 4);
    zlDlistLast(from); // the cursor rests on the cell about to move
    EXPECT_EQ(number(zlDlistMoveLastToBack(from, to)->value), 3);
    EXPECT_EQ(zlDlistMoveLastToBack(from, to), nullptr);
    // The cursor sat on the cell that moved away, so from is left with no current value and
    // nothing ahead of it.
    EXPECT_EQ(zlDlistCurrent(from), nullptr);
    EXPECT_EQ(zlDlistNext(from), nullptr);
    EXPECT_EQ(valuesOf(to), (std::vector<intptr_t>{4, 1, 10, 2, 3}));
    EXPECT_EQ(zlDlistCount(from), 0);
    expectConsistent(to);

    zlDlistList *tail = listOf({5, 6});
    zlDlistFirst(to);
    // Concat appends tail's cells and empties tail, leaving to's cursor where it was.
    // Concatenating an empty tail changes nothing, so the count stays 7.
    zlDlistConcat(to, tail);
    EXPECT_EQ(valuesOf(to), (std::vector<intptr_t>{4, 1, 10, 2, 3, 5, 6}));
    EXPECT_EQ(number(zlDlistCurrent(to)), 4);
    EXPECT_EQ(zlDlistCount(tail), 0);
    EXPECT_EQ(zlDlistCurrent(tail), nullptr);
    expectConsistent(to);
    zlDlistConcat(to, tail);
    EXPECT_EQ(zlDlistCount(to), 7);
    zlDlistFree(tail);
    zlDlistFree(from);
    zlDlistFree(to);
}

TEST(ZlDlistTest, Conversions)
{
    void *values[] = {word(1), word(2), word(3), nullptr};
    // The array ends at its null entry, and the cursor rests on the last value. Passing an
    // existing list appends to it and returns that list.
    zlDlistList *list = zlDlistFromArray(values, nullptr);
    EXPECT_EQ(number(zlDlistCurrent(list)), 3);
    void *more[] = {word(4), nullptr};
    EXPECT_EQ(zlDlistFromArray(more, list), list);
    // The copy is null-terminated, so five slots are read for four values. The caller frees it
    // with zlMemFree.
    void **array = zlDlistArray(list, nullptr);
    EXPECT_EQ(std::vector<void *>(array, array + 5),
              (std::vector<void *>{word(1), word(2), word(3), word(4), nullptr}));
    zlMemFree(array);

    auto tenfold = [](void *value) { return word(number(value) * 10); };
    zlDlistList *mapped = zlDlistMap(list, tenfold);
    EXPECT_EQ(valuesOf(mapped), (std::vector<intptr_t>{10, 20, 30, 40}));
    zlDlistFree(mapped);
    zlDlistFree(list);

    // A zero value after the first ends the copy; a zero first value is mapped.
    zlDlistList *gap = listOf({1, 0, 3});
    mapped = zlDlistMap(gap, tenfold);
    EXPECT_EQ(valuesOf(mapped), (std::vector<intptr_t>{10}));
    EXPECT_EQ(zlDlistCurrentCell(gap), gap->head.next->next); // left on the 0 value
    zlDlistFree(mapped);
    zlDlistFree(gap);
    zlDlistList *leadingZero = listOf({0, 2});
    mapped = zlDlistMap(leadingZero, tenfold);
    EXPECT_EQ(valuesOf(mapped), (std::vector<intptr_t>{0, 20}));
    zlDlistFree(mapped);
    zlDlistFree(leadingZero);
}

// Cells hold the addresses of these records, so the sort can only relink cells, never copy values.
struct Keyed {
    int key;
    char name;
};

int byKey(const void *a, const void *b)
{
    // Orders by the difference of the keys; the keys in these cases are small.
    return static_cast<const Keyed *>(a)->key - static_cast<const Keyed *>(b)->key;
}

TEST(ZlDlistTest, SortRelinksCellsAndPutsTheLaterOfEqualValuesFirst)
{
    struct Case {
        std::vector<Keyed> input;
        const char *order;
    } cases[] = {
        {{}, ""},
        {{{2, 'a'}, {1, 'b'}, {3, 'c'}}, "bac"},
        {{{1, 'x'}, {1, 'y'}}, "yx"},
        {{{2, 'a'}, {1, 'a'}, {2, 'b'}, {1, 'b'}}, "baba"},
        {{{5, 'e'}, {4, 'd'}, {3, 'c'}, {2, 'b'}, {1, 'a'}}, "abcde"},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.order);
        zlDlistList *list = zlDlistCreate();
        for (Keyed &k : c.input)
            zlDlistInsertLast(list, &k);
        zlDlistCell *cursor = zlDlistCurrentCell(list);
        zlDlistSort(list, byKey);
        // The cursor still points at the same cell after the sort, because cells are relinked, not
        // rewritten. Equal keys come out with the later one first: {1x,1y} sorts to "yx", and
        // {2a,1a,2b,1b} to 1b,1a,2b,2a.
        EXPECT_EQ(zlDlistCurrentCell(list), cursor);
        std::string order;
        for (void *v = zlDlistFirst(list); v != nullptr; v = zlDlistNext(list))
            order += static_cast<Keyed *>(v)->name;
        EXPECT_EQ(order, c.order);
        expectConsistent(list);
        zlDlistFree(list);
    }
}

TEST(ZlDlistTest, CountGoesBeyondSixteenBits)
{
    zlDlistList *list = zlDlistCreate();
    // 40000 is above 32767, the largest count a signed 16-bit field can hold.
    for (intptr_t i = 1; i <= 40000; ++i)
        zlDlistInsertLast(list, word(i));
    EXPECT_EQ(zlDlistCount(list), 40000);
    void **array = zlDlistArray(list, nullptr);
    EXPECT_EQ(number(array[39999]), 40000);
    EXPECT_EQ(array[40000], nullptr);
    zlMemFree(array);
    zlDlistFree(list);
}

// Cells and headers come back from the stores: the first list released
// becomes the cell store, the second the header store, later headers are
// reused last released first, and nothing is allocated while the stores
// hold enough.
int checkStores()
{
    zlDlistPurge();
    zlDlistList *lists[5];
    for (zlDlistList *&list : lists)
        list = zlDlistCreate();
    zlDlistInsertLast(lists[0], word(1));
    zlDlistInsertLast(lists[3], word(2));
    // The Prev call leaves a backward mark. The check on reused[1] below expects that mark to
    // survive the release.
    zlDlistPrev(lists[3]); // a released header keeps its direction mark
    for (zlDlistList *list : lists)
        zlDlistFree(list);
    // These counts are the baseline. Refilling up to them must not allocate anything new.
    const int cells = zltest::liveBlocks("zlDlistCell");
    const int headers = zltest::liveBlocks("zlDlistList");

    zlDlistList *reused[3];
    for (zlDlistList *&list : reused)
        list = zlDlistCreate();
    // Headers come back last released first, so lists[4] is reused first. Each failed check
    // returns its own code, so the exit code names the check that failed.
    if (reused[0] != lists[4] || reused[1] != lists[3] || reused[2] != lists[2])
        return 1;
    if ((reused[1]->flags & ZL_DLIST_FORWARD) != 0 || reused[1]->cursor != nullptr || zlDlistCount(reused[1]) != 0)
        return 2;
    for (intptr_t i = 0; i < cells; ++i)
        zlDlistInsertLast(reused[0], word(i + 1));
    if (zltest::liveBlocks("zlDlistCell") != cells || zltest::liveBlocks("zlDlistList") != headers)
        return 3;
    // Clearing returns the cells to the store. Refilling the same number of cells plus one then
    // needs exactly one new cell.
    zlDlistClear(reused[0]);
    for (intptr_t i = 0; i < cells; ++i)
        zlDlistInsertLast(reused[1], word(i + 1));
    zlDlistInsertLast(reused[1], word(0));
    if (zltest::liveBlocks("zlDlistCell") != cells + 1)
        return 4;

    for (zlDlistList *list : reused)
        zlDlistFree(list);
    // The purge empties both stores, so no live cell or header block may remain.
    zlDlistPurge();
    if (zltest::liveBlocks("zlDlistCell") != 0 || zltest::liveBlocks("zlDlistList") != 0)
        return 5;
    return 0;
}

TEST(ZlDlistTest, ReleasedCellsAndHeadersAreRecycledUntilPurged)
{
    zltest::useFreshProcesses();
    zltest::ScopedEnv debug("ZL_MEMDBG", "1");
    // The check runs in a death-test child with ZL_MEMDBG set to 1. Its purges and block counts
    // start from the child's own state, and an exit code of 0 means every check passed.
    EXPECT_EXIT(std::exit(checkStores()), testing::ExitedWithCode(0), "");
}

} // namespace
