// The library loader with test libraries built beside the test program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

#include "zlfstest.h"
#include "zllib/zldlc.h"
#include "zllib/zlmsg.h"
#include "zltest.h"

namespace {

// An empty fixture that only groups the loader tests.
class ZsDlc : public ::testing::Test {};

// The error raised by body(arg) under any mask: its number and text.
struct Caught {
    // The number stays 0 and the text stays empty when the body returns without raising.
    int number = 0;
    std::string text;
    uint32_t mask = 0;
};

// Runs body under zlExcProtect with the given mask. If it raises, the number and text are copied
// out of the chain while the ChainRef still holds it, and a null text is stored as empty.
Caught caughtFrom(uint32_t mask, void (*body)(void *), void *arg)
{
    zltest::ChainRef chain;
    Caught caught;
    if (!zlExcProtect(mask, body, arg, &chain.chain)) {
        caught.number = zlErrNumber(chain.chain);
        caught.text = zlErrText(chain.chain) ? zlErrText(chain.chain) : "";
    }
    return caught;
}

TEST_F(ZsDlc, LoadsBesideTheProgramAndCallsEntryPoints)
{
    // The name is asked for with a ".dll" ending, and the handle reports it as "zsdlctest.DLL".
    // Later tests ask with ".so" or with no ending at all and get the same reported name.
    zsDlc *handle = zsDlcLoad("zsdlctest.dll");
    EXPECT_STREQ(zsDlcName(handle), "zsdlctest.DLL");
    EXPECT_EQ(handle->refcount, 1);
    EXPECT_NE(zsDlcSym(handle, "twice"), nullptr);
    EXPECT_EQ(zsDlcSym(handle, "absent"), nullptr);
    EXPECT_EQ(zsDlcCall(handle, "twice", 21), 42);
    EXPECT_EQ(zsDlcInit(handle, 1, 2, 0), 103);
    EXPECT_EQ(zsDlcAvailable(), 1);
    zsDlcUnload(handle);
}

TEST_F(ZsDlc, RaisesForACallOfAMissingSymbol)
{
    // Asked for as ".so", the library is still named "zsdlctest.DLL" in the raised text.
    zsDlc *handle = zsDlcLoad("zsdlctest.so");
    Caught caught = caughtFrom(ZL_EXC_POSTCONDITION, [](void *h) { zsDlcCall(static_cast<zsDlc *>(h), "absent"); },
                               handle);
    EXPECT_EQ(caught.number, 1007);
    EXPECT_NE(caught.text.find("No symbol absent in library zsdlctest.DLL."), std::string::npos) << caught.text;
    zsDlcUnload(handle);
}

TEST_F(ZsDlc, GivesZeroForAMissingInitAndUnloadsWithoutFini)
{
    zsDlc *handle = zsDlcLoad("zsdlcplain");
    // A library with no init entry gives 0 from zsDlcInit, and unloading it needs no fini.
    EXPECT_EQ(zsDlcInit(handle), 0);
    zsDlcUnload(handle);
}

// A global counter, because the hook must be a captureless lambda that converts to a plain
// function pointer.
int finiRuns;

TEST_F(ZsDlc, RunsFiniWhenUnloading)
{
    zsDlc *handle = zsDlcLoad("zsdlctest.dll");
    finiRuns = 0;
    auto setHook = reinterpret_cast<void (*)(void (*)())>(zsDlcSym(handle, "setFiniHook"));
    setHook([] { ++finiRuns; });
    zsDlcUnload(handle);
    EXPECT_EQ(finiRuns, 1);
}

TEST_F(ZsDlc, FreesTheLibraryThenRaisesWhatFiniRaised)
{
    zsDlc *handle = zsDlcLoad("zsdlctest.dll");
    // The extra reference keeps the handle alive after the unload below, so its flags and refcount
    // can still be read.
    zsDlcAddRef(handle);
    auto setHook = reinterpret_cast<void (*)(void (*)())>(zsDlcSym(handle, "setFiniHook"));
    setHook([] { zlRaiseText(ZL_EXC_USER(3), "zltest", ZL_SEV_ERROR, "fini failed"); });
    Caught caught = caughtFrom(ZL_EXC_USER(3), [](void *h) { zsDlcUnload(static_cast<zsDlc *>(h)); }, handle);
    EXPECT_EQ(caught.text, "fini failed");
    // The library counts as unloaded even though fini raised, and the added reference remains.
    EXPECT_EQ(handle->flags & ZS_DLC_UNLOADED, static_cast<uint32_t>(ZS_DLC_UNLOADED));
    EXPECT_EQ(handle->refcount, 1);
    // Still referenced, the unloaded handle answers with 1002.
    for (void (*operation)(void *) : {
             +[](void *h) { zsDlcSym(static_cast<zsDlc *>(h), "twice"); },
             +[](void *h) { zsDlcAddRef(static_cast<zsDlc *>(h)); },
             +[](void *h) { zsDlcUnload(static_cast<zsDlc *>(h)); },
         }) {
        Caught unloaded = caughtFrom(ZL_EXC_POSTCONDITION, operation, handle);
        EXPECT_EQ(unloaded.number, 1002);
        EXPECT_EQ(unloaded.text, "Library zsdlctest.DLL is no longer loaded.");
    }
    // Release, not Unload, drops the reference left by zsDlcAddRef, since Unload on this handle
    // now raises.
    zsDlcRelease(handle);
}

TEST_F(ZsDlc, RaisesForALibraryThatDoesNotLoad)
{
    Caught caught = caughtFrom(ZL_EXC_POSTCONDITION, [](void *) { zsDlcLoad("zlnosuch.dll"); }, nullptr);
    EXPECT_EQ(caught.number, 1005);
    EXPECT_NE(caught.text.find("Can't load library zlnosuch.DLL (error code = "), std::string::npos) << caught.text;
}

TEST_F(ZsDlc, NeverLooksInTheCurrentDirectory)
{
    zltest::TempTree tree;
    char self[4096];
    // readlink writes no terminator, so one byte is kept free and the terminator is added by hand.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = '\0';
    std::filesystem::copy_file(std::filesystem::path(self).parent_path() / "zsdlcplain.so", tree / "zlcwdonly.so");
    zltest::ScopedCwd cwd(tree.root());
    // Only the temporary directory, now the current one, holds zlcwdonly. Loading by bare name
    // fails with 1005, while the full backslash path below loads it.
    Caught caught = caughtFrom(ZL_EXC_POSTCONDITION, [](void *) { zsDlcLoad("zlcwdonly.dll"); }, nullptr);
    EXPECT_EQ(caught.number, 1005);
    zsDlc *handle = zsDlcLoad((tree.sys() + "\\zlcwdonly.dll").c_str());
    zsDlcUnload(handle);
}

// A relative folder is taken from the program's folder, whatever the current
// directory holds under the same name.
TEST_F(ZsDlc, TakesARelativeFolderFromTheProgramsFolder)
{
    zltest::TempTree tree;
    std::filesystem::create_directories(tree / "zlsub");
    std::filesystem::copy_file(std::filesystem::canonical("/proc/self/exe").parent_path() / "zsdlcplain.so",
                               tree / "zlsub" / "zsdlcsub.so");
    zltest::ScopedCwd cwd(tree.root());
    zsDlc *handle = zsDlcLoad("zlsub\\zsdlcsub.dll");
    Dl_info info{};
    // dladdr names the file that defines the symbol, so comparing canonical paths shows which copy
    // of zsdlcsub was loaded.
    ASSERT_NE(dladdr(reinterpret_cast<void *>(zsDlcSym(handle, "plain")), &info), 0);
    EXPECT_EQ(std::filesystem::canonical(info.dli_fname),
              std::filesystem::canonical("/proc/self/exe").parent_path() / "zlsub" / "zsdlcsub.so");
    zsDlcUnload(handle);
}

TEST_F(ZsDlc, BuildsErrorsWithTheSystemErrorText)
{
    // The error text carries "(error code = 2)", so the code is taken from errno as it stands when
    // the error is built.
    errno = 2;
    zltest::ChainRef error{zsDlcErrorWithCode("lib.DLL", 1005)};
    EXPECT_STREQ(zlErrText(error.chain), "Can't load library lib.DLL (error code = 2)");
    EXPECT_STREQ(zlErrCatalogue(error.chain), "zslib");
}

} // namespace
