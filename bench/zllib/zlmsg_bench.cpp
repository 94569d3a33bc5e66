// Message lookup and expansion: texts served from the cache against texts
// read from the catalogue file (more distinct texts than the cache holds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "zllib/zldufsb.h"
#include "zllib/zlmsg.h"
#include "zllib/zlmsgcmp.h"
#include "zllib/zlwdir.h"

namespace {

constexpr int MESSAGES = 200; // more than the cache's 80 entries

zlMsgFile *benchCatalogue()
{
    // A function-local static runs the lambda once, on the first benchmark's setup before its
    // timed loop, so both benchmarks share one catalogue.
    static zlMsgFile *catalogue = [] {
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() / "zlmsg_bench";
        fs::create_directories(dir);
        // The source has a version define V, then defines M1 to M200, each number being its
        // message id and its comment the text, e.g. M7 is 7 with "[W]value %s of message 7 is out
        // of range %d..%d".
        std::string source = "#define V 0 /* \"1.0.0\" */\n";
        for (int number = 1; number <= MESSAGES; ++number)
            source += "#define M" + std::to_string(number) + " " + std::to_string(number) +
                      " /* \"[W]value %s of message " + std::to_string(number) + " is out of range %d..%d\" */\n";
        FILE *in = std::tmpfile();
        std::fputs(source.c_str(), in);
        zlDufsB *out = zlDufsBFopen((dir / "zlbench.zmb").c_str(), "w");
        zlMsgCompile(in, out, [](int, int, int, const char *, void *) { return 1; }, nullptr);
        zlDufsBFclose(out);
        std::fclose(in);
        std::string wdir = dir.string();
        for (char &c : wdir)
            if (c == '/')
                c = '\\';
        // The directory goes into WDIR with backslashes for slashes, and zlWdirReset runs before
        // the catalogue is opened by its base name.
        setenv("WDIR", wdir.c_str(), 1);
        zlWdirReset();
        return zlMsgFileOpen("zlbench", nullptr, nullptr, nullptr, nullptr);
    }();
    return catalogue;
}

void BM_ExpandCached(benchmark::State &state)
{
    zlMsgFile *catalogue = benchCatalogue();
    for (auto _ : state)
        benchmark::DoNotOptimize(zlMsgExpand(catalogue, 7, "x", 1, 10));
}
BENCHMARK(BM_ExpandCached);

void BM_ExpandColdRead(benchmark::State &state)
{
    zlMsgFile *catalogue = benchCatalogue();
    int number = 0;
    for (auto _ : state) {
        // Starting from 0 this gives 1, 2, ..., 200, then 200 % 200 + 1 wraps back to 1.
        number = number % MESSAGES + 1; // cycling through 200 texts misses the cache every time
        benchmark::DoNotOptimize(zlMsgExpand(catalogue, number, "x", 1, 10));
    }
}
BENCHMARK(BM_ExpandColdRead);

} // namespace
