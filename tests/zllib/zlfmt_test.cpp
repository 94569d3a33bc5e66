// The printf-format parser: pieces, classes, positions and the faults it
// refuses.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "zllib/zlfmt.h"

namespace {

struct Piece {
    int kind;
    std::string text;
    int argClass;
    int argPos;
    int width;
    int precision;
    std::string flags;
    std::string conversion;
};

// Runs zlFmtParse with a visitor that appends a flattened Piece for each reported piece to the
// vector passed as the callback argument, so a test can inspect every piece after parsing ends.
std::vector<Piece> piecesOf(const char *format)
{
    std::vector<Piece> pieces;
    zlFmtParse(format,
               [](const zlFmtPiece *piece, void *arg) {
                   const char *text = zlFmtText(piece);
                   const char *flags = zlFmtFlags(piece);
                   const char *conversion = zlFmtConversion(piece);
                   // Null text, flags or conversion become empty strings, because a std::string
                   // cannot be built from a null pointer.
                   static_cast<std::vector<Piece> *>(arg)->push_back(
                       {zlFmtKind(piece), text ? text : "", zlFmtClass(piece), zlFmtArgPos(piece),
                        zlFmtWidth(piece), zlFmtPrecision(piece), flags ? flags : "",
                        conversion ? conversion : ""});
                   // A nonzero return keeps the parse going. StopsWhenTheVisitorSaysSo shows that
                   // a zero return ends it.
                   return 1;
               },
               &pieces);
    return pieces;
}

TEST(ZlFmtParse, SplitsLiteralTextAndConversions)
{
    // "%%" folds into the surrounding literal as a single '%', so the first piece is "a%b ".
    // "%-08.3f" yields flags "-0", width 8 and precision 3. The bare "|" is its own literal. "%5s"
    // has no precision and reports -1.
    auto pieces = piecesOf("a%%b %-08.3f|%5s");
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].kind, ZL_FMT_LITERAL);
    EXPECT_EQ(pieces[0].text, "a%b ");
    EXPECT_EQ(pieces[1].kind, ZL_FMT_CONVERSION);
    EXPECT_EQ(pieces[1].text, "%-08.3f");
    EXPECT_EQ(pieces[1].flags, "-0");
    EXPECT_EQ(pieces[1].conversion, "f");
    EXPECT_EQ(pieces[1].width, 8);
    EXPECT_EQ(pieces[1].precision, 3);
    // -1 marks a conversion that carries no "n$" position.
    EXPECT_EQ(pieces[1].argPos, -1);
    EXPECT_EQ(pieces[2].text, "|");
    EXPECT_EQ(pieces[3].width, 5);
    EXPECT_EQ(pieces[3].precision, -1);
    EXPECT_EQ(pieces[3].flags, "");
}

TEST(ZlFmtParse, GivesOneLiteralForPlainAndEmptyFormats)
{
    // Even an empty format yields exactly one literal piece, whose text matches the format.
    for (const char *format : {"plain text", ""}) {
        auto pieces = piecesOf(format);
        ASSERT_EQ(pieces.size(), 1u) << format;
        EXPECT_EQ(pieces[0].kind, ZL_FMT_LITERAL);
        EXPECT_EQ(pieces[0].text, format);
        EXPECT_EQ(pieces[0].argPos, -1);
    }
}

// The class combines the argument's size class with bit flags for a '*' width or precision. 'L'
// with d or x gives ZL_FMT_INT64, while 'l' with f stays a double. 'h' and 'l' on n pick their own
// count classes.
TEST(ZlFmtParse, ClassifiesEachConversion)
{
    struct Case {
        const char *format;
        int argClass;
    } cases[] = {
        {"%d", ZL_FMT_INT},     {"%X", ZL_FMT_INT},
        {"%hd", ZL_FMT_SHORT},  {"%ld", ZL_FMT_LONG},
        {"%e", ZL_FMT_DOUBLE},  {"%lf", ZL_FMT_DOUBLE},
        {"%Ld", ZL_FMT_INT64},  {"%c", ZL_FMT_CHAR},
        {"%s", ZL_FMT_STRING},  {"%p", ZL_FMT_POINTER},
        {"%n", ZL_FMT_COUNT},   {"%hn", ZL_FMT_COUNT_SHORT},
        {"%ln", ZL_FMT_COUNT_LONG},
        {"%*d", ZL_FMT_INT | ZL_FMT_WIDTH_ARG},
        {"%.*f", ZL_FMT_DOUBLE | ZL_FMT_PRECISION_ARG},
        {"%2$*1$.*3$Lx", ZL_FMT_INT64 | ZL_FMT_WIDTH_ARG | ZL_FMT_PRECISION_ARG},
    };
    for (const auto &c : cases) {
        auto pieces = piecesOf(c.format);
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(pieces[0].argClass, c.argClass) << c.format;
    }
    // Literal pieces report class 0.
    EXPECT_EQ(piecesOf("text")[0].argClass, 0);
}

