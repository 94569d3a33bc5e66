// The library's chained hash table against std::unordered_map, inserting
// and looking up the same keys: texts (copied into the table, as the
// library's own caches do) and plain words.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "zllib/zlhash.h"

namespace {

// The keys live in one static vector that only ever grows, to the largest count any benchmark has
// asked for. Callers use only the first `count` entries. Key i is built from i * 7919 % 100003, so
// i = 2 gives "lib/symbols/part15838.sym".
const std::vector<std::string> &textKeys(size_t count)
{
    static std::vector<std::string> keys;
    while (keys.size() < count)
        keys.push_back("lib/symbols/part" + std::to_string(keys.size() * 7919 % 100003) + ".sym");
    return keys;
}

// Turns an integer into a pointer, so it can serve as a value, or as a key in the word table,
// without allocating anything.
void *word(uintptr_t n)
{
    return reinterpret_cast<void *>(n);
}

// Passed when a table is destroyed: the values are packed integers, not memory, so there is
// nothing to release.
void keepValue(void *)
{
}

// Grows like the library's own tables: from 11 slots, doubling past load 2.
zlHashTable *growingTextTable()
{
    zlHashTable *table = zlHashCreate(11, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy, zlHashStrKeyFree);
    zlHashSetGrowth(table, 2, 2);
    return table;
}

zlHashTable *growingWordTable()
{
    zlHashTable *table = zlHashCreate(11, zlHashIdentity, zlHashWordEq, zlHashIdentityCopy, zlHashNoFree);
    zlHashSetGrowth(table, 2, 2);
    return table;
}

void BM_HashInsertText_Zl(benchmark::State &state)
{
    const std::vector<std::string> &keys = textKeys(state.range(0));
    for (auto _ : state) {
        zlHashTable *table = growingTextTable();
        // Every iteration starts from an 11-slot table, so each growth step up to the final size
        // is part of the timing.
        for (size_t i = 0; i < (size_t)state.range(0); ++i)
            zlHashPut(table, keys[i].c_str(), word(i));
        zlHashDestroy(table, keepValue);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HashInsertText_Baseline_StdMap(benchmark::State &state)
{
    const std::vector<std::string> &keys = textKeys(state.range(0));
    for (auto _ : state) {
        // Not reserved ahead, so the standard map's rehashing is timed too, and emplace copies
        // each string just as the library table copies its keys.
        std::unordered_map<std::string, void *> table;
        for (size_t i = 0; i < (size_t)state.range(0); ++i)
            table.emplace(keys[i], word(i));
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The timed work of each lookup pair, one function a side, so that callgrind
// can count it alone (--toggle-collect).
__attribute__((noinline)) void lookUpEveryKeyZl(const zlHashTable *table, const std::vector<std::string> &keys,
                                                size_t count)
{
    for (size_t i = 0; i < count; ++i)
        benchmark::DoNotOptimize(zlHashGet(table, keys[i].c_str()));
}

__attribute__((noinline)) void lookUpEveryKeyStdMap(const std::unordered_map<std::string, void *> &table,
                                                    const std::vector<std::string> &keys, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        // Dereferences without checking against end(). That holds only because every key below
        // `count` was inserted before the lookups.
        void *value = table.find(keys[i])->second;
        benchmark::DoNotOptimize(value);
    }
}

void BM_HashLookupText_Zl(benchmark::State &state)
{
    const std::vector<std::string> &keys = textKeys(state.range(0));
    // The table is filled once, outside the timing, so only the lookups are measured.
    zlHashTable *table = growingTextTable();
    for (size_t i = 0; i < (size_t)state.range(0); ++i)
        zlHashPut(table, keys[i].c_str(), word(i));
    for (auto _ : state)
        lookUpEveryKeyZl(table, keys, state.range(0));
    zlHashDestroy(table, keepValue);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HashLookupText_Baseline_StdMap(benchmark::State &state)
{
    const std::vector<std::string> &keys = textKeys(state.range(0));
    std::unordered_map<std::string, void *> table;
    for (size_t i = 0; i < (size_t)state.range(0); ++i)
        table.emplace(keys[i], word(i));
    for (auto _ : state)
        lookUpEveryKeyStdMap(table, keys, state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HashInsertLookupWord_Zl(benchmark::State &state)
{
    for (auto _ : state) {
        zlHashTable *table = growingWordTable();
        // Keys start at 1, so none is the null word. Each key is i * 16, which gives 16, 32, 48
        // and so on, with the low four bits always zero.
        for (uintptr_t i = 1; i <= (uintptr_t)state.range(0); ++i)
            zlHashPut(table, word(i * 16), word(i));
        for (uintptr_t i = 1; i <= (uintptr_t)state.range(0); ++i)
            benchmark::DoNotOptimize(zlHashGet(table, word(i * 16)));
        zlHashDestroy(table, keepValue);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HashInsertLookupWord_Baseline_StdMap(benchmark::State &state)
{
    for (auto _ : state) {
        std::unordered_map<uintptr_t, void *> table;
        for (uintptr_t i = 1; i <= (uintptr_t)state.range(0); ++i)
            table.emplace(i * 16, word(i));
        for (uintptr_t i = 1; i <= (uintptr_t)state.range(0); ++i)
            benchmark::DoNotOptimize(table.find(i * 16)->second);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Range uses the library's default multiplier of 8, so each benchmark runs at 64, 512, 4096 and
// 16384 entries.
BENCHMARK(BM_HashInsertText_Zl)->Range(64, 16384);
BENCHMARK(BM_HashInsertText_Baseline_StdMap)->Range(64, 16384);
BENCHMARK(BM_HashLookupText_Zl)->Range(64, 16384);
BENCHMARK(BM_HashLookupText_Baseline_StdMap)->Range(64, 16384);
BENCHMARK(BM_HashInsertLookupWord_Zl)->Range(64, 16384);
BENCHMARK(BM_HashInsertLookupWord_Baseline_StdMap)->Range(64, 16384);
