// Raises jump over the frames in between, so every function on the path
// from a protected block to a raise keeps only trivially destructible locals.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <ios>
#include <string>
#include <vector>

#include "zllib/zlexc.h"
#include "zllib/zlmsg.h"
#include "zltest.h"

namespace {

// Takes the mask through a void pointer so that it fits zlExcProtect's callback form. It raises
// the text error "raised" from catalogue "test" under that mask.
void raiseMask(void *mask)
{
    zlRaiseText(*static_cast<uint32_t *>(mask), "test", ZL_SEV_ERROR, "raised");
}

// Shared by the test loop and innerBlock: the two frame masks, the raised mask, and which of the
// two frames caught the raise.
struct Nesting {
    uint32_t outerMask;
    uint32_t innerMask;
    uint32_t raised;
    int innerCaught;
    int outerCaught;
};

// zlExcProtect returns 0 when it caught a raise, so the negation records 1 for caught. If the
// inner mask does not match, the raise jumps straight to the outer frame, this assignment never
// runs, and innerCaught keeps the 0 it started with.
void innerBlock(void *arg)
{
    Nesting *nesting = static_cast<Nesting *>(arg);
    nesting->innerCaught = !zlExcProtect(nesting->innerMask, raiseMask, &nesting->raised, nullptr);
}

TEST(ZlExcTest, InnermostMatchingFrameCatches)
{
    // Each row gives the masks and the expected catcher. In the first row the inner POSTCONDITION
    // frame ignores a PRECONDITION raise, so the outer frame catches it. The last row shows that a
    // raise carrying FPE|SEGV is caught by a frame whose mask holds SEGV alone.
    struct Case {
        uint32_t outerMask;
        uint32_t innerMask;
        uint32_t raised;
        int innerCaught;
        int outerCaught;
    } cases[] = {
        {ZL_EXC_PRECONDITION, ZL_EXC_POSTCONDITION, ZL_EXC_PRECONDITION, 0, 1},
        {ZL_EXC_PRECONDITION, ZL_EXC_PRECONDITION, ZL_EXC_PRECONDITION, 1, 0},
        {ZL_EXC_ALL, ZL_EXC_USER(3), ZL_EXC_USER(3), 1, 0},
        {ZL_EXC_POSTCONDITION, ZL_EXC_PRECONDITION | ZL_EXC_POSTCONDITION, ZL_EXC_POSTCONDITION, 1, 0},
        {ZL_EXC_USER(1), ZL_EXC_POSTCONDITION, ZL_EXC_USER(1), 0, 1},
        {ZL_EXC_ALL, ZL_EXC_SEGV, ZL_EXC_FPE | ZL_EXC_SEGV, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.outerMask << "/" << c.innerMask << "/" << c.raised);
        Nesting nesting = {c.outerMask, c.innerMask, c.raised, 0, 0};
        nesting.outerCaught = !zlExcProtect(c.outerMask, innerBlock, &nesting, nullptr);
        EXPECT_EQ(nesting.innerCaught, c.innerCaught);
        EXPECT_EQ(nesting.outerCaught, c.outerCaught);
        // Once the protected call returns, no error is left current and the raised mask is back to
        // 0.
        EXPECT_EQ(zlExcCurrentError(), nullptr);
        EXPECT_EQ(zlExcRaisedMask(), 0u);
    }
}

// The inner protect completes and returns nonzero, and only then is the raise made. It must reach
// the outer PRECONDITION frame, which shows that the completed inner frame was removed.
void completeThenRaise(void *mask)
{
    int completed = zlExcProtect(*static_cast<uint32_t *>(mask), [](void *) {}, nullptr, nullptr);
    if (completed)
        raiseMask(mask);
}

TEST(ZlExcTest, CompletedBlockRestoresTheOuterFrame)
{
    uint32_t mask = ZL_EXC_PRECONDITION;
    EXPECT_EQ(zlExcProtect(mask, completeThenRaise, &mask, nullptr), 0);
}

// Through its last argument, zlExcProtect hands back the caught chain with exactly one reference,
// which ChainRef owns. A raise made by zlRaiseText carries number 0 and has no further links.
TEST(ZlExcTest, CaughtChainCarriesTheRaisedError)
{
    zltest::ChainRef caught;
    uint32_t mask = ZL_EXC_USER(2);
    ASSERT_EQ(zlExcProtect(mask, raiseMask, &mask, &caught.chain), 0);
    ASSERT_NE(caught.chain, nullptr);
    EXPECT_STREQ(zlErrText(caught.chain), "raised");
    EXPECT_STREQ(zlErrCatalogue(caught.chain), "test");
    EXPECT_EQ(zlErrNumber(caught.chain), 0);
    EXPECT_EQ(caught.chain->refs, 1);
    EXPECT_EQ(caught.chain->next, nullptr);
}

int cleanups;

// The catch block does its cleanup and then passes the same error on to the enclosing frame with
// zlExcReraise.
void cleanUpAndRaiseAgain(void *mask)
{
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        raiseMask(mask);
    } ZL_CATCH(block) {
        ++cleanups;
        zlExcReraise();
    } ZL_END_TRY(block);
}

