// Typed values: parsing and printing through typespecs, enumerations and
// bit masks, heap values and their copies, conversions and checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "zllib/zlcvt.h"
#include "zllib/zlpath.h"
#include "zllib/zlstring.h"
#include "zllib/zltype.h"
#include "zlfstest.h"
#include "zltest.h"

namespace {

// Runs a parse of the text with the type in a protected block; the
// message number raised, or 0 when the parse succeeded (its value then
// stays in zlTypeParsedValue).
struct ParseJob {
    zlTypespec *type;
    const char *text;
};

// The job lives on this frame for the whole protected call, and the lambda has no captures, so it
// converts to the plain function pointer that zlExcProtect takes. On success the parsed value
// stays in the global zlTypeParsedValue, and the caller must free any heap value. ChainRef
// releases the caught chain after zlErrNumber has read it.
int parseError(zlTypespec *type, const char *text)
{
    ParseJob job{type, text};
    zltest::ChainRef caught;
    // zlExcProtect returns nonzero when the body completed, so a clean parse yields 0. No expected
    // message number is 0.
    if (zlExcProtect(ZL_EXC_POSTCONDITION,
                     [](void *arg) {
                         auto *j = static_cast<ParseJob *>(arg);
                         zlTypeParse(j->type, j->text);
                     },
                     &job, &caught.chain))
        return 0;
    return zlErrNumber(caught.chain);
}

// Copies the library's printed text into a std::string and then frees the original with zlStrFree,
// so callers never hold the library's buffer.
std::string printed(zlTypespec *type, zlValue value)
{
    char *text = zlTypePrintDup(type, value);
    std::string result = text;
    zlStrFree(text);
    return result;
}

// On success a row compares only the value, and on failure only the message number.
struct InlineCase {
    zlTypespec *type;
    const char *text;
    int value; // the value, or with error set the message number
    int error;
};

TEST(ZlTypeParse, InlineTypesReadTheirValuesOrRaise)
{
    // Worked rows: "10k" reads as 10 × 1000 = 10000 and "3.9" truncates to 3. The yes/no words
    // match by prefix, ignoring case and surrounding blanks, and index 1 is accepted, while 2 lies
    // past the two words. "0" for the positive type, "1024" for the char type and "3e9" all raise
    // the same number.
    const InlineCase cases[] = {
        {&zlIntVT, "10k", 10000, 0},      {&zlIntVT, "3.9", 3, 0},        {&zlIntVT, "-7", -7, 0},
        {&zlIntVT, "12abc", 0, 1400},     {&zlPositiveIntVT, "0", 0, 1401}, {&zlCharVT, "1024", 0, 1401},
        {&zlIntVT, "3e9", 0, 1401},       {&zlYesNoVT, "y", 1, 0},        {&zlYesNoVT, "YE", 1, 0},
        {&zlYesNoVT, " 1 ", 1, 0},        {&zlYesNoVT, "maybe", 0, 1404}, {&zlYesNoVT, "2", 0, 1404},
        {&zlErrSevVT, "Stat", 1, 0},      {&zlErrCntxVT, "s", 0, 1405},   {&zlOnOffVT, "on", 1, 0},
    };
    // Each failure message carries the type name and the text, so the failing row can be found.
    for (const InlineCase &c : cases) {
        int error = parseError(c.type, c.text);
        EXPECT_EQ(error, c.error) << c.type->name << " " << c.text;
        if (c.error == 0) {
            EXPECT_EQ(ZL_VALUE_INT(zlTypeParsedValue), c.value) << c.type->name << " " << c.text;
        }
    }
}

TEST(ZlTypeParse, NotAWordNamesAllTheWords)
{
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_POSTCONDITION, [](void *) { zlTypeParse(&zlYesNoVT, "maybe"); },
                              nullptr, &caught.chain));
    // The message for an unknown word lists the accepted words in order.
    EXPECT_NE(std::string(zlErrText(caught.chain)).find("No, Yes"), std::string::npos)
        << zlErrText(caught.chain);
}

TEST(ZlTypePrint, EnumerationsPrintWordsOrTheNumber)
{
    EXPECT_EQ(printed(&zlYesNoVT, ZL_INT_VALUE(1)), "Yes");
    // A value outside the word list prints as its number between question marks.
    EXPECT_EQ(printed(&zlYesNoVT, ZL_INT_VALUE(7)), "?7?");
    EXPECT_EQ(printed(&zlIntVT, ZL_INT_VALUE(-42)), "-42");
}

