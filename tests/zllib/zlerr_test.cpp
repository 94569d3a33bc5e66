/*
 * Tests building error records from catalogue messages or directly from their fields, and the
 * reference-counted chains those records form. Each test builds records through zlErrBuild,
 * zlErrNew or zlErrNewText and flattens the resulting chain with recordsOf, which follows next
 * pointers from the head, into Record values that compare by value. Most chains are held by
 * zltest::ChainRef for the test's span. The chain fixture forces every record's count to two, so a
 * test can see which records an operation released. The death tests run in fresh processes because
 * they replace the library's own catalogue or count live allocations by memory tag.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "zllib/zlerr.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlwdir.h"
#include "zltest.h"

namespace {

// Flattened copy of one error record. The defaulted == lets EXPECT_EQ compare whole chains, and a
// difference in any field fails the check.
struct Record {
    std::string catalogue;
    int number;
    int severity;
    std::string text;
    bool operator==(const Record &) const = default;
};

// Gives gtest a readable catalogue/number/severity/text form when it prints a failing Record.
std::ostream &operator<<(std::ostream &out, const Record &r)
{
    return out << r.catalogue << "/" << r.number << "/" << r.severity << "/" << r.text;
}

// Copies records from the head until a null next pointer; a null chain gives an empty vector, and
// null catalogue or text become empty strings.
std::vector<Record> recordsOf(const errorObject *chain)
{
    std::vector<Record> records;
    for (; chain != nullptr; chain = chain->next)
        records.push_back({chain->catalogue ? chain->catalogue : "", chain->number, chain->severity,
                           chain->text ? chain->text : ""});
    return records;
}

// The catalogue name the tests expect for a message made by zltest::catalogueWith; for example,
// 101 gives zltest101.
std::string testCatalogue(int number)
{
    return "zltest" + std::to_string(number);
}

// Builds an unlocated record from a one-message catalogue holding text under number. The argument
// fills the message's conversion, as the %s in case 101 shows.
errorObject *built(int number, const char *text, const char *argument = "")
{
    return zlErrBuild(nullptr, zltest::catalogueWith(number, text), number, argument);
}

TEST(ZlErrBuild, SeverityPrefixOfCatalogueMessages)
{
    // The bracketed prefix picks the severity and is stripped from the text. Spaces inside the
    // brackets are ignored, as are extra closing brackets before the letter (case 104), and the
    // letter's case does not matter. An unknown letter or a blank prefix gives error severity, and
    // the text after ] keeps any leading space (case 105).
    struct Case {
        int number;
        const char *message;
        int severity;
        const char *text;
    } cases[] = {
        {101, "[W]file %s missing", ZL_SEV_WARNING, "file a.txt missing"},
        {102, "[ w ]spaced", ZL_SEV_WARNING, "spaced"},
        {103, "[Q]odd letter", ZL_SEV_ERROR, "odd letter"},
        {104, "[]]F]after brackets", ZL_SEV_FATAL, "after brackets"},
        {105, "[z] internal", ZL_SEV_INTERNAL, " internal"},
        {106, "[  ]blank prefix", ZL_SEV_ERROR, "blank prefix"},
        {107, "[D]off", ZL_SEV_DISABLED, "off"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Only case 101 has a conversion for the a.txt argument; the other messages ignore it.
        zltest::ChainRef error{built(c.number, c.message, "a.txt")};
        EXPECT_EQ(recordsOf(error.chain), (std::vector<Record>{{testCatalogue(c.number), c.number, c.severity, c.text}}));
        // A freshly built record carries a single reference, the one the ChainRef holds.
        EXPECT_EQ(error.chain->refs, 1);
    }
}

TEST(ZlErrBuild, MalformedPrefixGetsTheLibraryExplanationFirst)
{
    // An unusable prefix yields two records: a zllib record numbered by the kind of failure, then
    // the original message. Case 111 has a readable letter and keeps warning severity, while the
    // other cases fall back to error.
    struct Case {
        int number;
        const char *message;
        int failure;
        int severity;
    } cases[] = {
        {111, "[W]", 1107, ZL_SEV_WARNING},
        {112, "no bracket", 1101, ZL_SEV_ERROR},
        {113, "[W no closing", 1104, ZL_SEV_ERROR},
        {114, "[]", 1104, ZL_SEV_ERROR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        zltest::ChainRef error{built(c.number, c.message)};
        std::vector<Record> records = recordsOf(error.chain);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].catalogue, "zllib");
        EXPECT_EQ(records[0].number, c.failure);
        // The second record's text is the whole message, with its prefix still in place.
        EXPECT_EQ(records[1], (Record{testCatalogue(c.number), c.number, c.severity, c.message}));
    }
}

TEST(ZlErrBuild, LocationIsCopied)
{
    std::string location = "in call to routine here()";
    zltest::ChainRef error{zlErrBuild(location.c_str(), zltest::catalogueWith(120, "[E]text"), 120)};
    // Changing the caller's buffer after the build must not reach the record, which shows that the
    // location was copied.
    location[0] = 'X';
    EXPECT_STREQ(zlErrLocation(error.chain), "in call to routine here()");
}

// Replaces the library's catalogue with one whose message 1101 has no
// severity prefix either.
void useBrokenOwnCatalogue()
{
    // Writes a zllib catalogue whose message 1101 has no prefix, then points WDIR at the scratch
    // folder that holds it. It then resets the working-directory lookup and closes zllib's open
    // catalogue, in that order, so the replacement is the catalogue used next.
    zltest::compileCatalogue("zllib", "#define V 0 /* \"5.0.0\" */\n#define L -1 /* \"zllib\" */\n"
                                      "#define T -2 /* \"5.0\" */\n#define F 1101 /* \"no prefix either\" */\n");
    setenv("WDIR", zltest::systemPath(zltest::scratchDir()).c_str(), 1);
    zlWdirReset();
    zlMsgFileClose(zlMsgZllib());
}

