// Chained hash tables: key callbacks, default value, growth, visits,
// merging, and the debugging printers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "zllib/zlexc.h"
#include "zllib/zlhash.h"
#include "zllib/zlmem.h"
#include "zllib/zlstring.h"
#include "zltest.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Packs an integer into a pointer, so word tables store plain numbers as both keys and values.
void *word(intptr_t n)
{
    return reinterpret_cast<void *>(n);
}

intptr_t number(const void *value)
{
    return reinterpret_cast<intptr_t>(value);
}

// Keys are the pointer values themselves under an identity hash. The shown tests place key k in
// slot k mod slots, for example keys 1 and 4 both in slot 1 of 3.
zlHashTable *wordTable(unsigned slots)
{
    return zlHashCreate(slots, zlHashIdentity, zlHashWordEq, zlHashIdentityCopy, zlHashNoFree);
}

// Keys are C strings hashed by zlSymStHash and compared by text. Put copies each key through
// zlHashStrKeyCopy, and the table releases it through zlHashStrKeyFree.
zlHashTable *textTable(unsigned slots)
{
    return zlHashCreate(slots, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy, zlHashStrKeyFree);
}

// A value release callback that does nothing, for values that are plain numbers or borrowed
// strings.
void keepValue(void *)
{
}

// Keys in visiting order.
int collectKey(void *, void *key, void *keys)
{
    // Returning 1 lets zlHashForEach go on to the next entry.
    static_cast<std::vector<intptr_t> *>(keys)->push_back(number(key));
    return 1;
}

std::vector<intptr_t> visitOrder(zlHashTable *table)
{
    std::vector<intptr_t> keys;
    zlHashForEach(table, collectKey, &keys);
    return keys;
}

TEST(ZlHashTest, TextHashes)
{
    // zlSymStHash adds each byte shifted left by (7 * i) mod 16. For "ab" that is 97 + 98 * 128 =
    // 97 + 12544 = 12641.
    EXPECT_EQ(zlSymStHash("ab"), 97u + (98u << 7));
    EXPECT_EQ(zlSymStHash("ab"), 12641u);
    EXPECT_EQ(zlSymStHash("abc"), 97u + (98u << 7) + (99u << 14));
    EXPECT_EQ(zlSymStHash(""), 0u);
    EXPECT_EQ(zlSymStHash(nullptr), 0u);
    // Every length around the 16-character blocks, with bytes above 127.
    std::string text;
    uint32_t expected = 0;
    // The shifts cycle 0, 7, 14, 5, 12, 3, ... with a period of 16. Bytes of 0xFF - i at every
    // third index check that bytes above 127 are added unsigned.
    for (size_t i = 0; i < 70; ++i) {
        EXPECT_EQ(zlSymStHash(text.c_str()), expected) << "length " << i;
        const unsigned char c = static_cast<unsigned char>(i % 3 == 0 ? 0xFF - i : 'a' + i % 26);
        text.push_back(static_cast<char>(c));
        expected += static_cast<uint32_t>(c) << (7 * i % 16);
    }

    // zlSymCiHash folds case and shifts by 0 to 7 in turn. Nine 'a's give 97 * (1 + 2 + ... + 128)
    // + 97 = 97 * 255 + 97 = 97 * 256.
    EXPECT_EQ(zlSymCiHash("ab"), 97u + (98u << 1));
    EXPECT_EQ(zlSymCiHash("AB"), zlSymCiHash("ab"));
    EXPECT_EQ(zlSymCiHash("aaaaaaaaa"), 97u * 256u); // shifts 0..7, then 0 again
    EXPECT_EQ(zlSymCiHash("\xff"), 0xFFFFFFFFu);     // characters are signed
    EXPECT_EQ(zlSymCiHash(nullptr), 0u);
}

// Key callbacks that keep a log of what they copied and released.
std::vector<std::string> keyLog;

// Logs the copy, then duplicates the text so the table holds its own key.
void *loggedCopy(const void *key)
{
    keyLog.push_back(std::string("copy ") + static_cast<const char *>(key));
    return zlStrDup(static_cast<const char *>(key));
}