TEST(ZlExcTest, CleanUpRaisesTheSameErrorOnceMore)
{
    cleanups = 0;
    zltest::ChainRef caught;
    uint32_t mask = ZL_EXC_POSTCONDITION;
    // The reraised error reaches the outer frame once: the cleanup ran once, and the chain still
    // holds only the original error, without linking to itself.
    ASSERT_EQ(zlExcProtect(ZL_EXC_POSTCONDITION, cleanUpAndRaiseAgain, &mask, &caught.chain), 0);
    EXPECT_EQ(cleanups, 1);
    EXPECT_STREQ(zlErrText(caught.chain), "raised");
    EXPECT_EQ(caught.chain->next, nullptr);
}

// Kept in the caller's frame and passed by pointer, because the raises in
// raiseWhileAnotherIsCurrent jump over its own frames, and std::vector is not trivially
// destructible.
struct SecondRaise {
    std::vector<std::string> chainInInner;
    bool firstCurrentAfterInner = false;
    bool noneCurrentAfterOuter = false;
};

// A second raise inside a catch block chains onto the error that is current. The inner catch sees
// the newest error first: "second", then "first". After the inner block ends, "first" is current
// again with its link removed. After the outer block ends, nothing is current.
void raiseWhileAnotherIsCurrent(SecondRaise *seen)
{
    zlExcBlock outer;
    ZL_TRY(outer, ZL_EXC_ALL) {
        zlRaiseText(ZL_EXC_POSTCONDITION, "test", ZL_SEV_ERROR, "first");
    } ZL_CATCH(outer) {
        errorObject *first = zlExcCurrentError();
        zlExcBlock inner;
        ZL_TRY(inner, ZL_EXC_ALL) {
            zlRaiseText(ZL_EXC_PRECONDITION, "test", ZL_SEV_WARNING, "second");
        } ZL_CATCH(inner) {
            for (errorObject *e = zlExcCurrentError(); e != nullptr; e = e->next)
                seen->chainInInner.push_back(zlErrText(e));
        } ZL_END_TRY(inner);
        seen->firstCurrentAfterInner = zlExcCurrentError() == first && first->next == nullptr;
    } ZL_END_TRY(outer);
    seen->noneCurrentAfterOuter = zlExcCurrentError() == nullptr;
}