// Meant to run only in a child process, because it swaps the library's own catalogue. It returns 0
// when the chain and the zlErrBuildVa location both match.
int checkBrokenOwnFormatMessage()
{
    // The test catalogue is made before the swap, so only the zllib catalogue is broken.
    zlMsgFile *catalogue = zltest::catalogueWith(130, "no prefix");
    useBrokenOwnCatalogue();
    errorObject *chain = zlErrBuild(nullptr, catalogue, 130, "");
    std::vector<Record> records = recordsOf(chain);
    // Message 130 and the library's explanation 1101 both lack a prefix. The builder therefore
    // puts a fixed zllib text numbered 0 ahead of both, and all three records have error severity.
    std::vector<Record> expected = {
        {"zllib", 0, ZL_SEV_ERROR,
         "Problem building internal Error Handling message.  Perhaps someone should not have alterned the "
         "zllib message file."},
        {"zllib", 1101, ZL_SEV_ERROR, "no prefix either"},
        {"zltest130", 130, ZL_SEV_ERROR, "no prefix"},
    };
    int ok = records == expected && std::string(zlErrLocation(chain)) == "in call to routine zlErrBuildVa()";
    // The chain is a raw pointer here, so it is released directly before the check result is
    // returned.
    zlErrRelease(chain);
    return ok ? 0 : 1;
}

TEST(ZlErrBuildDeathTest, BrokenOwnFormatMessageGetsTheFixedExplanation)
{
    zltest::useFreshProcesses();
    // The check runs in a child process so the replaced catalogue and WDIR do not reach other
    // tests; exit code 0 means every part matched.
    EXPECT_EXIT(std::exit(checkBrokenOwnFormatMessage()), testing::ExitedWithCode(0), "");
}

TEST(ZlErrTest, NewCopiesItsTexts)
{
    std::string text = "text";
    zltest::ChainRef error{zlErrNew("where", "cat", 12, ZL_SEV_NOTE, 99, text.c_str())};
    // Altering the source string after creation shows that the text was copied.
    text[0] = 'X';
    EXPECT_STREQ(zlErrLocation(error.chain), "where");
    EXPECT_STREQ(zlErrCatalogue(error.chain), "cat");
    EXPECT_STREQ(zlErrText(error.chain), "text");
    EXPECT_EQ(zlErrNumber(error.chain), 12);
    EXPECT_EQ(zlErrSeverity(error.chain), ZL_SEV_NOTE);
    // With a null catalogue, text and location, each accessor returns null rather than an empty
    // string.
    zltest::ChainRef bare{zlErrNewText(nullptr, ZL_SEV_STATUS, nullptr)};
    EXPECT_EQ(zlErrCatalogue(bare.chain), nullptr);
    EXPECT_EQ(zlErrText(bare.chain), nullptr);
    EXPECT_EQ(zlErrLocation(bare.chain), nullptr);
}