void loggedFree(void *key)
{
    keyLog.push_back(std::string("free ") + static_cast<const char *>(key));
    zlStrFree(static_cast<char *>(key));
}

// Stores the visited key in the pointer given. With a single entry this captures the table's
// stored key copy.
int rememberKey(void *, void *key, void *stored)
{
    *static_cast<void **>(stored) = key;
    return 1;
}

// Putting an existing key returns the old value, releases the old key copy and copies the new key,
// hence the log "copy, free, copy". Remove releases the key as the fourth log entry, so the later
// destroy has no keys left to release.
TEST(ZlHashTest, PutOfAnExistingKeyReplacesValueAndKeyCopy)
{
    keyLog.clear();
    zlHashTable *table = zlHashCreate(5, zlSymStHash, zlHashStrKeyEq, loggedCopy, loggedFree);
    char key[] = "name";
    EXPECT_EQ(zlHashPut(table, key, word(1)), nullptr);
    void *firstCopy = nullptr;
    zlHashForEach(table, rememberKey, &firstCopy);
    EXPECT_NE(firstCopy, static_cast<void *>(key));

    EXPECT_EQ(number(zlHashPut(table, "name", word(2))), 1);
    EXPECT_EQ(zlHashCount(table), 1u);
    EXPECT_EQ(number(zlHashGet(table, "name")), 2);
    EXPECT_EQ(keyLog, (std::vector<std::string>{"copy name", "free name", "copy name"}));

    EXPECT_EQ(number(zlHashRemove(table, "name")), 2);
    EXPECT_EQ(zlHashCount(table), 0u);
    zlHashDestroy(table, keepValue);
    EXPECT_EQ(keyLog.size(), 4u);
    EXPECT_EQ(keyLog.back(), "free name");
}

// Re-implements zlSymStHash independently, to check it and to confirm that chosen keys collide.
uint32_t symHashOf(const std::string &text)
{
    uint32_t hash = 0;
    for (size_t i = 0; i < text.size(); ++i)
        hash += static_cast<uint32_t>(static_cast<unsigned char>(text[i])) << (7 * i % 16);
    return hash;
}

// Texts whose terminator is the last byte before a page that may not be
// read: hashed and found without touching it.
TEST(ZlHashTest, TextsEndingAtAPageEndAreHashedAndFound)
{
    // Two pages are mapped and the second is made unreadable. Each text is placed so its
    // terminator is the last byte of the first page, so any read past the terminator faults.
    // Lengths 0 to 39 run across several 16-character blocks.
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void *pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(static_cast<char *>(pages) + page, page, PROT_NONE), 0);
    zlHashTable *table = textTable(7);
    for (size_t length = 0; length < 40; ++length) {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text.push_back(static_cast<char>('a' + (i * 5 + length) % 26));
        char *placed = static_cast<char *>(pages) + page - length - 1;
        memcpy(placed, text.c_str(), length + 1);
        EXPECT_EQ(zlSymStHash(placed), symHashOf(text)) << length;
        // The key is put from the std::string's buffer and then looked up through the copy at the
        // page end, so the lookup's equality check must also stop at the terminator.
        zlHashPut(table, text.c_str(), word(static_cast<intptr_t>(length) + 1));
        EXPECT_EQ(number(zlHashGet(table, placed)), static_cast<intptr_t>(length) + 1) << length;
    }
    zlHashDestroy(table, keepValue);
    munmap(pages, 2 * page);
}

