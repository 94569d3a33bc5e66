// Puts the library's compiled catalogues and a scratch folder for the
// tests' own on WDIR, and sends the error log to the scratch folder. The
// catalogues open at their first use, so that tests of the allocator's
// reports see only their own blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "zllib/zldufsb.h"
#include "zllib/zlmsgcmp.h"
#include "zllib/zlwdir.h"
#include "zltest.h"

namespace zltest {

namespace fs = std::filesystem;

std::string catalogueDir()
{
    return ZL_TEST_CATALOGUE_DIR;
}

// Death tests run in fresh copies of the program; they share the scratch
// folder of the program that started them, which alone removes it.
static bool ownsScratchDir = false;

std::string scratchDir()
{
    static const std::string dir = [] {
        if (const char *inherited = std::getenv("ZLTEST_SCRATCH"))
            return std::string(inherited);
        fs::path path = fs::temp_directory_path() / ("zltest_catalogues_" + std::to_string(getpid()));
        fs::create_directories(path);
        setenv("ZLTEST_SCRATCH", path.c_str(), 1);
        ownsScratchDir = true;
        return path.string();
    }();
    return dir;
}

std::string systemPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

static void useCatalogueDirs()
{
    setenv("WDIR", (systemPath(catalogueDir()) + ";" + systemPath(scratchDir())).c_str(), 1);
    zlWdirReset();
}

std::string compileCatalogue(const std::string &name, const std::string &source, std::vector<int> *statuses)
{
    std::string sourcePath = scratchDir() + "/" + name + ".msg";
    std::string catalogPath = scratchDir() + "/" + name + ".zmb";
    FILE *out = std::fopen(sourcePath.c_str(), "w");
    std::fputs(source.c_str(), out);
    std::fclose(out);
    FILE *in = std::fopen(sourcePath.c_str(), "r");
    zlDufsB *catalogue = zlDufsBFopen(catalogPath.c_str(), "w");
    EXPECT_NE(catalogue, nullptr) << catalogPath;
    zlMsgCompile(in, catalogue,
                 [](int status, int, int, const char *, void *arg) {
                     if (arg != nullptr)
                         static_cast<std::vector<int> *>(arg)->push_back(status);
                     return 1;
                 },
                 statuses);
    zlDufsBFclose(catalogue);
    std::fclose(in);
    useCatalogueDirs();
    return catalogPath;
}

// The compiler refuses a severity letter it does not know; the run time
// reads it as an error. Such a text is compiled with the letter E and the
// letter is put back into the file.
static std::string compiledForm(const std::string &text)
{
    static const std::string known = "DSIWEFZ";
    if (text.size() > 2 && text[0] == '[' && text[2] == ']' && known.find(text[1]) == std::string::npos)
        return "[E" + text.substr(2);
    return text;
}

zlMsgFile *catalogueWith(int number, const char *text)
{
    std::string name = "zltest" + std::to_string(number);
    std::string compiled = compiledForm(text);
    std::string path =
        compileCatalogue(name, "#define TEXT " + std::to_string(number) + " /* \"" + compiled + "\" */\n");
    if (compiled != text) {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        file.seekp(static_cast<std::streamoff>(bytes.find(compiled)) + 1);
        file.put(text[1]);
    }
    return zlMsgFileOpen(name.c_str(), nullptr, nullptr, nullptr, nullptr);
}

namespace {

class CatalogueEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        useCatalogueDirs();
        setenv("ZL_LOGDIR", systemPath(scratchDir()).c_str(), 0);
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (ownsScratchDir)
            fs::remove_all(scratchDir(), ignored);
    }
};

[[maybe_unused]] ::testing::Environment *const environment =
    ::testing::AddGlobalTestEnvironment(new CatalogueEnvironment);

} // namespace

} // namespace zltest
