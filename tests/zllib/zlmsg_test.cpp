// Message catalogues: files compiled and read back byte for byte, the
// identity and version checks, damaged files, the cache and expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <vector>

#include "zllib/zlcvt.h"
#include "zllib/zlexc.h"
#include "zllib/zlmsg.h"
#include "zltest.h"

namespace {

// Catalogue source as #define lines with the text in a comment: the _M_VERSION entry gives the
// file version, -1 the library name and -2 the version identity, and positive numbers are
// messages. Message 5 takes string and int arguments, and message 7 uses positional arguments.
const char DEMO_SOURCE[] = "/* demo */\n"
                           "#define DEMO_M_VERSION 0 /* \"1.2.3\" */\n"
                           "#define DEMO_LIB -1 /* \"demo\" */\n"
                           "#define DEMO_VER -2 /* \"1.2\" */\n"
                           "#define PLAIN 1 /* \"[E]plain\" */\n"
                           "#define RANGE 5 /* \"[W]value %s out of %d\" */\n"
                           "#define SWAP 7 /* \"[I]%2$s then %1$s\" */\n";

// Reads the whole file into memory; a missing file gives an empty vector.
std::vector<unsigned char> bytesOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Words count from the first byte after the two-byte portable header.
int32_t wordAt(const std::vector<unsigned char> &bytes, size_t offset)
{
    int32_t word;
    // Copies in native byte order, as the reader on the same machine does. Offset plus 6 must lie
    // within bytes.
    std::memcpy(&word, bytes.data() + 2 + offset, sizeof word);
    return word;
}

void setWordAt(std::vector<unsigned char> &bytes, size_t offset, int32_t word)
{
    std::memcpy(bytes.data() + 2 + offset, &word, sizeof word);
}

// Fetches the unexpanded text through the duplicating sink into a zlString, copies it and frees
// the original.
std::string rawText(zlMsgFile *catalogue, int number)
{
    zlString text = nullptr;
    zlMsgText(catalogue, number, zlMsgSinkDup, &text);
    std::string copy = text;
    zlStrFree(text);
    return copy;
}

// Opening by name, with the catalogue error (number and text) when it fails.
struct OpenResult {
    zlMsgFile *catalogue = nullptr;
    int number = 0;
    std::string catalogueName;
    std::string text;
};

// Bundles the open arguments so they can pass through the void pointer of the protected callback;
// the handle comes back in result.
struct OpenRequest {
    const char *name, *library, *version, *minimum, *maximum;
    zlMsgFile *result;
};

OpenResult openCatalogue(const char *name, const char *library = nullptr, const char *version = nullptr,
                         const char *minimum = nullptr, const char *maximum = nullptr)
{
    OpenRequest request{name, library, version, minimum, maximum, nullptr};
    zltest::ChainRef caught;
    OpenResult result;
    // A nonzero return means the callback finished without a raise; otherwise the caught chain
    // supplies the error number, catalogue and text, and a null catalogue name or text becomes an
    // empty string.
    if (zlExcProtect(
            ZL_EXC_ALL,
            [](void *arg) {
                auto *r = static_cast<OpenRequest *>(arg);
                r->result = zlMsgFileOpen(r->name, r->library, r->version, r->minimum, r->maximum);
            },
            &request, &caught.chain)) {
        result.catalogue = request.result;
        return result;
    }
    result.number = zlErrNumber(caught.chain);
    result.catalogueName = zlErrCatalogue(caught.chain) ? zlErrCatalogue(caught.chain) : "";
    result.text = zlErrText(caught.chain) ? zlErrText(caught.chain) : "";
    return result;
}

void closeFully(zlMsgFile *catalogue)
{
    // Extra opens are released one at a time until one reference is left, so the final close is
    // the one that releases the handle.
    while (catalogue != nullptr && catalogue->refs > 1)
        zlMsgFileClose(catalogue);
    zlMsgFileClose(catalogue);
}

TEST(ZlMsgCatalogue, CompiledSourceReadsBackAndExpands)
{
    zltest::compileCatalogue("demo", DEMO_SOURCE);
    // The file's 1.2.3 lies between the minimum 1.0.0 and the maximum 1.9, and the library and
    // identity match the source's -1 and -2 entries.
    OpenResult opened = openCatalogue("demo", "demo", "1.2", "1.0.0", "1.9");
    ASSERT_NE(opened.catalogue, nullptr) << opened.text;
    zlMsgFile *demo = opened.catalogue;
    EXPECT_STREQ(zlMsgGetFilename(demo), "demo");
    EXPECT_EQ(demo->file->count, 3);
    // Only the three positive entries count as messages; the longest length includes the NUL, 21 +
    // 1 = 22.
    EXPECT_EQ(demo->file->longest, static_cast<int32_t>(std::strlen("[W]value %s out of %d") + 1));
    EXPECT_EQ(rawText(demo, 1), "[E]plain");
    EXPECT_EQ(rawText(demo, 5), "[W]value %s out of %d");
    EXPECT_STREQ(zlMsgExpand(demo, 5, "x", 10), "[W]value x out of 10");
    EXPECT_STREQ(zlMsgExpand(demo, 7, "first", "second"), "[I]second then first");

    zlString generated = zlMsgGenerateDup(demo, 5, "y", 3);
    EXPECT_STREQ(generated, "[W]value y out of 3");
    zlStrFree(generated);

    char small[8];
    // Eight bytes hold seven characters and the NUL, so the text is cut and 1 is returned; 0 means
    // it fit.
    EXPECT_EQ(zlMsgSnprintf(demo, 1, small, sizeof small), 1);
    EXPECT_STREQ(small, "[E]plai");
    char large[32];
    EXPECT_EQ(zlMsgSnprintf(demo, 1, large, sizeof large), 0);
    EXPECT_STREQ(large, "[E]plain");
    closeFully(demo);
}

TEST(ZlMsgCatalogue, FileLayoutIsByteExact)
{
    std::vector<unsigned char> bytes = bytesOf(zltest::compileCatalogue("layout", DEMO_SOURCE));
    ASSERT_GT(bytes.size(), 62u);
    // The two leading bytes form the portable header that wordAt skips.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0x84);
    EXPECT_EQ(wordAt(bytes, 0), 0x10203);
    EXPECT_EQ(wordAt(bytes, 4), 1);
    EXPECT_EQ(wordAt(bytes, 8), 2);
    EXPECT_EQ(wordAt(bytes, 12), 3);
    for (size_t word = 8; word < 15; ++word)
        EXPECT_EQ(wordAt(bytes, word * 4), 0) << "reserved word " << word;

    // The version record comes first at 60: a 16-bit length and the text.
    EXPECT_EQ(wordAt(bytes, 20), 60);
    // 6 is strlen("1.2.3") + 1, stored as a 16-bit count before the text, so the next record
    // starts at 60 + 2 + 6 = 68: the library name "demo" with its NUL, then the identity "1.2" at
    // 68 + 2 + 5.
    const unsigned char version[] = {6, 0, '1', '.', '2', '.', '3', 0};
    EXPECT_TRUE(std::equal(std::begin(version), std::end(version), bytes.begin() + 62));
    EXPECT_EQ(wordAt(bytes, 24), 68);
    EXPECT_EQ(wordAt(bytes, 28), 68 + 2 + 5);

    // Message 5: its text with the NUL, then its argument table {2, string, int}.
    int32_t index = wordAt(bytes, 16);
    EXPECT_EQ(wordAt(bytes, static_cast<size_t>(index)), 3);
    int32_t rangeOffset = wordAt(bytes, static_cast<size_t>(index) + 4 + 12 + 4);
    int32_t rangeLength = wordAt(bytes, static_cast<size_t>(index) + 4 + 12 + 8);
    EXPECT_EQ(wordAt(bytes, static_cast<size_t>(index) + 4 + 12), 5);
    const std::string range = "[W]value %s out of %d";
    EXPECT_EQ(rangeLength, static_cast<int32_t>(range.size() + 1));
    const unsigned char *record = bytes.data() + 2 + rangeOffset;
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(record)), range);
    const uint16_t table[] = {2, 7, 1};
    EXPECT_EQ(std::memcmp(record + range.size() + 1, table, sizeof table), 0);
    // "[I]%2$s then %1$s" is 17 characters: 17 + 1 + 6 = 24 bytes, so the index sits at message
    // 5's offset + 22 + 6 + 24.
    const int32_t swapRecord = static_cast<int32_t>(std::strlen("[I]%2$s then %1$s") + 1 + sizeof table);
    EXPECT_EQ(index, rangeOffset + rangeLength + static_cast<int32_t>(sizeof table) + swapRecord)
        << "message 7 with its table {2, 7, 7} lies between";
}