// Keys with the same hash, of the same or another length, stay apart.
TEST(ZlHashTest, TextKeysWithAnEqualHashAreToldApart)
{
    const std::string keys[] = {"ab", "\xe1" "a", "\xc8", "H\x01", "lib/symbols/part1.sym",
                                std::string("lib/symbols/part1.sym").replace(0, 2, "\xec" "h")};
    // Each pair shares a hash, as the assertions prove. Because the table has one slot, all six
    // keys sit in one chain and only the equality callback separates them.
    ASSERT_EQ(symHashOf(keys[0]), symHashOf(keys[1]));
    ASSERT_EQ(symHashOf(keys[2]), symHashOf(keys[3]));
    ASSERT_EQ(symHashOf(keys[4]), symHashOf(keys[5]));
    zlHashTable *table = textTable(1);
    // Put returns the previous value, or the default for a new key, so each first put answers -1.
    zlHashSetDefault(table, word(-1));
    for (intptr_t i = 0; i < 6; ++i)
        EXPECT_EQ(number(zlHashPut(table, keys[i].c_str(), word(i))), -1) << i;
    EXPECT_EQ(zlHashCount(table), 6u);
    for (intptr_t i = 0; i < 6; ++i)
        EXPECT_EQ(number(zlHashGet(table, keys[i].c_str())), i) << i;
    // keys[0] has the same hash and the same length as keys[1] and must survive the removal.
    EXPECT_EQ(number(zlHashRemove(table, keys[1].c_str())), 1);
    EXPECT_EQ(number(zlHashGet(table, keys[1].c_str())), -1) << "its twin of an equal hash is still there";
    EXPECT_EQ(number(zlHashGet(table, keys[0].c_str())), 0);
    zlHashDestroy(table, keepValue);
}

// An equality callback that accepts any pair of keys.
int anyTextEq(const void *, const void *)
{
    return 1;
}

int caseBlindEq(const void *stored, const void *text)
{
    return strcasecmp(static_cast<const char *>(stored), static_cast<const char *>(text)) == 0;
}

// Tables with callbacks of their own are searched through them.
TEST(ZlHashTest, TablesWithTheirOwnCallbacksUseThem)
{
    // The hash folds case and the equality ignores it, so "NAME" hashes like "Name" and compares
    // equal to it.
    zlHashTable *blind = zlHashCreate(5, zlSymCiHash, caseBlindEq, zlHashStrKeyCopy, zlHashStrKeyFree);
    zlHashPut(blind, "Name", word(1));
    EXPECT_EQ(number(zlHashGet(blind, "NAME")), 1);
    zlHashDestroy(blind, keepValue);

    zlHashTable *any = zlHashCreate(5, zlSymStHash, anyTextEq, zlHashStrKeyCopy, zlHashStrKeyFree);
    zlHashPut(any, "ab", word(2));
    // The key "\xe1" "a" shares a hash with "ab", as the earlier test asserts, and this table's
    // equality accepts any pair. "abc" has another hash and finds nothing.
    EXPECT_EQ(number(zlHashGet(any, "\xe1" "a")), 2) << "equal hash, and the table's equality says equal";
    EXPECT_EQ(zlHashGet(any, "abc"), nullptr);
    zlHashDestroy(any, keepValue);
}

TEST(ZlHashTest, MissingKeysAnswerTheDefault)
{
    zlHashTable *table = textTable(3);
    // With no default set, a missing key answers null.
    EXPECT_EQ(zlHashGet(table, "absent"), nullptr);
    zlHashSetDefault(table, word(-1));
    EXPECT_EQ(number(zlHashGet(table, "absent")), -1);
    EXPECT_EQ(number(zlHashRemove(table, "absent")), -1);
    // GetRef answers null for a missing key, not a pointer to the default.
    EXPECT_EQ(zlHashGetRef(table, "absent"), nullptr);
    EXPECT_EQ(number(zlHashPut(table, "present", word(5))), -1);

    // GetRef points at the stored value, so writing through it changes what Get returns.
    void **value = zlHashGetRef(table, "present");
    ASSERT_NE(value, nullptr);
    *value = word(6);
    EXPECT_EQ(number(zlHashGet(table, "present")), 6);
    zlHashDestroy(table, keepValue);
}

