// Error chains as terse and verbose text, read back into chains, and the
// error log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "zllib/zlerrdlv.h"
#include "zllib/zlerrfmt.h"
#include "zltest.h"

namespace {

// One record flattened with its location, compared field by field.
struct Record {
    std::string catalogue, location, text;
    int number, severity;
    bool operator==(const Record &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Record &r)
{
    return out << r.catalogue << "|" << r.location << "|" << r.number << "|" << r.severity << "|" << r.text;
}

// Null strings become empty ones, so a missing location compares equal to an empty one.
std::vector<Record> recordsOf(const errorObject *chain)
{
    std::vector<Record> records;
    for (; chain != nullptr; chain = chain->next)
        records.push_back({chain->catalogue ? chain->catalogue : "", chain->location ? chain->location : "",
                           chain->text ? chain->text : "", chain->number, chain->severity});
    return records;
}

// A located, numbered warning followed by an unlocated error numbered 0, so the formats show both
// the full and the shortest record form.
errorObject *twoErrors()
{
    return zlErrAppend(zlErrNew("in call to routine zlMsgFileOpen()", "zllib", 1007, ZL_SEV_WARNING, 0, "bad file"),
                       zlErrNew(nullptr, "zllib", 0, ZL_SEV_ERROR, 0, "second"));
}

TEST(ZlErrFormat, VerboseAndTerseChains)
{
    zltest::ChainRef chain{twoErrors()};
    // Verbose uses severity names and terse uses letters. Number 0 and a null location are left
    // out, and each later record starts a new line with +.
    EXPECT_STREQ(zlErrFormatChain(chain.chain, 1),
                 "zllib: Warning 1007: in call to routine zlMsgFileOpen(): bad file\n+zllib: Error: second");
    EXPECT_STREQ(zlErrFormatChain(chain.chain, 0),
                 "zllib-W-1007: in call to routine zlMsgFileOpen(): bad file\n+zllib-E: second");
    // The alert-box style matches terse, and zlErrFormat matches verbose.
    EXPECT_STREQ(zlErrFormatStyle(chain.chain, ZL_ERR_STYLE_ALERT_BOX), zlErrFormatChain(chain.chain, 0));
    EXPECT_STREQ(zlErrFormat(chain.chain), zlErrFormatChain(chain.chain, 1));

    // USER_FORMATTED records print only their text, in any style.
    zltest::ChainRef user{zlErrNew("where", "USER_FORMATTED", 3, ZL_SEV_NOTE, 0, "as is")};
    EXPECT_STREQ(zlErrFormatChain(user.chain, 1), "as is");
    EXPECT_STREQ(zlErrFormatChain(user.chain, 0), "as is");
}

TEST(ZlErrFormat, SeverityConversions)
{
    // Names and letters are indexed by severity values 0 through 6.
    const char *names[] = {"Error", "Status", "Note", "Warning", "Fatal", "Internal Error", "Disabled"};
    const char letters[] = "ESIWFZD";
    for (int severity = 0; severity <= 6; ++severity) {
        EXPECT_STREQ(zlErrSeverityName(severity), names[severity]);
        EXPECT_EQ(zlErrSeverityLetter(severity), letters[severity]);
        // Adding 'a' - 'A' gives the lower-case letter, so the letter match ignores case.
        EXPECT_EQ(zlErrSeverityFromLetter(letters[severity] + ('a' - 'A')), severity);
        EXPECT_EQ(zlErrSeverityParse(names[severity]), severity);
    }
    // Out-of-range values, unknown letters and unknown names all map to error.
    EXPECT_STREQ(zlErrSeverityName(9), "Error");
    EXPECT_EQ(zlErrSeverityLetter(-1), 'E');
    EXPECT_EQ(zlErrSeverityFromLetter('Q'), ZL_SEV_ERROR);
    EXPECT_EQ(zlErrSeverityParse("Dreadful"), ZL_SEV_ERROR);
}

TEST(ZlErrParse, VerboseLinesParseBack)
{
    // A leading + is accepted, and an empty location between colons reads as none. A line with no
    // text part, or an empty line, does not parse.
    struct Case {
        const char *line;
        bool parses;
        Record record;
    } cases[] = {
        {"zllib: Internal Error 1023: in call to routine zlMsgText(): short", true,
         {"zllib", "in call to routine zlMsgText()", "short", 1023, ZL_SEV_INTERNAL}},
        {"+demo: Note: just a text", true, {"demo", "", "just a text", 0, ZL_SEV_NOTE}},
        {"demo: Warning 5: : empty location", true, {"demo", "", "empty location", 5, ZL_SEV_WARNING}},
        {"demo: Warning", false, {}},
        {"", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        zltest::ChainRef parsed{zlErrParseLine(c.line)};
        ASSERT_EQ(parsed.chain != nullptr, c.parses);
        if (c.parses) {
            EXPECT_EQ(recordsOf(parsed.chain), std::vector<Record>{c.record});
        }
    }
    // Leading blanks are skipped and the field stops at the colon. The six-byte buffer holds catal
    // plus its terminator. The returned pointer is 13 past the start: 2 spaces, 9 letters, the
    // colon and the following blank.
    char field[6];
    const char *source = "  catalogue: rest";
    EXPECT_EQ(zlErrReadField(field, source, sizeof field), source + 13);
    EXPECT_STREQ(field, "catal");
    // A field of blanks only gives null and an empty buffer.
    EXPECT_EQ(zlErrReadField(field, "   ", sizeof field), nullptr);
    EXPECT_STREQ(field, "");
}

// Writes text to a temporary file and reads it back chain by chain; the callback copies and
// releases each chain. When stopAfter is nonzero, the callback returns 0 once that many chains are
// held, and the read should then end with 0 instead of 1.
std::vector<std::vector<Record>> chainsRead(const std::string &text, int stopAfter = 0)
{
    FILE *in = std::tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    struct Context {
        std::vector<std::vector<Record>> chains;
        int stopAfter;
    } context{{}, stopAfter};
    int ended = zlErrReadStream(
        in,
        [](errorObject *chain, void *arg) {
            auto *c = static_cast<Context *>(arg);
            c->chains.push_back(recordsOf(chain));
            zlErrRelease(chain);
            return c->stopAfter == 0 || static_cast<int>(c->chains.size()) < c->stopAfter ? 1 : 0;
        },
        &context);
    std::fclose(in);
    EXPECT_EQ(ended, stopAfter == 0 ? 1 : 0);
    return context.chains;
}

TEST(ZlErrReadStream, CollectsChainsWithTheirContinuations)
{
    // A line starting with a blank continues the previous record's text, a + line extends the
    // current chain, and an unparseable line is skipped.
    auto chains = chainsRead("demo: Error 4: first\n : more of it\n+demo: Note: behind\nnoise\n"
                             "other: Warning: alone\n");
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0], (std::vector<Record>{{"demo", "", "first\n : more of it", 4, ZL_SEV_ERROR},
                                              {"demo", "", "behind", 0, ZL_SEV_NOTE}}));
    EXPECT_EQ(chains[1], (std::vector<Record>{{"other", "", "alone", 0, ZL_SEV_WARNING}}));
    EXPECT_EQ(chainsRead("a: Error: x\nb: Error: y\n", 1).size(), 1u) << "the callback stops the reading";
}

TEST(ZlErrReadStream, FormattedChainsRoundTrip)
{
    zltest::ChainRef chain{zlErrAppend(twoErrors(), zlErrNew("file.c, line 3", "demo", 77, ZL_SEV_FATAL, 0, "x"))};
    // Verbose output plus a final newline reads back as an equal chain, including the location
    // that contains a comma.
    auto chains = chainsRead(std::string(zlErrFormatChain(chain.chain, 1)) + "\n");
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0], recordsOf(chain.chain));
}

