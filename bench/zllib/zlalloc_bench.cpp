// The string pool and the tagged allocator against the runtime's malloc and
// free, all on one mix of request sizes: mostly short texts, a few longer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "zllib/zlmem.h"
#include "zllib/zlstring.h"

namespace {

constexpr int kLive = 1024;

const std::vector<size_t> &requestSizes()
{
    static const std::vector<size_t> sizes = [] {
        std::vector<size_t> mix;
        unsigned state = 12345;
        for (int i = 0; i < kLive; ++i) {
            state = state * 1103515245u + 12345u;
            unsigned pick = (state >> 16) % 100;
            // 85% file names and keys, 15% longer texts.
            mix.push_back(pick < 85 ? 2 + pick % 40 : 64 + pick * 3);
        }
        return mix;
    }();
    return sizes;
}

// Keeps kLive blocks alive and replaces every other one per round, so that
// freed memory is reused by requests of other sizes.
template <typename Allocate, typename Release>
void churn(benchmark::State &state, Allocate allocate, Release release)
{
    const std::vector<size_t> &sizes = requestSizes();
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

void BM_StringPool(benchmark::State &state)
{
    churn(
        state, [](size_t n) -> void * { return zlStrAlloc(n); },
        [](void *s) { zlStrFree(static_cast<zlString>(s)); });
}

void BM_MallocForStrings(benchmark::State &state)
{
    churn(state, [](size_t n) { return std::malloc(n); }, [](void *p) { std::free(p); });
}

void BM_TaggedAllocator(benchmark::State &state)
{
    if (zlMemDebugging()) {
        state.SkipWithError("ZL_MEMDBG is set; this measures the normal mode");
        return;
    }
    churn(state, [](size_t n) { return zlMemAlloc(n, "bench"); }, [](void *p) { zlMemFree(p); });
}

void BM_Malloc(benchmark::State &state)
{
    churn(state, [](size_t n) { return std::malloc(n); }, [](void *p) { std::free(p); });
}

BENCHMARK(BM_StringPool);
BENCHMARK(BM_MallocForStrings);
BENCHMARK(BM_TaggedAllocator);
BENCHMARK(BM_Malloc);

} // namespace