TEST(ZlHashTest, GrowthRehashesToANearlyPrimeSlotCount)
{
    zlHashTable *table = textTable(11);
    // With 11 slots and a load of 2, 22 entries stay in place. The 23rd exceeds 2 * 11 and
    // triggers the rehash.
    zlHashSetGrowth(table, 2, 2);
    std::vector<std::string> keys;
    for (int i = 1; i <= 23; ++i)
        keys.push_back("key" + std::to_string(i));
    for (int i = 0; i < 22; ++i)
        zlHashPut(table, keys[i].c_str(), word(i));
    EXPECT_EQ(table->slotCount, 11u);
    zlHashPut(table, keys[22].c_str(), word(22));
    EXPECT_EQ(table->slotCount, 47u); // 23 * 2 = 46, made odd
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(number(zlHashGet(table, keys[i].c_str())), i);
    zlHashDestroy(table, keepValue);

    // One entry in one slot, load 0.5: the factor alone sets the count.
    struct Case {
        double factor;
        uint32_t slots;
    } cases[] = {
        {46, 47},
        {25, 29},     // 25 = 5 * 5 and 27 = 3 * 9 are refused
        {1, 1},
        {1368, 1369}, // 37 * 37: above 1023 only divisors up to 31 are tried
        {1371, 1373}, // 1371 = 3 * 457
    };
    // After each rehash the single entry must still be found.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.factor);
        zlHashTable *grown = wordTable(1);
        zlHashPut(grown, word(7), word(70));
        zlHashSetGrowth(grown, 0.5, c.factor);
        EXPECT_EQ(grown->slotCount, c.slots);
        EXPECT_EQ(number(zlHashGet(grown, word(7))), 70);
        zlHashDestroy(grown, keepValue);
    }
}