TEST(ZlMsgCatalogue, VersionOnlySourceGivesAnEmptyIndexAndNoIdentity)
{
    std::vector<int> statuses;
    std::vector<unsigned char> bytes =
        bytesOf(zltest::compileCatalogue("bare", "#define BARE_M_VERSION 0 /* \"4.5.6\" */\n", &statuses));
    EXPECT_EQ(statuses, std::vector<int>{0});
    // With no messages, the index follows the version record at 60 + 2 + 6 and holds a count of 0,
    // and the identity offsets stay 0.
    EXPECT_EQ(wordAt(bytes, 16), 60 + 2 + 6);
    EXPECT_EQ(wordAt(bytes, 60 + 2 + 6), 0);
    EXPECT_EQ(wordAt(bytes, 24), 0);
    EXPECT_EQ(wordAt(bytes, 28), 0);

    // Asking for a library name that the file does not carry is refused with zllib error 1007,
    // while an open with no library given succeeds.
    OpenResult refused = openCatalogue("bare", "bare");
    EXPECT_EQ(refused.catalogue, nullptr);
    EXPECT_EQ(refused.number, 1007);
    EXPECT_EQ(refused.catalogueName, "zllib");
    OpenResult plain = openCatalogue("bare");
    ASSERT_NE(plain.catalogue, nullptr) << plain.text;
    EXPECT_EQ(plain.catalogue->file->count, 0);
    closeFully(plain.catalogue);
}

