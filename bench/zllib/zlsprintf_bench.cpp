// The printf engine against the runtime's snprintf on the same formats and
// arguments.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "zllib/zlsprintf.h"

namespace {

#define FORMAT_CASES(X)                                                         \
    X(Text, "plain text without conversions")                                    \
    X(Mixed, "%s = %d (%5.2f) [%-8s] %x", "name", 42, 3.14159, "left", 255)       \
    X(Long, "%ld items in %s", 1234567890L, "C:\\work\\library\\lib.cfg")

#define BENCH_CASE(name, ...)                                                   \
    void BM_Engine##name(benchmark::State &state)                               \
    {                                                                           \
        char buffer[256];                                                       \
        for (auto _ : state) {                                                  \
            zlSnprintf(buffer, sizeof buffer, __VA_ARGS__);                     \
            benchmark::DoNotOptimize(buffer);                                   \
        }                                                                       \
    }                                                                           \
    BENCHMARK(BM_Engine##name);                                                 \
    void BM_Snprintf##name(benchmark::State &state)                             \
    {                                                                           \
        char buffer[256];                                                       \
        for (auto _ : state) {                                                  \
            snprintf(buffer, sizeof buffer, __VA_ARGS__);                       \
            benchmark::DoNotOptimize(buffer);                                   \
        }                                                                       \
    }                                                                           \
    BENCHMARK(BM_Snprintf##name);

FORMAT_CASES(BENCH_CASE)

// Positional arguments run the engine's two passes; glibc's snprintf takes
// the same numbered form.
void BM_EnginePositional(benchmark::State &state)
{
    char buffer[256];
    for (auto _ : state) {
        zlSnprintf(buffer, sizeof buffer, "%2$s: %1$d of %3$s", 7, "item", "list");
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_EnginePositional);

void BM_SnprintfPositional(benchmark::State &state)
{
    char buffer[256];
    for (auto _ : state) {
        snprintf(buffer, sizeof buffer, "%2$s: %1$d of %3$s", 7, "item", "list");
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_SnprintfPositional);

} // namespace
