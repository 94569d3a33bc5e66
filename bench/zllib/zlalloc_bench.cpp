// The string pool on short texts, and the tagged allocator on a mix of
// sizes, each against the runtime's malloc and free on the same requests
// (the "Baseline" of each pair).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "zllib/zlmem.h"
#include "zllib/zlstring.h"

namespace {

constexpr int kLive = 1024;

// Request sizes from a fixed pseudo-random sequence: pick(n) gives 0..99.
template <typename Size>
std::vector<size_t> sizesFrom(Size size)
{
    std::vector<size_t> mix;
    unsigned state = 12345;
    for (int i = 0; i < kLive; ++i) {
        state = state * 1103515245u + 12345u;
        mix.push_back(size((state >> 16) % 100));
    }
    return mix;
}

// File names and keys: 2 to 41 characters, what the pool is for.
const std::vector<size_t> &shortSizes()
{
    static const std::vector<size_t> sizes = sizesFrom([](unsigned pick) { return size_t{2 + pick % 40}; });
    return sizes;
}

// 85% short texts, 15% longer ones.
const std::vector<size_t> &mixedSizes()
{
    static const std::vector<size_t> sizes =
        sizesFrom([](unsigned pick) { return size_t{pick < 85 ? 2 + pick % 40 : 64 + pick * 3}; });
    return sizes;
}

// Keeps kLive blocks alive and replaces every other one per round, so that
// freed memory is reused by requests of other sizes.
template <typename Allocate, typename Release>
void churn(benchmark::State &state, const std::vector<size_t> &sizes, Allocate allocate, Release release)
{
    std::vector<void *> live(kLive);
    for (int i = 0; i < kLive; ++i)
        live[i] = allocate(sizes[i]);
    int round = 0;
    for (auto _ : state) {
        for (int i = round % 2; i < kLive; i += 2) {
            release(live[i]);
            live[i] = allocate(sizes[(i + round) % kLive]);
            benchmark::DoNotOptimize(live[i]);
        }
        ++round;
    }
    for (void *block : live)
        release(block);
    state.SetItemsProcessed(state.iterations() * (kLive / 2));
}

void *mallocBlock(size_t n)
{
    return std::malloc(n);
}

void freeBlock(void *block)
{
    std::free(block);
}

void BM_ShortStrings_Pool(benchmark::State &state)
{
    churn(
        state, shortSizes(), [](size_t n) -> void * { return zlStrAlloc(n); },
        [](void *s) { zlStrFree(static_cast<zlString>(s)); });
}

void BM_ShortStrings_Baseline_Malloc(benchmark::State &state)
{
    churn(state, shortSizes(), mallocBlock, freeBlock);
}

void BM_MixedSizes_TaggedAllocator(benchmark::State &state)
{
    if (zlMemDebugging()) {
        state.SkipWithError("ZL_MEMDBG is set; this measures the normal mode");
        return;
    }
    churn(state, mixedSizes(), [](size_t n) { return zlMemAlloc(n, "bench"); }, [](void *p) { zlMemFree(p); });
}

void BM_MixedSizes_Baseline_Malloc(benchmark::State &state)
{
    churn(state, mixedSizes(), mallocBlock, freeBlock);
}

BENCHMARK(BM_ShortStrings_Pool);
BENCHMARK(BM_ShortStrings_Baseline_Malloc);
BENCHMARK(BM_MixedSizes_TaggedAllocator);
BENCHMARK(BM_MixedSizes_Baseline_Malloc);

} // namespace