TEST(ZlMsgCatalogue, VersionsAreComparedAsVersions)
{
    struct Case {
        const char *file, *minimum, *maximum;
        bool opens;
    } cases[] = {
        {"5.1.0", "5.0.3", nullptr, true}, // a newer minor release with a lower patch
        {"5.0.3", "5.0.3", nullptr, true},
        {"5.0.2", "5.0.3", nullptr, false},
        {"4.9.9", "5.0.0", nullptr, false},
        {"5.1.0", nullptr, "5.0.9", false},
        {"5.0.9", nullptr, "5.1.0", true},
        {"5.2.7", "5", nullptr, true}, // an unreadable bound keeps the file's major, then 0.0
    };
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " min " + (c.minimum ? c.minimum : "-") + " max " +
                     (c.maximum ? c.maximum : "-"));
        // A new name per case makes each open read its own freshly compiled file instead of a
        // handle already open under an earlier name.
        std::string name = "ver" + std::to_string(++made);
        zltest::compileCatalogue(name, std::string("#define V 0 /* \"") + c.file + "\" */\n");
        OpenResult opened = openCatalogue(name.c_str(), nullptr, nullptr, c.minimum, c.maximum);
        EXPECT_EQ(opened.catalogue != nullptr, c.opens) << opened.text;
        if (!c.opens) {
            EXPECT_EQ(opened.number, 1007);
        }
        closeFully(opened.catalogue);
    }
}