namespace fs = std::filesystem;

std::string fileText(const fs::path &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ZlErrLogDeathTest, TheLogHoldsEveryDeliveredErrorButStatusMessages)
{
    zltest::useFreshProcesses();
    fs::path dir = fs::path(zltest::scratchDir()) / "logs";
    fs::create_directories(dir);
    // A stale file under the program's name must be replaced, not added to.
    std::ofstream(dir / "demo.err") << "from an earlier run\n";
    zltest::ScopedEnv logDir("ZL_LOGDIR", zltest::systemPath(dir.string()).c_str());
    EXPECT_EXIT(
        {
            zlErrLogSetProgram("C:\\apps\\demo.exe");
            zlErrDeliver(0, zlErrNewText("demo", ZL_SEV_STATUS, "status"));
            zlErrDeliver(0, zlErrNewText("demo", ZL_SEV_DISABLED, "disabled"));
            zlErrDeliver(0, zlErrNew(nullptr, "demo", 9, ZL_SEV_WARNING, 0, "warning"));
            zlErrLogEnable(0);
            zlErrDeliver(0, zlErrNewText("demo", ZL_SEV_ERROR, "not logged"));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileText(dir / "demo.err"), "demo: Disabled: disabled\ndemo: Warning 9: warning\n")
        << "the run's first logged error starts a new file";
}

} // namespace
