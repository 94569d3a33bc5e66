// The printf engine against the runtime's snprintf (the baseline) on the
// same formats and arguments. Each format reaches both calls through a
// pointer the compiler cannot see through, so neither call is folded into
// stores at compile time.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "zllib/zlsprintf.h"

namespace {

// format_arg: the compilers check each call's literal format against its
// arguments, as if the literal were passed itself.
__attribute__((format_arg(1))) const char *hidden(const char *format)
{
    benchmark::DoNotOptimize(format);
    return format;
}

#define FORMAT_CASES(X)                                                                         \
    X(Text, "plain text without conversions")                                                   \
    X(Mixed, "%s = %d (%5.2f) [%-8s] %x", "name", 42, 3.14159, "left", 255)                     \
    X(Long, "%ld items in %s", 1234567890L, "C:\\work\\library\\lib.cfg")                       \
    X(Positional, "%2$s: %1$d of %3$s", 7, "item", "list")

#define BENCH_CASE(name, format, ...)                                                           \
    void BM_SnprintfBaseline_##name(benchmark::State &state)                                    \
    {                                                                                           \
        char buffer[256];                                                                       \
        for (auto _ : state) {                                                                  \
            snprintf(buffer, sizeof buffer, hidden(format) __VA_OPT__(, ) __VA_ARGS__);         \
            benchmark::DoNotOptimize(buffer);                                                   \
        }                                                                                       \
    }                                                                                           \
    BENCHMARK(BM_SnprintfBaseline_##name);                                                      \
    void BM_ZlSnprintf_##name(benchmark::State &state)                                          \
    {                                                                                           \
        char buffer[256];                                                                       \
        for (auto _ : state) {                                                                  \
            zlSnprintf(buffer, sizeof buffer, hidden(format) __VA_OPT__(, ) __VA_ARGS__);       \
            benchmark::DoNotOptimize(buffer);                                                   \
        }                                                                                       \
    }                                                                                           \
    BENCHMARK(BM_ZlSnprintf_##name);

FORMAT_CASES(BENCH_CASE)

} // namespace
