// Intrusive lists threaded through the caller's records.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "zllib/zllist.h"
#include "zllib/zlmem.h"

namespace {

// next and prev lead the record. The zlList2 calls also keep prev, which namesBackward checks.
struct Record {
    Record *next;
    Record *prev;
    int key;
    char name;
};

std::string names(const Record *head)
{
    std::string out;
    for (; head != nullptr; head = head->next)
        out += head->name;
    return out;
}

// Names walking back from the last record, checking the previous links.
std::string namesBackward(const Record *head)
{
    // zlListLast follows next to the tail, and from there the walk goes through prev, prepending
    // each name.
    const Record *last = static_cast<const Record *>(zlListLast(const_cast<Record *>(head)));
    std::string out;
    for (const Record *r = last; r != nullptr; r = r->prev)
        out.insert(out.begin(), r->name);
    return out;
}

// Records a, b, c, ... linked in order; returns the head.
Record *chain(std::vector<Record> &records)
{
    Record *head = nullptr;
    // Inserts from the last record to the first, each at the head, so the list ends up in vector
    // order.
    for (size_t i = records.size(); i-- > 0;)
        head = static_cast<Record *>(zlListInsert(&records[i], nullptr, head));
    return head;
}

std::vector<Record> records(const std::string &names, const std::vector<int> &keys = {})
{
    std::vector<Record> out;
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back({nullptr, nullptr, keys.empty() ? 0 : keys[i], names[i]});
    return out;
}

TEST(ZlListTest, InsertAndUnlink)
{
    std::vector<Record> r = records("abcd");
    // An insert after nullptr puts the record at the head. An insert after &r[0] puts it right
    // after a, so c and then b give "abc", and d at the head gives "dabc".
    Record *head = static_cast<Record *>(zlListInsert(&r[0], nullptr, nullptr));
    EXPECT_EQ(names(head), "a");
    head = static_cast<Record *>(zlListInsert(&r[2], &r[0], head));
    head = static_cast<Record *>(zlListInsert(&r[1], &r[0], head));
    head = static_cast<Record *>(zlListInsert(&r[3], nullptr, head));
    EXPECT_EQ(names(head), "dabc");
    EXPECT_EQ(zlListLength(head), 4);
    EXPECT_EQ(zlListLast(head), &r[2]);
    EXPECT_EQ(zlListLast(nullptr), nullptr);
    EXPECT_EQ(zlListLength(nullptr), 0);

    EXPECT_EQ(zlListPredecessor(&r[1], head), &r[0]);
    EXPECT_EQ(zlListPredecessor(head, head), nullptr);
    // Unlink takes the predecessor from the caller, nullptr for the head, and clears the unlinked
    // record's next.
    head = static_cast<Record *>(zlListUnlink(&r[1], head, &r[0]));
    EXPECT_EQ(names(head), "dac");
    EXPECT_EQ(r[1].next, nullptr);
    head = static_cast<Record *>(zlListUnlink(&r[3], head, nullptr));
    EXPECT_EQ(names(head), "ac");
    EXPECT_EQ(r[3].next, nullptr);
}

TEST(ZlListTest, Remove)
{
    std::vector<Record> r = records("abc");
    Record *head = chain(r);
    // Remove finds the predecessor itself. Removing the head returns the next record as the new
    // head.
    head = static_cast<Record *>(zlListRemove(&r[0], head));
    EXPECT_EQ(head, &r[1]);
    EXPECT_EQ(r[0].next, nullptr);
    head = static_cast<Record *>(zlListRemove(&r[2], head));
    EXPECT_EQ(names(head), "b");

    // A record of another list leaves this one whole.
    std::vector<Record> other = records("xy");
    Record *otherHead = chain(other);
    // A record not in the list leaves the head returned unchanged.
    EXPECT_EQ(zlListRemove(&other[1], head), head);
    EXPECT_EQ(names(head), "b");
    EXPECT_EQ(names(otherHead), "xy");
}

TEST(ZlListTest, ForEachMayFreeAndFreeAllFreesEverything)
{
    Record *head = nullptr;
    for (char name : std::string("abc")) {
        Record *record = static_cast<Record *>(zlMemAlloc(sizeof(Record), "test record"));
        *record = {nullptr, nullptr, 0, name};
        // Inserting after the current last record appends, which keeps the order a, b, c.
        head = static_cast<Record *>(zlListInsert(record, zlListLast(head), head));
    }
    static std::string visited;
    visited.clear();
    // ForEach returns null after visiting each record in order. FreeAll releases every record and
    // also returns null.
    EXPECT_EQ(zlListForEach(head, [](void *record) { visited += static_cast<Record *>(record)->name; }), nullptr);
    EXPECT_EQ(visited, "abc");
    EXPECT_EQ(zlListFreeAll(head), nullptr);
}

int byKey(const void *a, const void *b)
{
    // Subtraction gives the sign that the sort needs, as long as keys stay small.
    return static_cast<const Record *>(a)->key - static_cast<const Record *>(b)->key;
}

TEST(ZlListTest, SortPutsTheLaterOfEqualRecordsFirst)
{
    struct Case {
        std::string names;
        std::vector<int> keys;
        const char *sorted;
    } cases[] = {
        {"", {}, ""},
        {"a", {1}, "a"},
        {"abc", {3, 1, 2}, "bca"},
        {"xy", {1, 1}, "yx"},
        {"abcd", {2, 1, 2, 1}, "dbca"},
        {"abcdefg", {7, 6, 5, 4, 3, 2, 1}, "gfedcba"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.names);
        std::vector<Record> single = records(c.names, c.keys);
        EXPECT_EQ(names(static_cast<Record *>(zlListSort(chain(single), byKey))), c.sorted);

        std::vector<Record> doubly = records(c.names, c.keys);
        Record *head = nullptr;
        for (size_t i = doubly.size(); i-- > 0;)
            head = static_cast<Record *>(zlList2Insert(&doubly[i], nullptr, head));
        // The doubly linked sort must also rebuild the prev links and leave the head's prev null.
        head = static_cast<Record *>(zlList2Sort(head, byKey));
        EXPECT_EQ(names(head), c.sorted);
        EXPECT_EQ(namesBackward(head), c.sorted);
        EXPECT_TRUE(head == nullptr || head->prev == nullptr);
    }
}

TEST(ZlListTest, DoublyLinkedInsertAndUnlink)
{
    std::vector<Record> r = records("abc");
    Record *head = static_cast<Record *>(zlList2Insert(&r[0], nullptr, nullptr));
    EXPECT_EQ(r[0].prev, nullptr);
    head = static_cast<Record *>(zlList2Insert(&r[2], &r[0], head));
    head = static_cast<Record *>(zlList2Insert(&r[1], &r[0], head));
    EXPECT_EQ(names(head), "abc");
    EXPECT_EQ(namesBackward(head), "abc");

    // Unlinking clears both links of the removed record.
    head = static_cast<Record *>(zlList2Unlink(&r[1], head));
    EXPECT_EQ(names(head), "ac");
    EXPECT_EQ(namesBackward(head), "ac");
    EXPECT_EQ(r[1].next, nullptr);
    EXPECT_EQ(r[1].prev, nullptr);
    // Removing the head makes the next record the head with a null prev, and removing the last
    // record returns null.
    head = static_cast<Record *>(zlList2Unlink(&r[0], head));
    EXPECT_EQ(head, &r[2]);
    EXPECT_EQ(r[2].prev, nullptr);
    EXPECT_EQ(zlList2Unlink(&r[2], head), nullptr);
}

} // namespace