// A three-word enumeration is switched to the mask class, so word i stands for bit 1<<i: a=1, b=2,
// c=4. TearDown releases the counted typespec that zlTsEnumCreate returned.
class ZlTypeMask : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const char *const words[] = {"a", "b", "c"};
        type = zlTsEnumCreate("abcMask", words, 3);
        // Replacing typeClass after creation changes how values parse and print, while the word
        // list stays.
        type->typeClass = &zlMaskClass;
    }
    void TearDown() override { zlTypespecRelease(type); }
    zlTypespec *type = nullptr;
};

TEST_F(ZlTypeMask, ReadsWordsAndNumbersAndPrintsWordsInBitOrder)
{
    // "a | c" gives 1 + 4 = 5, and "b+4" mixes a word with a number, 2 + 4 = 6, so both '|' and
    // '+' join terms.
    ASSERT_EQ(parseError(type, "a | c"), 0);
    EXPECT_EQ(ZL_VALUE_INT(zlTypeParsedValue), 5);
    ASSERT_EQ(parseError(type, "b+4"), 0);
    EXPECT_EQ(ZL_VALUE_INT(zlTypeParsedValue), 6);
    // Set bits print from low to high, joined by " + ", and zero prints as empty text.
    EXPECT_EQ(printed(type, ZL_INT_VALUE(5)), "a + c");
    EXPECT_EQ(printed(type, ZL_INT_VALUE(0)), "");
    // 8 is a bit past the three words and "d" is no word, and each raises its own number.
    EXPECT_EQ(parseError(type, "8"), 1407);
    EXPECT_EQ(parseError(type, "d"), 1404);
    // Bits beyond the words print so that the text fails the check.
    zlValue outside = ZL_INT_VALUE(9);
    // 9 = 1 + 8, so bit 1 prints as "a" and the unnamed bit 8 prints as its number.
    EXPECT_EQ(printed(type, outside), "a + 8");
    EXPECT_EQ(zlTypeValueCheck(type, &outside), 0);
}

// Each value is copied and its original freed before the copy prints, so every copy must stay
// valid on its own. In the rows, "2.5k" scales to 2500, the upper and lower string types fold case
// while parsing, and quotes only group words.
TEST(ZlTypeHeapValues, RoundTripThroughTextAndCopies)
{
    struct Case {
        zlTypespec *type;
        const char *text;
        const char *printed;
    } cases[] = {
        {&zlInt64VT, "-9223372036854775808", "-9223372036854775808"},
        {&zlFloatVT, "2.5k", "2500"},
        {&zlFloatVT, "1.25", "1.25"},
        {&zlStringVT, "some text", "some text"},
        {&zlStringUpperVT, "Mixed", "MIXED"},
        {&zlStringLowerVT, "Mixed", "mixed"},
        {&zlStrArrayVT, "one \"two three\" four", "one two three four"},
        {&zlByteBlockVT, "bytes", "5 bytes: bytes..."},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(parseError(c.type, c.text), 0) << c.type->name;
        zlValue value = zlTypeParsedValue;
        zlValue copy = zlTypeCopy(c.type, value);
        zlTypeFree(c.type, value);
        EXPECT_EQ(printed(c.type, copy), c.printed) << c.type->name;
        zlTypeFree(c.type, copy);
    }
}

// For floats, empty text, a trailing "x", "inf" and hex notation share one number. "1e999" and a
// negative for the positive type share another.
TEST(ZlTypeHeapValues, ParseErrors)
{
    const struct {
        zlTypespec *type;
        const char *text;
        int error;
    } cases[] = {
        {&zlFloatVT, "", 1402},         {&zlFloatVT, "1.5x", 1402},    {&zlFloatVT, "inf", 1402},
        {&zlFloatVT, "0x1p3", 1402},    {&zlFloatVT, "1e999", 1403},   {&zlPositiveFloatVT, "-1", 1403},
        {&zlInt64VT, "12a", 1400},      {&zlInt64VT, "99999999999999999999", 1420},
        {&zlStringNotEmptyVT, "", 1408},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseError(c.type, c.text), c.error) << c.type->name << " " << c.text;
}