TEST(ZlMsgCatalogue, FailedVersionCheckIsAWarningWithMsgNoVersion)
{
    zltest::compileCatalogue("lenient", "#define V 0 /* \"1.0.0\" */\n");
    // With ZL_MSGNOVERSION set, the failed minimum check is only printed to stderr as a warning,
    // and the open still returns a handle.
    zltest::ScopedEnv lenient("ZL_MSGNOVERSION", "1");
    testing::internal::CaptureStderr();
    OpenResult opened = openCatalogue("lenient", nullptr, nullptr, "2.0.0", nullptr);
    std::string shown = testing::internal::GetCapturedStderr();
    ASSERT_NE(opened.catalogue, nullptr);
    EXPECT_NE(shown.find("zllib: Warning: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("lenient.zmb: Message file failed versioning check."), std::string::npos) << shown;
    closeFully(opened.catalogue);
}

TEST(ZlMsgCatalogue, OpensAreSharedAndCounted)
{
    zlMsgFile *own = zlMsgZllib();
    int32_t refs = own->refs;
    // Opening the library's own catalogue again returns the same shared handle and adds one
    // reference; a close takes it back without ending the handle.
    OpenResult again = openCatalogue("zllib", "zllib", "5.0", "5.0.0", nullptr);
    EXPECT_EQ(again.catalogue, own);
    EXPECT_EQ(own->refs, refs + 1);
    zlMsgFileClose(own);
    EXPECT_EQ(own->refs, refs);
    EXPECT_EQ(zlMsgZllib(), own);

    // The file's library name is zllib, so asking for another library is refused with this text.
    OpenResult wrongLibrary = openCatalogue("zllib", "zslib");
    EXPECT_EQ(wrongLibrary.catalogue, nullptr);
    EXPECT_EQ(wrongLibrary.text, "Trying to use wrong version of message file zllib.zmb!\n");

    zltest::compileCatalogue("shared", DEMO_SOURCE);
    zlMsgFile *shared = openCatalogue("shared").catalogue;
    ASSERT_NE(shared, nullptr);
    zlMsgFileClose(shared);
    // After the last close the handle is no longer open, and using it raises a precondition error.
    auto closed = zltest::raisedBy(
        ZL_EXC_PRECONDITION, [](void *c) { zlMsgGetFilename(static_cast<zlMsgFile *>(c)); }, shared);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->text, "The message file handle is not open.");
    zlMsgFileClose(shared); // not open any more: ignored
}

TEST(ZlMsgCatalogue, DamagedFilesAreRefusedWithTheirErrors)
{
    const std::string path = zltest::compileCatalogue("pristine", DEMO_SOURCE);
    const std::vector<unsigned char> pristine = bytesOf(path);
    const int32_t index = wordAt(pristine, 16);
    struct Case {
        const char *what;
        void (*damage)(std::vector<unsigned char> &bytes, int32_t index);
        // Each case copies the pristine bytes, damages them, writes them to the scratch directory
        // under a new name and opens that name. Every refusal comes from the zllib catalogue and
        // names the damaged file.
        int number;
    } cases[] = {
        {"bad magic", [](std::vector<unsigned char> &b, int32_t) { setWordAt(b, 0, 0x10204); }, 1005},
        {"short header", [](std::vector<unsigned char> &b, int32_t) { b.resize(2 + 40); }, 1005},
        {"index beyond the end", [](std::vector<unsigned char> &b, int32_t) { setWordAt(b, 16, 1 << 20); }, 1005},
        {"count too large", [](std::vector<unsigned char> &b, int32_t i) { setWordAt(b, i, 200001); }, 1005},
        {"negative count", [](std::vector<unsigned char> &b, int32_t i) { setWordAt(b, i, -1); }, 1005},
        {"short index", [](std::vector<unsigned char> &b, int32_t) { b.erase(b.end() - 4, b.end()); }, 1006},
        // Eight-byte longs whose high halves do not fit this reader's four.
        {"longs wider than the reader's", [](std::vector<unsigned char> &b, int32_t) { b[1] |= 0x02; }, 1320},
        {"unsorted index",
         [](std::vector<unsigned char> &b, int32_t i) {
             setWordAt(b, i + 4, 9); // the first entry's number now exceeds the next ones
         },
         1005},
    };
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = pristine;
        c.damage(bytes, index);
        std::string name = "damaged" + std::to_string(++made);
        writeBytes(zltest::scratchDir() + "/" + name + ".zmb", bytes);
        OpenResult opened = openCatalogue(name.c_str());
        EXPECT_EQ(opened.catalogue, nullptr);
        EXPECT_EQ(opened.number, c.number);
        EXPECT_EQ(opened.catalogueName, "zllib");
        EXPECT_NE(opened.text.find(name + ".zmb"), std::string::npos) << opened.text;
    }
    OpenResult missing = openCatalogue("nowhere");
    // A name found in no working directory gives 1003.
    EXPECT_EQ(missing.number, 1003);
    EXPECT_EQ(missing.text, "Message file nowhere.zmb is not in any working directory.");
}

