// The library's matcher against the system's POSIX regexec (the baseline),
// on patterns that both dialects read alike and the same subjects; both
// report groups.
// The "matches" counter shows that both find the same number of matches.
#include <benchmark/benchmark.h>

#include <regex.h>

#include <string>
#include <vector>

#include "zllib/zlmem.h"
#include "zllib/zlregexp.h"

namespace {

// Each pattern is given to the library and to regcomp with REG_EXTENDED; a benchmark's range
// argument picks one by index.
const char *const kPatterns[] = {
    "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$",
    "[a-z]+_[0-9]+\\.c$",
    "(foo|bar)baz",
    "error: .*line [0-9]+",
    "^[A-Z][a-z]*$",
};

const std::vector<std::string> &subjects()
{
    // Built once: 64 rounds of six lines, 384 subjects; each round's first five lines are made for
    // one pattern each, e.g. round 3 gives "3.0.21", and the sixth for none.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        for (int i = 0; i < 64; ++i) {
            std::string n = std::to_string(i);
            made.push_back(n + ".0." + std::to_string(i * 7));
            made.push_back("source_" + n + ".c");
            made.push_back("prefix foobaz " + n);
            made.push_back("src/module" + n + ".c: error: undefined symbol at line " + n);
            made.push_back("Capitalised");
            made.push_back("a line of plain text that matches none of the patterns " + n);
        }
        return made;
    }();
    return lines;
}

void BM_ZlRegexpExec(benchmark::State &state)
{
    // Compiled once, outside the timed loop, and freed with zlMemFree after it.
    zlRegexpT *program = zlRegexpCompile(kPatterns[state.range(0)]);
    zlRegexpMatch record;
    long matches = 0;
    for (auto _ : state) {
        for (const std::string &subject : subjects())
            matches += zlRegexpExec(program, &record, subject.c_str());
        benchmark::DoNotOptimize(matches);
    }
    zlMemFree(program);
    // matches accumulates over every iteration; dividing by the iteration count gives matches per
    // pass over the 384 subjects, comparable between the two benchmarks.
    state.counters["matches"] = benchmark::Counter((double)matches / (double)state.iterations());
    state.SetItemsProcessed(state.iterations() * (long)subjects().size());
    state.SetLabel(kPatterns[state.range(0)]);
}

void BM_RegexecBaseline(benchmark::State &state)
{
    regex_t program;
    if (regcomp(&program, kPatterns[state.range(0)], REG_EXTENDED) != 0) {
        state.SkipWithError("regcomp failed");
        return;
    }
    // ZL_REGEXP_GROUPS slots, so regexec fills in groups just as the library's record does.
    regmatch_t groups[ZL_REGEXP_GROUPS];
    long matches = 0;
    for (auto _ : state) {
        for (const std::string &subject : subjects())
            matches += regexec(&program, subject.c_str(), ZL_REGEXP_GROUPS, groups, 0) == 0;
        benchmark::DoNotOptimize(matches);
    }
    regfree(&program);
    state.counters["matches"] = benchmark::Counter((double)matches / (double)state.iterations());
    state.SetItemsProcessed(state.iterations() * (long)subjects().size());
    state.SetLabel(kPatterns[state.range(0)]);
}

constexpr int kPatternCount = sizeof kPatterns / sizeof kPatterns[0];

} // namespace

// One run per pattern, indexes 0 to kPatternCount - 1.
BENCHMARK(BM_ZlRegexpExec)->DenseRange(0, kPatternCount - 1);
BENCHMARK(BM_RegexecBaseline)->DenseRange(0, kPatternCount - 1);