TEST(ZlFmtParse, ReadsPositionsOfValuesWidthsAndPrecisions)
{
    // With "*n$" forms, the width and precision fields hold argument positions, not sizes. Here
    // the value comes from argument 2, the width from argument 1 and the precision from argument
    // 3.
    auto pieces = piecesOf("%2$*1$.*3$Lx");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].argPos, 2);
    EXPECT_EQ(pieces[0].width, 1);
    EXPECT_EQ(pieces[0].precision, 3);
    // A '*' with no position leaves both the width and the precision at -1.
    auto sequential = piecesOf("%*.*d");
    EXPECT_EQ(sequential[0].width, -1);
    EXPECT_EQ(sequential[0].precision, -1);
}

// A precision of zero with g or G reads as 1. A bare '.' counts as zero, so "%.G" also gives 1.
// With f the zero is kept.
TEST(ZlFmtParse, ReadsAPrecisionOfZeroWithGAsOne)
{
    EXPECT_EQ(piecesOf("%.0g")[0].precision, 1);
    EXPECT_EQ(piecesOf("%.G")[0].precision, 1);
    EXPECT_EQ(piecesOf("%.0f")[0].precision, 0);
    EXPECT_EQ(piecesOf("%.f")[0].precision, 0);
}

// Every case ends in one invalid piece whose text is where the fault begins.
TEST(ZlFmtParse, RefusesFaultyConversions)
{
    struct Case {
        const char *format;
        size_t validPieces;
        const char *invalidText;
    } cases[] = {
        {"%y", 0, "%y"},
        {"abc%", 1, "%"},
        {"%#d", 0, "%#d"},
        {"%.3c", 0, "%.3c"},
        {"%d %1$d", 2, "%1$d"},
        {"%1$d %d", 2, "%d"},
        {"%1$*d", 0, "%1$*d"},
        {"%*1$d", 0, "%*1$d"},
        {"%129$d", 0, "%129$d"},
        {"%1$d %3$d", 3, "%1$d %3$d"},
        {"%1$d %40$d", 3, "%1$d %40$d"},
        {"%128$d", 1, "%128$d"},
    };
    for (const auto &c : cases) {
        auto pieces = piecesOf(c.format);
        ASSERT_EQ(pieces.size(), c.validPieces + 1) << c.format;
        EXPECT_EQ(pieces.back().kind, ZL_FMT_INVALID) << c.format;
        EXPECT_EQ(pieces.back().text, c.invalidText) << c.format;
        EXPECT_EQ(pieces.back().argPos, -1);
    }
}

TEST(ZlFmtParse, AcceptsPositionsUpTo128WhenNoneIsSkipped)
{
    // Builds "%128$d%127$d...%1$d". It gives 128 conversions with no literals between them, in
    // descending order, so positions need not appear in order; they only need to cover 1 to 128
    // without a gap.
    std::string format;
    for (int position = 128; position >= 1; --position)
    {
        format += '%';
        format += std::to_string(position);
        format += "$d";
    }
    auto pieces = piecesOf(format.c_str());
    ASSERT_EQ(pieces.size(), 128u);
    EXPECT_EQ(pieces.front().argPos, 128);
    EXPECT_EQ(pieces.back().kind, ZL_FMT_CONVERSION);
}

TEST(ZlFmtParse, AcceptsPositionsUsedOnlyByWidthsOrPrecisions)
{
    // Positions 1 and 2 are used only by the width and precision, and they still count as used, so
    // position 3 leaves no gap.
    auto pieces = piecesOf("%3$*1$.*2$f");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].kind, ZL_FMT_CONVERSION);
}

TEST(ZlFmtParse, StopsWhenTheVisitorSaysSo)
{
    int calls = 0;
    // The visitor returns 0 on its second call, for the "%d" after "a". The parse stops there,
    // returns that 0, and never reaches "b%dc".
    int result = zlFmtParse("a%db%dc",
                            [](const zlFmtPiece *, void *arg) { return ++*static_cast<int *>(arg) == 2 ? 0 : 7; },
                            &calls);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 2);
    calls = 0;
    // The visitor returns 1 and then 2, and the parse returns the last value the visitor gave.
    EXPECT_EQ(zlFmtParse("a%d", [](const zlFmtPiece *, void *arg) { return ++*static_cast<int *>(arg); }, &calls), 2);
    // A null format or a null visitor makes the parse return 0.
    EXPECT_EQ(zlFmtParse(nullptr, [](const zlFmtPiece *, void *) { return 1; }, nullptr), 0);
    EXPECT_EQ(zlFmtParse("a", nullptr, nullptr), 0);
}

} // namespace