TEST(ZlStrArrayVT, QuotedWordsStayTogether)
{
    ASSERT_EQ(parseError(&zlStrArrayVT, "one \"two three\" four"), 0);
    // The value is a null-terminated array of char*. Index 1 holds the quoted words without their
    // quotes, and index 3 is the terminator.
    auto **words = static_cast<char **>(zlTypeParsedValue);
    ASSERT_NE(words[2], nullptr);
    EXPECT_STREQ(words[1], "two three");
    EXPECT_EQ(words[3], nullptr);
    zlTypeFree(&zlStrArrayVT, words);
}

TEST(ZlByteBlockVT, LongBlocksShowAPrefix)
{
    const std::string text(40, 'q');
    ASSERT_EQ(parseError(&zlByteBlockVT, text.c_str()), 0);
    zlValue block = zlTypeParsedValue;
    // Of the 40 bytes only the first 24 are shown, after the length.
    EXPECT_EQ(printed(&zlByteBlockVT, block), "40 bytes: " + std::string(24, 'q') + "...");
    zlValue second = zlTypeCopy(&zlByteBlockVT, block);
    EXPECT_EQ(second, block); // a reference, not a copy
    // The copy took a reference, so once the first handle is freed the second still reads length
    // 40. Each handle is freed once.
    zlTypeFree(&zlByteBlockVT, block);
    EXPECT_EQ(zlByteBlockLength(static_cast<zlByteBlock *>(second)), 40);
    zlTypeFree(&zlByteBlockVT, second);
}

TEST(ZlTypeConvert, BetweenBooleansEnumerationsAndThroughText)
{
    // Booleans map by value (Yes 1 to on 1), float to int truncates 2.5 to 2, ints pass to and
    // from the enumeration unchanged, and conversion to the void type yields null.
    EXPECT_EQ(ZL_VALUE_INT(zlTypeConvert(&zlYesNoVT, &zlOnOffVT, ZL_INT_VALUE(1))), 1);
    // zlDoubleNew puts the float on the heap, so it is freed through the float type.
    zlValue half = zlDoubleNew(2.5);
    EXPECT_EQ(ZL_VALUE_INT(zlTypeConvert(&zlFloatVT, &zlIntVT, half)), 2);
    zlTypeFree(&zlFloatVT, half);
    EXPECT_EQ(ZL_VALUE_INT(zlTypeConvert(&zlErrSevVT, &zlIntVT, ZL_INT_VALUE(3))), 3);
    EXPECT_EQ(ZL_VALUE_INT(zlTypeConvert(&zlIntVT, &zlErrSevVT, ZL_INT_VALUE(4))), 4);
    EXPECT_EQ(zlTypeConvert(&zlIntVT, &zlVoidVT, ZL_INT_VALUE(4)), nullptr);

    // Int 2 has no yes/no word, so the conversion raises. Conversion into the typespec type raises
    // a different number.
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_POSTCONDITION,
                              [](void *) { zlTypeConvert(&zlIntVT, &zlYesNoVT, ZL_INT_VALUE(2)); },
                              nullptr, &caught.chain));
    EXPECT_EQ(zlErrNumber(caught.chain), 1401);
    zltest::ChainRef none;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_POSTCONDITION,
                              [](void *) { zlTypeConvert(&zlIntVT, &zlTypespecVT, ZL_INT_VALUE(2)); },
                              nullptr, &none.chain));
    EXPECT_EQ(zlErrNumber(none.chain), 1409);
}

// Converters deliver their result through zlTypeParsedValue. The string comes from zlStrDup, so
// the test frees it with zlStrFree.
void yesToText(const zlTypespec *, const zlTypespec *, zlValue value)
{
    zlTypeParsedValue = zlStrDup(ZL_VALUE_INT(value) ? "affirmative" : "negative");
}

TEST(ZlTypeConvert, ARegisteredConverterDecides)
{
    zlTypeConverterAdd(yesToText, &zlYesNoVT, &zlStringVT);
    zlValue text = zlTypeConvert(&zlYesNoVT, &zlStringVT, ZL_INT_VALUE(1));
    EXPECT_STREQ(static_cast<char *>(text), "affirmative");
    zlStrFree(static_cast<char *>(text));
    // The registered converter is global state. Resetting it restores the default conversion,
    // which gives the word "Yes", and leaves later tests unaffected.
    zlTypeConverterReset();
    text = zlTypeConvert(&zlYesNoVT, &zlStringVT, ZL_INT_VALUE(1));
    EXPECT_STREQ(static_cast<char *>(text), "Yes");
    zlStrFree(static_cast<char *>(text));
}