TEST(ZlExcTest, SecondRaiseChainsNewestFirstAndBlockEndRestoresTheFirst)
{
    SecondRaise seen;
    raiseWhileAnotherIsCurrent(&seen);
    EXPECT_EQ(seen.chainInInner, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(seen.firstCurrentAfterInner);
    EXPECT_TRUE(seen.noneCurrentAfterOuter);
}

// Reraising the outer block's current error inside an inner block gives the inner block that same
// object. After the inner block ends, the object is still current and its text is intact.
void reraiseCurrentInInnerBlock(bool *keptCurrent)
{
    zlExcBlock outer;
    ZL_TRY(outer, ZL_EXC_ALL) {
        zlRaiseText(ZL_EXC_POSTCONDITION, "test", ZL_SEV_ERROR, "only");
    } ZL_CATCH(outer) {
        errorObject *caught = zlExcCurrentError();
        zlExcBlock inner;
        ZL_TRY(inner, ZL_EXC_ALL) {
            zlExcReraise();
        } ZL_CATCH(inner) {
        } ZL_END_TRY(inner);
        *keptCurrent = zlExcCurrentError() == caught && std::string(zlErrText(caught)) == "only";
    } ZL_END_TRY(outer);
}

TEST(ZlExcTest, InnerBlockCatchingTheOuterErrorLeavesItCurrent)
{
    bool keptCurrent = false;
    reraiseCurrentInInnerBlock(&keptCurrent);
    EXPECT_TRUE(keptCurrent);
    EXPECT_EQ(zlExcCurrentError(), nullptr);
}

// The summary is appended to the current error and raised, so the chain it carries already holds
// the cause. The outer catch must see summary and then cause, each exactly once.
void raiseChainHoldingTheCurrentError(std::vector<std::string> *texts)
{
    zlExcBlock outer;
    ZL_TRY(outer, ZL_EXC_ALL) {
        zlExcBlock inner;
        ZL_TRY(inner, ZL_EXC_ALL) {
            zlRaiseText(ZL_EXC_POSTCONDITION, "test", ZL_SEV_ERROR, "cause");
        } ZL_CATCH(inner) {
            errorObject *summary = zlErrNewText("test", ZL_SEV_ERROR, "summary");
            zlRaise(ZL_EXC_POSTCONDITION, zlErrAppend(summary, zlExcCurrentError()));
        } ZL_END_TRY(inner);
    } ZL_CATCH(outer) {
        // The cap of 5 stops the walk if the chain were to loop, so the test fails on the
        // comparison instead of hanging.
        for (errorObject *e = zlExcCurrentError(); e != nullptr && texts->size() < 5; e = e->next)
            texts->push_back(zlErrText(e));
    } ZL_END_TRY(outer);
}

TEST(ZlExcTest, RaisingAChainThatHoldsTheCurrentErrorLinksItOnce)
{
    std::vector<std::string> texts;
    raiseChainHoldingTheCurrentError(&texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"summary", "cause"}));
    EXPECT_EQ(zlExcCurrentError(), nullptr);
}

// Owns one retained reference and releases it on destruction. It lives in the test loop, outside
// the frames a raise can jump over.
struct Caught {
    errorObject *chain = nullptr;
    uint32_t mask = 0;
    ~Caught() { zlErrRelease(chain); }
};

void catchEverything(void (*raise)(), Caught *caught)
{
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        raise();
    } ZL_CATCH(block) {
        caught->mask = zlExcRaisedMask();
        // Retained so that the chain outlives the block, which clears the current error when it
        // ends.
        caught->chain = zlErrRetain(zlExcCurrentError());
    } ZL_END_TRY(block);
}

TEST(ZlExcTest, RaiseFormsBuildTheirErrors)
{
    // Static, so that the captureless lambdas below can reach it and still convert to plain
    // function pointers. Its message 77 carries the [W] prefix, which gives warning severity. For
    // example, "x" formats to "value x out of range".
    static zlMsgFile *catalogue = zltest::catalogueWith(77, "[W]value %s out of range");
    // zlRaisePre builds the location "in call to routine doWork()", while zlRaisePost uses its
    // first argument as the location unchanged. A nonzero condition passed to zlRequire raises
    // PRECONDITION and drops its second argument. With no message file, zlRequire falls back to
    // catalogue "zllib", message 1155, at error severity.
    struct Case {
        void (*raise)();
        uint32_t mask;
        const char *catalogue;
        const char *location;
        int number;
        int severity;
        const char *text;
    } cases[] = {
        {[] { zlRaisePre("doWork", catalogue, 77, "x"); }, ZL_EXC_PRECONDITION, "zltest77",
         "in call to routine doWork()", 77, ZL_SEV_WARNING, "value x out of range"},
        {[] { zlRaisePost("reading file", catalogue, 77, "y"); }, ZL_EXC_POSTCONDITION, "zltest77",
         "reading file", 77, ZL_SEV_WARNING, "value y out of range"},
        {[] { zlRaiseMsg(ZL_EXC_USER(5), nullptr, catalogue, 77, "z"); }, ZL_EXC_USER(5), "zltest77", nullptr,
         77, ZL_SEV_WARNING, "value z out of range"},
        {[] { zlRaiseText(ZL_EXC_FPE, "mine", ZL_SEV_NOTE, "note"); }, ZL_EXC_FPE, "mine", nullptr, 0,
         ZL_SEV_NOTE, "note"},
        {[] { zlRequire(1, "ignored", catalogue, 77, "w"); }, ZL_EXC_PRECONDITION, "zltest77", nullptr, 77,
         ZL_SEV_WARNING, "value w out of range"},
        {[] { zlRequire(1, nullptr, nullptr, 77); }, ZL_EXC_PRECONDITION, "zllib", nullptr, 1155,
         ZL_SEV_ERROR, "A required condition failed, and no message file was given to describe it."},
    };
    for (const Case &c : cases) {
        // Every row has text, so the fallback label is never used.
        SCOPED_TRACE(c.text ? c.text : "(catalogue text)");
        Caught caught;
        catchEverything(c.raise, &caught);
        ASSERT_NE(caught.chain, nullptr);
        EXPECT_EQ(caught.mask, c.mask);
        EXPECT_STREQ(zlErrCatalogue(caught.chain), c.catalogue);
        EXPECT_STREQ(zlErrLocation(caught.chain), c.location);
        EXPECT_EQ(zlErrNumber(caught.chain), c.number);
        EXPECT_EQ(zlErrSeverity(caught.chain), c.severity);
        if (c.text != nullptr) {
            EXPECT_STREQ(zlErrText(caught.chain), c.text);
        }
    }
}