TEST(ZlHashTest, VisitsGoInSlotAndChainOrder)
{
    // Three slots: 1 and 4 share slot 1, the later put first.
    zlHashTable *table = wordTable(3);
    for (intptr_t key : {1, 4, 2})
        zlHashPut(table, word(key), word(key * 10));
    // Key 4 was put after 1 into the same slot and heads its chain, so it is visited first. Key 2
    // sits alone in slot 2.
    EXPECT_EQ(visitOrder(table), (std::vector<intptr_t>{4, 1, 2}));

    std::vector<intptr_t> visited;
    auto stopAtOne = [](void *, void *key, void *seen) {
        static_cast<std::vector<intptr_t> *>(seen)->push_back(number(key));
        return number(key) == 1 ? 0 : 1;
    };
    // The visit stops at key 1, where the callback returns 0, and returns that 0.
    EXPECT_EQ(zlHashForEach(table, stopAtOne, &visited), 0);
    EXPECT_EQ(visited, (std::vector<intptr_t>{4, 1}));

    auto doubleValue = [](void **value, void *, void *) {
        *value = word(number(*value) * 2);
        return 1;
    };
    EXPECT_EQ(zlHashForEachRef(table, doubleValue, nullptr), 1);
    EXPECT_EQ(number(zlHashGet(table, word(4))), 80);

    auto renameKey = [](void **, void **key, void *from, void *to) {
        if (*key == from)
            *key = to;
        return 1;
    };
    // ForEachRef2 hands the callback pointers to the value and the key, plus two arguments. Key 2
    // becomes 5, which falls in the same slot of 3, and it keeps its place in the visit order.
    EXPECT_EQ(zlHashForEachRef2(table, renameKey, word(2), word(5)), 1);
    EXPECT_EQ(visitOrder(table), (std::vector<intptr_t>{4, 1, 5}));

    auto collectAfter = [](void *, void *key, void *seen, void *) {
        static_cast<std::vector<intptr_t> *>(seen)->push_back(number(key));
        return 1;
    };
    struct Case {
        intptr_t start;
        std::vector<intptr_t> keys;
    } cases[] = {{4, {1, 5}}, {1, {5}}, {5, {}}, {9, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<intptr_t> after;
        EXPECT_EQ(zlHashForEachAfter(table, collectAfter, word(c.start), &after, nullptr), 1);
        EXPECT_EQ(after, c.keys);
    }
    zlHashDestroy(table, keepValue);
}

// The multiset would expose a key visited twice.
struct RemovalVisit {
    zlHashTable *table;
    std::multiset<intptr_t> visited;
};

int removeOddKeys(void *, void *key, void *arg)
{
    RemovalVisit *visit = static_cast<RemovalVisit *>(arg);
    visit->visited.insert(number(key));
    if (number(key) % 2 != 0)
        zlHashRemove(visit->table, key);
    return 1;
}

// Freed blocks are overwritten in debugging mode, so a visit that read an
// entry after its removal would go astray.
int checkRemovalDuringVisits()
{
    for (unsigned slots : {1u, 7u}) {
        RemovalVisit visit = {wordTable(slots), {}};
        for (intptr_t key = 0; key < 100; ++key)
            zlHashPut(visit.table, word(key), word(key));
        if (zlHashForEach(visit.table, removeOddKeys, &visit) != 1)
            return 1;
        if (visit.visited.size() != 100 || std::set<intptr_t>(visit.visited.begin(), visit.visited.end()).size() != 100)
            return 2;
        if (zlHashCount(visit.table) != 50)
            return 3;
        for (intptr_t key : visitOrder(visit.table))
            if (key % 2 != 0)
                return 4;
        zlHashDestroy(visit.table, keepValue);
    }
    for (const char *tag : {"Hash Table", "Hash Slots", "Hash Entry"})
        if (zltest::liveBlocks(tag) != 0)
            return 5;
    return 0;
}

TEST(ZlHashTest, AVisitMayRemoveTheEntryItVisits)
{
    zltest::useFreshProcesses();
    zltest::ScopedEnv debug("ZL_MEMDBG", "1");
    // ZL_MEMDBG is set to 1 for the child, and an exit code of 0 means every check passed.
    EXPECT_EXIT(std::exit(checkRemovalDuringVisits()), testing::ExitedWithCode(0), "");
}

// Values handed to releaseValue, in the order they were given.
std::vector<intptr_t> released;

void releaseValue(void *value)
{
    released.push_back(number(value));
}

TEST(ZlHashTest, ClearAndDestroyHandOverEveryValue)
{
    zlHashTable *table = wordTable(4);
    // With 4 slots, keys 5 and 1 share slot 1, with 5 first, and key 2 takes slot 2. That gives
    // the release order 50, 10, 20.
    for (intptr_t key : {1, 5, 2})
        zlHashPut(table, word(key), word(key * 10));
    released.clear();
    zlHashClearWith(table, releaseValue);
    EXPECT_EQ(released, (std::vector<intptr_t>{50, 10, 20}));
    EXPECT_EQ(zlHashCount(table), 0u);
    EXPECT_EQ(zlHashGet(table, word(1)), nullptr);

    zlHashPut(table, word(3), word(30));
    // Static, because a lambda without captures is needed where a plain function pointer is taken.
    static std::vector<intptr_t> seen;
    seen.clear();
    // The table is still usable after clearing, and ClearWithRef hands over a pointer to each
    // value.
    zlHashClearWithRef(table, [](void **value) { seen.push_back(number(*value)); });
    EXPECT_EQ(seen, (std::vector<intptr_t>{30}));

    zlHashPut(table, word(4), word(40));
    released.clear();
    zlHashDestroy(table, releaseValue);
    EXPECT_EQ(released, (std::vector<intptr_t>{40}));
}

TEST(ZlHashTest, MoveAllEmptiesTheSourceAndReleasesReplacedValues)
{
    zlHashTable *target = textTable(5);
    zlHashTable *source = textTable(3);
    zlHashPut(target, "a", word(1));
    zlHashPut(target, "c", word(4));
    zlHashPut(source, "a", word(2));
    zlHashPut(source, "b", word(3));
    released.clear();
    // "a" is in both tables, so the target's old value 1 is released and replaced by 2. Source
    // entries "a" and "b" move over and "c" stays.
    zlHashMoveAll(target, source, releaseValue);
    EXPECT_EQ(released, (std::vector<intptr_t>{1}));
    EXPECT_EQ(zlHashCount(source), 0u);
    EXPECT_EQ(zlHashGet(source, "a"), nullptr);
    EXPECT_EQ(zlHashCount(target), 3u);
    EXPECT_EQ(number(zlHashGet(target, "a")), 2);
    EXPECT_EQ(number(zlHashGet(target, "b")), 3);
    EXPECT_EQ(number(zlHashGet(target, "c")), 4);

    // The source keeps working after the move.
    zlHashPut(source, "d", word(5));
    EXPECT_EQ(number(zlHashGet(source, "d")), 5);
    zlHashDestroy(source, keepValue);
    zlHashDestroy(target, keepValue);
}

TEST(ZlHashTest, MergeMappedLeavesTheSourceAlone)
{
    zlHashTable *target = wordTable(5);
    zlHashTable *source = wordTable(5);
    zlHashPut(target, word(1), word(100));
    zlHashPut(source, word(1), word(1));
    zlHashPut(source, word(2), word(2));
    released.clear();
    // Each source value is mapped, here multiplied by 7, before it is stored in the target. The
    // replaced target value 100 is released, and the source keeps both of its entries.
    zlHashMergeMapped(target, source, [](void *value) { return word(number(value) * 7); }, releaseValue);
    EXPECT_EQ(released, (std::vector<intptr_t>{100}));
    EXPECT_EQ(number(zlHashGet(target, word(1))), 7);
    EXPECT_EQ(number(zlHashGet(target, word(2))), 14);
    EXPECT_EQ(zlHashCount(source), 2u);
    EXPECT_EQ(number(zlHashGet(source, word(2))), 2);
    zlHashDestroy(source, keepValue);
    zlHashDestroy(target, keepValue);
}

TEST(ZlHashTest, SymArrayListsValuesSortedByKeyOrInTableOrder)
{
    zlHashTable *table = textTable(7);
    for (const char *key : {"pear", "apple", "fig", "banana"})
        zlHashPut(table, key, const_cast<char *>(key));
    auto byText = [](const void *a, const void *b) {
        return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
    };
    // With a compare callback, zlSymArray returns a new null-terminated array of values sorted by
    // it, freed with zlMemFree.
    void **sorted = zlSymArray(table, nullptr, byText);
    std::vector<std::string> values;
    for (void **v = sorted; *v != nullptr; ++v)
        values.push_back(static_cast<const char *>(*v));
    EXPECT_EQ(values, (std::vector<std::string>{"apple", "banana", "fig", "pear"}));
    zlMemFree(sorted);

    void *given[5];
    // Given a buffer and a null callback, zlSymArray fills the buffer in visit order and ends it
    // with null, so four entries need five places.
    EXPECT_EQ(zlSymArray(table, given, ZL_NULL_CALLBACK(zlHashKeyCompareFn)), given);
    std::vector<std::string> tableOrder;
    auto collectText = [](void *value, void *, void *out) {
        static_cast<std::vector<std::string> *>(out)->push_back(static_cast<const char *>(value));
        return 1;
    };
    zlHashForEach(table, collectText, &tableOrder);
    for (size_t i = 0; i < tableOrder.size(); ++i)
        EXPECT_EQ(static_cast<const char *>(given[i]), tableOrder[i]);
    EXPECT_EQ(given[4], nullptr);
    zlHashDestroy(table, keepValue);
}

TEST(ZlHashTest, DebuggingPrinters)
{
    // Three slots by identity: slot 1 holds 1, slot 2 holds 2, 5, 8, 11, 14.
    zlHashTable *table = wordTable(3);
    for (intptr_t key : {1, 2, 5, 8, 11, 14})
        zlHashPut(table, word(key), nullptr);
    testing::internal::CaptureStdout();
    zlHashDumpShape(table);
    zlHashStats(table, 3);
    zlHashDumpKeys(table);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n1:\t*\n2:\t*****\n"
              "0: 1\n1: 1\n2: 0\n3: 1\n"
              "Only tables which use zlSymStHash are accepted.\n");
    zlHashDestroy(table, keepValue);

    zlHashTable *texts = textTable(1);
    zlHashPut(texts, "one", nullptr);
    zlHashPut(texts, "two", nullptr);
    zlHashTable *folded = zlHashCreate(1, zlSymCiHash, zlHashStrKeyEq, zlHashStrKeyCopy, zlHashStrKeyFree);
    testing::internal::CaptureStdout();
    zlHashDumpKeys(texts);
    zlHashDumpKeys(folded);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n0:\ttwo one \nOnly tables which use zlSymStHash are accepted.\n");
    zlHashDestroy(texts, keepValue);
    zlHashDestroy(folded, keepValue);
}

} // namespace