TEST(ZlErrTest, AppendLine)
{
    zltest::ChainRef error{zlErrNewText("cat", ZL_SEV_ERROR, nullptr)};
    zlErrAppendLine(error.chain, "first");
    // A null line adds nothing, so no blank line appears between first and second, and the first
    // line starts the initially null text.
    zlErrAppendLine(error.chain, nullptr);
    zlErrAppendLine(error.chain, "second");
    EXPECT_STREQ(zlErrText(error.chain), "first\nsecond");
}

// Three records a -> b -> c, each retained once more by the fixture so that
// a test can see which records a chain operation released.
class ZlErrChainTest : public testing::Test {
protected:
    // zlErrAppend returns its first argument, so the outer call appends c behind b. After linking,
    // each count is written as 2 directly.
    void SetUp() override
    {
        for (const char *name : {"a", "b", "c"})
            records.push_back(zlErrNewText("chain", ZL_SEV_ERROR, name));
        zlErrAppend(zlErrAppend(records[0], records[1]), records[2]);
        for (errorObject *record : records)
            record->refs = 2;
    }
    // Each record is unlinked first, so a release drops only that record's own count; it is then
    // released once per remaining reference. The test body may call this itself to rebuild the
    // fixture.
    void TearDown() override
    {
        for (errorObject *record : records) {
            record->next = nullptr;
            for (int refs = record->refs; refs > 0; --refs)
                zlErrRelease(record);
        }
        records.clear();
    }
    // Current reference counts in a, b, c order, for comparison with expected vectors.
    std::vector<int> refs() const
    {
        std::vector<int> counts;
        for (const errorObject *record : records)
            counts.push_back(record->refs);
        return counts;
    }
    // The three records in chain order; records[0] is the chain's head.
    std::vector<errorObject *> records;
};

TEST_F(ZlErrChainTest, RetainAndReleaseWalkTheChain)
{
    // Retaining b also retains c behind it, but not a in front of it, so the counts go from 2,2,2
    // to 2,3,3.
    zlErrRetain(records[1]);
    EXPECT_EQ(refs(), (std::vector<int>{2, 3, 3}));
    // Releasing the head drops one count on every record along the chain, so 2,3,3 becomes 1,2,2.
    zlErrRelease(records[0]);
    EXPECT_EQ(refs(), (std::vector<int>{1, 2, 2}));
    // Both retain and release accept null.
    EXPECT_EQ(zlErrRetain(nullptr), nullptr);
    zlErrRelease(nullptr);
}