TEST(ZlMsgCatalogue, MissingAndCutTextsRaise)
{
    const std::string path = zltest::compileCatalogue("cut", DEMO_SOURCE);
    zlMsgFile *cut = openCatalogue("cut").catalogue;
    ASSERT_NE(cut, nullptr);
    auto missing = zltest::raisedBy(
        ZL_EXC_POSTCONDITION, [](void *c) { zlMsgExpand(static_cast<zlMsgFile *>(c), 2); }, cut);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->text.rfind("Can't find message #2 in message file ", 0), 0u) << missing->text;

    // The index promises more of message 7 than the file holds.
    std::vector<unsigned char> bytes = bytesOf(path);
    int32_t index = wordAt(bytes, 16);
    // The third entry, message 7, starts at index + 4 + 24, and its length field is 8 bytes
    // further in. The open still succeeds; the oversized length is only caught when the text is
    // read.
    setWordAt(bytes, static_cast<size_t>(index) + 4 + 24 + 8, 4096);
    writeBytes(zltest::scratchDir() + "/short.zmb", bytes);
    zlMsgFile *shortText = openCatalogue("short").catalogue;
    ASSERT_NE(shortText, nullptr);
    auto shortRead = zltest::raisedBy(
        ZL_EXC_POSTCONDITION, [](void *c) { zlMsgExpand(static_cast<zlMsgFile *>(c), 7); }, shortText);
    ASSERT_TRUE(shortRead.has_value());
    EXPECT_EQ(shortRead->text.rfind("Message #7 in message file ", 0), 0u) << shortRead->text;
    EXPECT_EQ(rawText(shortText, 5), "[W]value %s out of %d") << "the other texts stay readable";
    closeFully(cut);
    closeFully(shortText);
}

// Lengths and offsets are held against the file's size before anything is
// allocated for them, so a crafted index costs no memory.
TEST(ZlMsgCatalogue, AnIndexPromisingMoreThanTheFileIsRefused)
{
    const std::string path = zltest::compileCatalogue("crafted", DEMO_SOURCE);
    const std::vector<unsigned char> pristine = bytesOf(path);
    const size_t index = static_cast<size_t>(wordAt(pristine, 16));

    std::vector<unsigned char> huge = pristine;
    setWordAt(huge, index + 4 + 24 + 8, INT32_MAX); // message 7 declares a 2 GB text
    setWordAt(huge, index + 4 + 12 + 4, INT32_MAX - 4); // message 5 lies past the end
    writeBytes(zltest::scratchDir() + "/huge.zmb", huge);
    zlMsgFile *crafted = openCatalogue("huge").catalogue;
    ASSERT_NE(crafted, nullptr);
    // The heap is sampled before the reads, so any allocation sized by the crafted lengths would
    // push usage past the 1 MiB margin checked below.
    size_t before = zltest::heapInUse();
    struct Read {
        zlMsgFile *catalogue;
        int number;
    };
    // Message 7 claims too long a text and message 5 an offset past the end; both must raise when
    // read, and the other texts stay readable.
    for (int number : {7, 5}) {
        Read read{crafted, number};
        auto refused = zltest::raisedBy(
            ZL_EXC_POSTCONDITION,
            [](void *arg) {
                auto *r = static_cast<Read *>(arg);
                zlMsgExpand(r->catalogue, r->number);
            },
            &read);
        ASSERT_TRUE(refused.has_value());
        std::string expected = "Message #" + std::to_string(number) + " in message file ";
        EXPECT_EQ(refused->text.rfind(expected, 0), 0u) << refused->text;
    }
    EXPECT_LT(zltest::heapInUse(), before + (size_t{1} << 20)) << "nothing huge is kept";
    EXPECT_EQ(rawText(crafted, 1), "[E]plain");
    closeFully(crafted);

    // The count claims the most entries the reader accepts; the file holds three.
    std::vector<unsigned char> many = pristine;
    // 200000 passes the count limit, but the file cannot hold that many index entries, so the open
    // fails with 1006.
    setWordAt(many, index, 200000);
    writeBytes(zltest::scratchDir() + "/many.zmb", many);
    EXPECT_EQ(openCatalogue("many").number, 1006);
}