TEST(ZlTypeValueCheck, ChecksRangesAndWords)
{
    zlValue inRange = ZL_INT_VALUE(5);
    zlValue zero = ZL_INT_VALUE(0);
    zlValue badIndex = ZL_INT_VALUE(9);
    EXPECT_EQ(zlTypeValueCheck(&zlPositiveIntVT, &inRange), 1);
    EXPECT_EQ(zlTypeValueCheck(&zlPositiveIntVT, &zero), 0);
    EXPECT_EQ(zlTypeValueCheck(&zlYesNoVT, &badIndex), 0);
    // 9 is no index of the two yes/no words, while the typespec type accepts even a null value.
    zlValue anything = nullptr;
    EXPECT_EQ(zlTypeValueCheck(&zlTypespecVT, &anything), 1);
}

TEST(ZlTsEnumCreate, MakesAnIndependentCountedType)
{
    const char *words[] = {"red", "green", "blue"};
    zlTypespec *colour = zlTsEnumCreate("colourVT", words, 3);
    // zlTsEnumCreate copies the words, so changing the caller's array later leaves "gr" matching
    // green, index 1.
    words[1] = "changed";
    ASSERT_EQ(parseError(colour, "gr"), 0);
    EXPECT_EQ(ZL_VALUE_INT(zlTypeParsedValue), 1);
    EXPECT_EQ(printed(&zlTypespecVT, colour), "colourVT");
    // Ref followed by Release keeps the type usable for the next print. The last Release balances
    // the creation.
    zlTypespecRef(colour);
    zlTypespecRelease(colour);
    EXPECT_EQ(printed(colour, ZL_INT_VALUE(2)), "blue");
    zlTypespecRelease(colour);
    // Static typespecs survive any number of releases.
    zlTypespecRelease(&zlYesNoVT);
    EXPECT_EQ(printed(&zlYesNoVT, ZL_INT_VALUE(0)), "No");
    zlTypespecRef(&zlYesNoVT);
}

TEST(ZlFileNameVT, MakesNamesAbsoluteAndChecksThem)
{
    zltest::TempTree tree;
    tree.file("data.txt", "x");
    tree.dir("sub");
    // The test changes the process working directory, so it saves the old one to restore at the
    // end. Relative names then resolve inside the temporary tree.
    char cwd[ZL_PATH_SIZE];
    ASSERT_EQ(zlGetCwd(cwd), 0);
    ASSERT_EQ(zlChDir(tree.sys().c_str()), 0);
    EXPECT_EQ(parseError(&zlFileNameVT, "data.txt"), 0);
    EXPECT_EQ(std::string(static_cast<char *>(zlTypeParsedValue)), tree.sys("data.txt"));
    zlStrFree(static_cast<char *>(zlTypeParsedValue));

    // A 300-character name, an empty name and a name with a blank fail the name check. Read types
    // need an existing file, not a directory. The write types accept names but must not create the
    // file, and data.txt must keep its single byte, as checked after the loop.
    const std::string tooLong(300, 'a');
    const struct {
        zlTypespec *type;
        std::string text;
        int error;
    } cases[] = {
        {&zlFileNameVT, tooLong, 1415},    {&zlFileNameVT, "", 1415},      {&zlFileNameVT, "bad name.txt", 1415},
        {&zlFileReadVT, "data.txt", 0},    {&zlFileReadVT, "none.txt", 1414}, {&zlFileReadVT, "sub", 1414},
        {&zlFileWriteVT, "new.txt", 0},    {&zlFileReadWriteVT, "data.txt", 0}, {&zlDirVT, "sub", 0},
        {&zlDirVT, "data.txt", 1418},      {&zlDirWriteVT, "sub", 0},
    };
    for (const auto &c : cases) {
        int error = parseError(c.type, c.text.c_str());
        EXPECT_EQ(error, c.error) << c.type->name << " " << c.text.substr(0, 20);
        // Every successful file-name parse leaves a heap string to free.
        if (error == 0)
            zlStrFree(static_cast<char *>(zlTypeParsedValue));
    }
    EXPECT_FALSE(std::filesystem::exists(tree / "new.txt"));
    EXPECT_EQ(std::filesystem::file_size(tree / "data.txt"), 1u);
    zlChDir(cwd);
}

} // namespace