TEST_F(ZlErrChainTest, UnwindToKeepsTheStopAndReleasesWhatCameBefore)
{
    // Records in front of the stop are released, and the stop becomes the new head at count 2; for
    // example, stop 1 releases only a, giving 1,2,2. Stopping at the head itself, or at a record
    // outside the chain, releases the whole chain and leaves the head null, so every count drops
    // to 1.
    struct Case {
        int stop; // index, or -1 for a record outside the chain
        int kept; // index of the new head, -1 for none
        std::vector<int> refs;
    } cases[] = {
        {2, 2, {1, 1, 2}},
        {1, 1, {1, 2, 2}},
        {0, -1, {1, 1, 1}},
        {-1, -1, {1, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stop);
        // A fresh record per case, used as the stop that lies outside the chain.
        zltest::ChainRef outside{zlErrNewText("chain", ZL_SEV_ERROR, "outside")};
        // Rebuilds the fixture, so each case starts from a -> b -> c with counts 2,2,2.
        TearDown();
        SetUp();
        errorObject *head = records[0];
        zlErrUnwindTo(&head, c.stop < 0 ? outside.chain : records[c.stop]);
        EXPECT_EQ(head, c.kept < 0 ? nullptr : records[c.kept]);
        EXPECT_EQ(refs(), c.refs);
        // The record just in front of the stop is cut loose from it, so releasing the unwound part
        // leaves the kept records' counts alone.
        if (c.stop > 0) {
            EXPECT_EQ(records[c.stop - 1]->next, nullptr);
        }
    }
    // Unwinding an empty chain leaves it empty, whatever the stop.
    errorObject *none = nullptr;
    zlErrUnwindTo(&none, records[0]);
    EXPECT_EQ(none, nullptr);
}

TEST_F(ZlErrChainTest, AppendAndContains)
{
    zltest::ChainRef extra{zlErrNewText("chain", ZL_SEV_ERROR, "d")};
    // Appending null returns the first argument and leaves the chain unchanged.
    EXPECT_EQ(zlErrAppend(records[1], nullptr), records[1]);
    EXPECT_EQ(records[2]->next, nullptr);
    // Appending at b walks to the chain's end, so d lands behind c.
    EXPECT_EQ(zlErrAppend(records[1], extra.chain), records[1]);
    EXPECT_EQ(records[2]->next, extra.chain);
    EXPECT_TRUE(zlErrContains(records[0], extra.chain));
    // Containment looks only forward from the given head, so b's chain does not hold a.
    EXPECT_FALSE(zlErrContains(records[1], records[0]));
    // Unlinks d before extra goes out of scope, restoring the chain the fixture built.
    records[2]->next = nullptr;
}

TEST_F(ZlErrChainTest, VisitStopsAtTheFirstRefusal)
{
    std::string seen;
    // Adds each visited text to seen and refuses at b by returning 0. A walk from a therefore sees
    // a and b, and zlErrVisit returns 0.
    auto collect = [](errorObject *e, void *arg) {
        *static_cast<std::string *>(arg) += zlErrText(e);
        return std::string(zlErrText(e)) == "b" ? 0 : 1;
    };
    EXPECT_EQ(zlErrVisit(records[0], collect, &seen), 0);
    EXPECT_EQ(seen, "ab");
    // Started at c, the walk reaches the end with no refusal and returns 1.
    EXPECT_EQ(zlErrVisit(records[2], collect, &seen), 1);
    EXPECT_EQ(seen, "abc");
    // An empty chain counts as a completed walk.
    EXPECT_EQ(zlErrVisit(nullptr, collect, &seen), 1);

    int visits = 0;
    // Counts visits and refuses once the count reaches the limit. With a limit of 5, all three
    // records are visited and the walk returns 1.
    auto count = [](errorObject *, void *counter, void *limit) {
        return ++*static_cast<int *>(counter) < *static_cast<int *>(limit) ? 1 : 0;
    };
    int limit = 5;
    EXPECT_EQ(zlErrVisit2(records[0], count, &visits, &limit), 1);
    EXPECT_EQ(visits, 3);
}

// Counts live allocations tagged errorObject; the death test sets ZL_MEMDBG before this runs.
int liveErrorRecords()
{
    int live = 0;
    zlMemVisitTag("errorObject", [](void *counter, void *) { ++*static_cast<int *>(counter); }, &live);
    return live;
}

// second starts with one count and is retained to two. Releasing first frees first and drops
// second to one, so one record is live; the second release then leaves none.
int checkReleaseFreesUnreferencedRecords()
{
    errorObject *first = zlErrNewText("chain", ZL_SEV_ERROR, "first");
    errorObject *second = zlErrNewText("chain", ZL_SEV_ERROR, "second");
    zlErrAppend(first, second);
    zlErrRetain(second);
    zlErrRelease(first);
    int onlyFirstFreed = liveErrorRecords() == 1 && second->refs == 1;
    zlErrRelease(second);
    return onlyFirstFreed && liveErrorRecords() == 0 ? 0 : 1;
}

TEST(ZlErrDeathTest, ReleaseFreesOnlyRecordsNobodyHolds)
{
    // A fresh process keeps the live-record count to this check's own allocations.
    zltest::useFreshProcesses();
    zltest::ScopedEnv debug("ZL_MEMDBG", "1");
    EXPECT_EXIT(std::exit(checkReleaseFreesUnreferencedRecords()), testing::ExitedWithCode(0), "");
}

} // namespace