// A zero condition returns 0 and raises nothing.
TEST(ZlExcTest, RequireWithoutFailureRaisesNothing)
{
    EXPECT_EQ(zlRequire(0, "ignored", nullptr, 1), 0);
    EXPECT_EQ(zlExcCurrentError(), nullptr);
}

TEST(ZlExcTest, NamesOfMasks)
{
    // User bits begin at 0x10000 as number 1, so 0x40000 is 3 and 0x800000 is 8. Any other value
    // is shown in decimal as an unknown type, and ZL_EXC_ALL prints as -1.
    struct Case {
        uint32_t mask;
        const char *name;
    } cases[] = {
        {ZL_EXC_PRECONDITION, "subroutine pre-condition not met"},
        {ZL_EXC_POSTCONDITION, "subroutine failed to fulfill contract"},
        {ZL_EXC_BUS_ERROR, "bus error"},
        {ZL_EXC_SEGV, "segmentation violation"},
        {ZL_EXC_FPE, "floating point exception"},
        {0x10000, "user-defined exception 1"},
        {0x40000, "user-defined exception 3"},
        {0x800000, "user-defined exception 8"},
        {3, "unknown exception type 3"},
        {0x1000000, "unknown exception type 16777216"},
        {ZL_EXC_ALL, "unknown exception type -1"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(zlExcName(c.mask), c.name);
}

TEST(ZlExcTest, NullCallbackDoesNothing)
{
    EXPECT_EQ(zlNullCallback(), 1);
}

void raiseUnderMaskTwo(void *)
{
    zlRaiseText(ZL_EXC_PRECONDITION, "test", ZL_SEV_WARNING, "nobody catches");
}

// An uncaught raise prints the error and "Abnormal program termination", then exits with status 3.
// A protect frame whose mask does not match does not stop this. Fatal severity adds a banner
// before the message.
TEST(ZlExcDeathTest, UncaughtRaiseReportsAndEndsWithStatus3)
{
    zltest::useFreshProcesses();
    EXPECT_EXIT(zlRaiseText(ZL_EXC_PRECONDITION, "test", ZL_SEV_WARNING, "nobody catches"),
                testing::ExitedWithCode(3),
                "^test: Warning: nobody catches\nAbnormal program termination\n$");
    EXPECT_EXIT(zlExcProtect(ZL_EXC_POSTCONDITION, raiseUnderMaskTwo, nullptr, nullptr),
                testing::ExitedWithCode(3), "nobody catches\nAbnormal program termination");
    EXPECT_EXIT(zlRaiseText(ZL_EXC_POSTCONDITION, "test", ZL_SEV_FATAL, "broken"), testing::ExitedWithCode(3),
                "\n\\*\\*\\* Fatal error encountered \\*\\*\\*\ntest: Fatal: broken\nAbnormal program termination");
}

} // namespace
