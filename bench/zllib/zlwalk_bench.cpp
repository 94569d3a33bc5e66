// A wildcard walk over a generated tree of 20,000 files: the library's walk
// (one wildcard level per directory, directories visited through the walk
// too) against nftw with a case-insensitive name match, counting the same
// "*.sym" files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fnmatch.h>
#include <ftw.h>
#include <stdlib.h>

#include "zllib/zlfile.h"
#include "zllib/zlwalk.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDirectories = 20;
constexpr int kFilesPerDirectory = 1000;
// Even-numbered files end in ".SYM" and odd ones in ".txt", so 20 × 1000 / 2 = 10,000 files match.
constexpr int kSymFiles = kDirectories * kFilesPerDirectory / 2;

// Made once per benchmark process, removed at its end.
class GeneratedTree {
public:
    GeneratedTree()
    {
        std::string pattern = (fs::temp_directory_path() / "zlwalkXXXXXX").string();
        // mkdtemp replaces XXXXXX in the string's own buffer, and canonical gives the resolved
        // absolute path.
        root_ = fs::canonical(mkdtemp(pattern.data()));
        for (int d = 0; d < kDirectories; ++d) {
            const fs::path directory = root_ / ("lib" + std::to_string(d));
            fs::create_directory(directory);
            for (int f = 0; f < kFilesPerDirectory; ++f)
                std::ofstream(directory / ("part" + std::to_string(f) + (f % 2 ? ".txt" : ".SYM")));
        }
        // The root with "C:" in front and backslashes is the form passed to zlFileLoop; nftw gets
        // root() unchanged.
        system_ = "C:" + root_.string();
        for (char &c : system_)
            if (c == '/')
                c = '\\';
    }
    ~GeneratedTree() { fs::remove_all(root_); }

    const fs::path &root() const { return root_; }
    const std::string &systemRoot() const { return system_; }

private:
    fs::path root_;
    std::string system_;
};

const GeneratedTree &tree()
{
    // Made on the first call and removed by its destructor when the process exits.
    static GeneratedTree generated;
    return generated;
}

int countFile(const char *, void *count)
{
    ++*static_cast<int *>(count);
    return 1;
}

// For each directory, first counts its "*.sym" files, then loops over its subdirectories with
// walkDirectory itself as the callback, going one level deeper per call.
int walkDirectory(const char *directory, void *count)
{
    zlFileLoop((std::string(directory) + "\\*.sym").c_str(), ZL_KIND_FILE, countFile, count);
    zlFileLoop((std::string(directory) + "\\*").c_str(), ZL_KIND_DIR, walkDirectory, count);
    return 1;
}

void BM_WalkTree_ZlFileLoop(benchmark::State &state)
{
    const std::string root = tree().systemRoot();
    for (auto _ : state) {
        int count = 0;
        walkDirectory(root.c_str(), &count);
        if (count != kSymFiles)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(count);
    }
    // Items count all 20,000 files per iteration, not only the 10,000 matches.
    state.SetItemsProcessed(state.iterations() * kDirectories * kFilesPerDirectory);
}
BENCHMARK(BM_WalkTree_ZlFileLoop)->Unit(benchmark::kMillisecond);

// A global, since nftw's callback has no user-data argument.
int nftwCount;

int countMatching(const char *path, const struct stat *, int type, struct FTW *at)
{
    // path + at->base is the name without its directory; FNM_CASEFOLD lets "*.sym" match ".SYM".
    if (type == FTW_F && fnmatch("*.sym", path + at->base, FNM_CASEFOLD) == 0)
        ++nftwCount;
    return 0;
}

void BM_WalkTree_Baseline_Nftw(benchmark::State &state)
{
    const std::string root = tree().root().string();
    for (auto _ : state) {
        nftwCount = 0;
        // At most 16 directory descriptors stay open; FTW_PHYS does not follow symbolic links.
        nftw(root.c_str(), countMatching, 16, FTW_PHYS);
        if (nftwCount != kSymFiles)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(nftwCount);
    }
    state.SetItemsProcessed(state.iterations() * kDirectories * kFilesPerDirectory);
}
BENCHMARK(BM_WalkTree_Baseline_Nftw)->Unit(benchmark::kMillisecond);

} // namespace