TEST(ZlMsgCatalogue, TheLeastRecentlyUsedTextIsReadAgain)
{
    std::string source = "#define V 0 /* \"1.0.0\" */\n";
    // 81 messages, each "[E]text NN" with a two-digit number followed by 120 dots.
    for (int number = 1; number <= 81; ++number)
        source += "#define M" + std::to_string(number) + " " + std::to_string(number) + " /* \"[E]text " +
                  std::string(number < 10 ? "0" : "") + std::to_string(number) + std::string(120, '.') +
                  "\" */\n";
    const std::string path = zltest::compileCatalogue("aging", source);
    zlMsgFile *aging = openCatalogue("aging").catalogue;
    ASSERT_NE(aging, nullptr);
    // Texts are long enough that the file is read anew, not from a stream
    // buffer, when a text comes from disk.
    auto textOf = [aging](int number) { return rawText(aging, number).substr(0, 10); };
    EXPECT_EQ(textOf(1), "[E]text 01");

    // Change message 1 on disk: the cached text is what a second read gives.
    std::vector<unsigned char> bytes = bytesOf(path);
    int32_t index = wordAt(bytes, 16);
    // The first index entry's offset sits at index + 4 + 4; byte 8 of that text is the '0' of
    // "01", which becomes 'X'.
    int32_t firstText = wordAt(bytes, static_cast<size_t>(index) + 8);
    bytes[2 + static_cast<size_t>(firstText) + 8] = 'X';
    writeBytes(path, bytes);
    EXPECT_EQ(textOf(1), "[E]text 01");

    for (int number = 2; number <= 80; ++number)
        textOf(number);
    // Messages 1 to 80 fill the cache exactly, and reading 1 last leaves 2 as the least recently
    // used.
    EXPECT_EQ(textOf(1), "[E]text 01") << "80 texts fit the cache";
    textOf(81); // evicts the least recently used one: message 2
    textOf(2);  // evicts message 3 ... and so on; 1 was used last before 81
    for (int number = 3; number <= 80; ++number)
        textOf(number);
    EXPECT_EQ(textOf(1), "[E]text X1") << "evicted, so read from the file again";
    closeFully(aging);
}

TEST(ZlMsgCatalogue, LongExpansionsGrowTheBuffer)
{
    // The expansion exceeds 300 characters, so it must grow the expansion buffer and still come
    // out complete.
    std::string longText = "[E]" + std::string(300, 'a') + " %d";
    zltest::compileCatalogue("long", "#define LONG 3 /* \"" + longText + "\" */\n");
    zlMsgFile *catalogue = openCatalogue("long").catalogue;
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(std::string(zlMsgExpand(catalogue, 3, 42)), "[E]" + std::string(300, 'a') + " 42");
    closeFully(catalogue);
}

TEST(ZlMsgCatalogue, LocationTexts)
{
    // Parts that are null or zero are left out of the location text.
    EXPECT_STREQ(zlMsgLocLine(nullptr, 0, 7), "message 7");
    EXPECT_STREQ(zlMsgLocLine("a.c", 3, 7), "a.c, line 3, message 7");
    EXPECT_STREQ(zlMsgLocLine("a.c", 0, 7), "a.c, message 7");
    EXPECT_STREQ(zlMsgLocLine(nullptr, 3, 7), "line 3, message 7");
    EXPECT_STREQ(zlMsgLocFileLine("a.c", 4), "a.c, line 4");
    EXPECT_STREQ(zlMsgLocFileLine("a.c", 0), "a.c");
    EXPECT_STREQ(zlMsgLocRoutine("zlWork"), "in call to routine zlWork()");
    EXPECT_STREQ(zlMsgLocFile("b.c"), "b.c");
    // An empty or null file name, or a null routine name, gives null rather than text.
    EXPECT_EQ(zlMsgLocFile(""), nullptr);
    EXPECT_EQ(zlMsgLocRoutine(nullptr), nullptr);
    EXPECT_EQ(zlMsgLocFileLine(nullptr, 3), nullptr);
}

TEST(ZlMsgCatalogue, LibraryRaisesCarryTheirCatalogueTexts)
{
    auto raised = zltest::raisedBy(
        ZL_EXC_PRECONDITION, [](void *) { zlCvtDtostr(1.0, 99, 3, 0); }, nullptr);
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->catalogue, "zllib");
    EXPECT_EQ(raised->text, "Unknown number style 99.");
    EXPECT_EQ(raised->severity, ZL_SEV_ERROR);
}

} // namespace
