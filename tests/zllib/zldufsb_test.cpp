// Portable binary files written and read back with both byte orders and
// other type sizes, text lines, and creation with parents.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <vector>

#include "zlfstest.h"
#include "zllib/zldufsb.h"
#include "zllib/zlfile.h"
#include "zllib/zlmsg.h"
#include "zllib/zlpath.h"
#include "zltest.h"

namespace {

class ZlDufsB : public ::testing::Test {
protected:
    // Reads the raw bytes of a file under the temporary tree, so a test can look at what the
    // writer produced.
    std::string bytesOf(const std::string &relative)
    {
        std::ifstream in(tree_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeBytes(const std::string &relative, const std::string &bytes)
    {
        // Writes raw bytes, so a test can build headers and byte orders the writer itself would
        // not produce.
        std::ofstream(tree_ / relative, std::ios::binary) << bytes;
    }
    zltest::TempTree tree_;
};

TEST_F(ZlDufsB, WritesItsHeaderAndReadsItsOwnFilesUnconverted)
{
    std::string path = tree_.sys("own.bin");
    zlDufsB *out = zlDufsBFopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    int32_t ints[] = {1, -2};
    double real = 2.5;
    EXPECT_EQ(zlDufsBWrite(out, ints, 2, sizeof ints[0]), 2u);
    EXPECT_EQ(zlDufsBWrite(out, &real, 1, sizeof real), 1u);
    EXPECT_EQ(zlDufsBWriteString(out, "name"), 1);
    EXPECT_EQ(zlDufsBWriteString(out, nullptr), 1);
    // The offset counts bytes written after the header. The rewind and seek below show that offset
    // 0 is the first data byte.
    EXPECT_EQ(zlDufsBFtell(out), 22);
    zlDufsBFclose(out);
    EXPECT_EQ(bytesOf("own.bin").substr(0, 2), std::string("\x01\x84", 2));

    zlDufsB *in = zlDufsBFopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    // A file written on this machine reads back without any conversion.
    EXPECT_EQ(in->needsConversion, 0);
    int32_t back[2];
    double realBack = 0;
    char text[256];
    EXPECT_EQ(zlDufsBRead(in, back, 2, ZL_DUFSB_INT, 1), 2u);
    EXPECT_EQ(zlDufsBRead(in, &realBack, 1, ZL_DUFSB_DOUBLE, 1), 1u);
    // Strings are read into a caller buffer; the string written as null reads back empty. The
    // third string read hits the end of the file and returns 0 items.
    EXPECT_EQ(zlDufsBRead(in, text, 1, ZL_DUFSB_STRING, 0), 1u);
    EXPECT_EQ(back[1], -2);
    EXPECT_EQ(realBack, 2.5);
    EXPECT_STREQ(text, "name");
    EXPECT_EQ(zlDufsBRead(in, text, 1, ZL_DUFSB_STRING, 0), 1u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(zlDufsBRead(in, text, 1, ZL_DUFSB_STRING, 0), 0u);
    EXPECT_EQ(zlDufsBRewind(in), 0);
    EXPECT_EQ(zlDufsBFtell(in), 0);
    // Seeking to 4 skips the first four-byte int, so the long read next yields -2.
    EXPECT_EQ(zlDufsBFseek(in, 4, SEEK_SET), 0);
    EXPECT_EQ(zlDufsBRead(in, back, 1, ZL_DUFSB_LONG, 1), 1u);
    EXPECT_EQ(back[0], -2);
    // An unknown type code reads no items.
    EXPECT_EQ(zlDufsBRead(in, back, 1, 8, 1), 0u);
    zlDufsBFclose(in);
}

TEST_F(ZlDufsB, ReadsTheOtherByteOrder)
{
    // Reversed: a 2-byte short, a 4-byte int and a double, most significant
    // byte first.
    std::string bytes("\x01\x85", 2);
    bytes += std::string("\x12\x34", 2) + std::string("\xFF\xFF\xFF\xFE", 4);
    double real = -0.5;
    std::string realBytes(reinterpret_cast<const char *>(&real), sizeof real);
    bytes += std::string(realBytes.rbegin(), realBytes.rend());
    writeBytes("big.bin", bytes);
    zlDufsB *in = zlDufsBFopen(tree_.sys("big.bin").c_str(), "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->reversed, 1);
    EXPECT_EQ(in->needsConversion, 1);
    int16_t shortValue = 0;
    int32_t intValue = 0;
    double realValue = 0;
    EXPECT_EQ(zlDufsBRead(in, &shortValue, 1, ZL_DUFSB_SHORT, 1), 1u);
    EXPECT_EQ(zlDufsBRead(in, &intValue, 1, ZL_DUFSB_INT, 1), 1u);
    EXPECT_EQ(zlDufsBRead(in, &realValue, 1, ZL_DUFSB_DOUBLE, 1), 1u);
    // The conversion swaps bytes per value: 12 34 becomes 0x1234, and FF FF FF FE becomes -2.
    EXPECT_EQ(shortValue, 0x1234);
    EXPECT_EQ(intValue, -2);
    EXPECT_EQ(realValue, -0.5);
    zlDufsBFclose(in);
}

TEST_F(ZlDufsB, WidensAndNarrowsWithTheSignedFill)
{
    // 2-byte ints (flags bits 2-3 = 0) and 8-byte longs (bit 1), in this
    // machine's order.
    std::string bytes("\x01\x82", 2);
    bytes += std::string("\xFF\xFF", 2) + std::string("\xFF\xFF", 2);
    bytes += std::string("\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    bytes += std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8);
    writeBytes("sizes.bin", bytes);
    zlDufsB *in = zlDufsBFopen(tree_.sys("sizes.bin").c_str(), "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->intSize, 2);
    EXPECT_EQ(in->longSize, 8);
    int32_t values[2] = {0, 0};
    EXPECT_EQ(zlDufsBRead(in, &values[0], 1, ZL_DUFSB_INT, 1), 1u);
    EXPECT_EQ(zlDufsBRead(in, &values[1], 1, ZL_DUFSB_INT, 0), 1u);
    // A two-byte FF FF widens to -1 when read as signed, and to 65535 when read as unsigned.
    EXPECT_EQ(values[0], -1);
    EXPECT_EQ(values[1], 65535);
    // The eight bytes FE FF … FF hold -2, which still fits in four bytes. The next eight bytes
    // hold 2^32+1, which does not fit, so reading them raises 1320.
    EXPECT_EQ(zlDufsBRead(in, values, 1, ZL_DUFSB_LONG, 1), 1u);
    EXPECT_EQ(values[0], -2);
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(
        ZL_EXC_POSTCONDITION,
        [](void *h) {
            int32_t value;
            zlDufsBRead(static_cast<zlDufsB *>(h), &value, 1, ZL_DUFSB_LONG, 1);
        },
        in, &caught.chain));
    EXPECT_EQ(zlErrNumber(caught.chain), 1320);
    EXPECT_NE(std::string(zlErrText(caught.chain)).find("sizes.bin: a value of 8 bytes does not fit in 4 bytes."), std::string::npos);
    zlDufsBFclose(in);
}

struct OpenCase {
    const char *bytes;
    int number;
};

TEST_F(ZlDufsB, RefusesBadHeadersAndModes)
{
    // Each bad header raises its own error number while the file is being opened.
    OpenCase cases[] = {{"\x02\x84", 1300}, {"\x01\x04", 1301}, {"\x01\xA4", 1302}};
    for (const auto &c : cases) {
        writeBytes("bad.bin", std::string(c.bytes, 2));
        std::string path = tree_.sys("bad.bin");
        zltest::ChainRef caught;
        EXPECT_FALSE(zlExcProtect(
            ZL_EXC_POSTCONDITION, [](void *p) { zlDufsBFopen(static_cast<std::string *>(p)->c_str(), "r"); }, &path,
            &caught.chain));
        EXPECT_EQ(zlErrNumber(caught.chain), c.number);
    }
    std::string path = tree_.sys("mode.bin");
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(
        ZL_EXC_PRECONDITION, [](void *p) { zlDufsBFopen(static_cast<std::string *>(p)->c_str(), "wt"); }, &path,
        &caught.chain));
    // The mode "wt" is refused before anything is created, so no file named mode.bin appears.
    EXPECT_EQ(zlErrNumber(caught.chain), 1306);
    EXPECT_FALSE(std::filesystem::exists(tree_ / "mode.bin"));
    // A missing file, or one too short to hold a header, gives null instead of raising, and errno
    // keeps the system's ENOENT.
    EXPECT_EQ(zlDufsBFopen(tree_.sys("absent.bin").c_str(), "r"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    writeBytes("short.bin", "\x01");
    EXPECT_EQ(zlDufsBFopen(tree_.sys("short.bin").c_str(), "r"), nullptr);
}

TEST_F(ZlDufsB, RaisesForBadHandlesAndLongStrings)
{
    auto bad = zltest::raisedBy(ZL_EXC_PRECONDITION, [](void *) { zlDufsBFtell(nullptr); }, nullptr);
    EXPECT_TRUE(bad.has_value());
    // The text is made out here: the raise jumps over the body's frame.
    struct Write {
        zlDufsB *out;
        std::string text;
    } write{zlDufsBFopen(tree_.sys("s.bin").c_str(), "w+"), std::string(256, 'x')};
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(
        ZL_EXC_PRECONDITION,
        [](void *w) {
            auto *job = static_cast<Write *>(w);
            zlDufsBWriteString(job->out, job->text.c_str());
        },
        &write, &caught.chain));
    // A 256-character string is too long to write and raises 1312.
    EXPECT_EQ(zlErrNumber(caught.chain), 1312);
    zlDufsBFclose(write.out);
}

TEST_F(ZlDufsB, UsesTheFixedTextForTheLibrarysOwnCatalogue)
{
    EXPECT_EQ(zlDufsBIsOwnCatalogue("C:\\msg\\zllib.zmb"), 1);
    EXPECT_EQ(zlDufsBIsOwnCatalogue("C:\\msg\\zslib.zmb"), 0);
    tree_.dir("msg");
    writeBytes("msg/zllib.zmb", std::string("\x07\x84", 2));
    std::string path = tree_.sys("msg\\zllib.zmb");
    auto raised = zltest::raisedBy(
        ZL_EXC_POSTCONDITION, [](void *p) { zlDufsBFopen(static_cast<std::string *>(p)->c_str(), "r"); }, &path);
    ASSERT_TRUE(raised.has_value());
    // A bad header in the library's own catalogue file raises a fatal error with a fixed text. The
    // text names both the catalogue file and the header error 1300.
    EXPECT_EQ(raised->severity, ZL_SEV_FATAL);
    EXPECT_EQ(raised->text, "ZLLIB Error 1008: Error 1300 occured while trying to open or read the binary message "
                            "file zllib.zmb!\n");
}

TEST_F(ZlDufsB, AttachesToAnOpenStream)
{
    FILE *stream = tmpfile();
    zlDufsB *out = zlDufsBFdopen(stream, "w+");
    ASSERT_NE(out, nullptr);
    // A reader or writer attached to a stream has no path.
    EXPECT_EQ(out->path, nullptr);
    int16_t value = -3;
    zlDufsBWrite(out, &value, 1, sizeof value);
    rewind(stream);
    zlDufsB *in = zlDufsBFdopen(zlDufsBFile(out), "r");
    value = 0;
    EXPECT_EQ(zlDufsBRead(in, &value, 1, ZL_DUFSB_SHORT, 1), 1u);
    EXPECT_EQ(value, -3);
    zlDufsBFclose(out);
    // The reader shares the writer's stream, so it is released without zlDufsBFclose: its magic is
    // cleared and its block freed directly.
    in->magic = 0;
    zlMemFree(in);
}

class ZlTextLines : public ::testing::Test {
protected:
    FILE *open(const std::string &content)
    {
        tree_.file("t.txt", content);
        // Opened in binary, so every carriage return reaches the readers as a byte.
        file_ = fopen((tree_ / "t.txt").c_str(), "rb");
        return file_;
    }
    ~ZlTextLines() override
    {
        if (file_ != nullptr)
            fclose(file_);
    }
    zltest::TempTree tree_;
    FILE *file_ = nullptr;
};

TEST_F(ZlTextLines, FoldsCarriageReturnAndLineFeed)
{
    // CR LF folds into a single '\n', while a lone CR comes through as '\r'.
    FILE *stream = open("a\r\nb\rc");
    EXPECT_EQ(zlFgetcCrLf(stream), 'a');
    EXPECT_EQ(zlFgetcCrLf(stream), '\n');
    EXPECT_EQ(zlFgetcCrLf(stream), 'b');
    EXPECT_EQ(zlFgetcCrLf(stream), '\r');
    EXPECT_EQ(zlFgetcCrLf(stream), 'c');
    EXPECT_EQ(zlFgetcCrLf(stream), EOF);
}

TEST_F(ZlTextLines, EndsALineInALineFeedAlsoWhenTheBufferEndsOnTheReturn)
{
    FILE *stream = open("abc\r\nxy\r\n");
    char buffer[5];
    // The five-byte buffer fills with "abc\r". The line feed after the return is still read, so
    // the line ends in "\n" and the next call starts at "xy".
    EXPECT_STREQ(zlFgetsCrLf(buffer, sizeof buffer, stream), "abc\n");
    EXPECT_STREQ(zlFgetsCrLf(buffer, sizeof buffer, stream), "xy\n");
    EXPECT_EQ(zlFgetsCrLf(buffer, sizeof buffer, stream), nullptr);
}

TEST_F(ZlTextLines, ReadsLinesOfAnyLength)
{
    std::string longLine(1000, 'L');
    FILE *stream = open(longLine + "\r\nlast");
    // Lines may be any length. A last line without a line ending is returned without '\n', and
    // after it comes null.
    EXPECT_EQ(std::string(zlReadLine(stream)), longLine + "\n");
    EXPECT_STREQ(zlReadLine(stream), "last");
    EXPECT_EQ(zlReadLine(stream), nullptr);
}

TEST_F(ZlTextLines, SeeksByCharacters)
{
    FILE *stream = open("ab\r\ncd\r\nef");
    // Offsets count CR LF as one character: "ab\ncd\nef" has d at 4 and e at 6, with length 8.
    // After reading e the position is 7, and going back 3 lands on d. An unknown whence answers 2.
    EXPECT_EQ(zlTextSeek(stream, 4, SEEK_SET), 0);
    EXPECT_EQ(zlFgetcCrLf(stream), 'd');
    EXPECT_EQ(zlTextSeek(stream, -2, SEEK_END), 0);
    EXPECT_EQ(zlFgetcCrLf(stream), 'e');
    EXPECT_EQ(zlTextSeek(stream, -3, SEEK_CUR), 0);
    EXPECT_EQ(zlFgetcCrLf(stream), 'd');
    EXPECT_EQ(zlTextSeek(stream, 0, 7), 2);
}

TEST(ZlMake, MakesAnEntryWithItsParents)
{
    zltest::TempTree tree;
    std::string file = tree.sys("one\\two\\f.txt");
    // Missing parents are created along with the file. Asking again for a file that already exists
    // answers 5.
    EXPECT_EQ(zlMakePath(file.c_str(), ZL_KIND_FILE), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(tree / "one/two/f.txt"));
    EXPECT_EQ(zlMakePath(file.c_str(), ZL_KIND_FILE), 5);
    EXPECT_EQ(zlMakePath(tree.sys("one\\three\\four").c_str(), ZL_KIND_DIR), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tree / "one/three/four"));
    char directory[ZL_PATH_SIZE];
    std::strcpy(directory, (tree.sys("five") + "\\").c_str());
    // The trailing separator is removed in the caller's buffer, so the buffer must be writable. An
    // empty path answers -1.
    EXPECT_EQ(zlMakeDir(directory), 0);
    EXPECT_EQ(std::string(directory), tree.sys("five"));
    char empty[] = "";
    EXPECT_EQ(zlMakeDir(empty), -1);
    // zlMakeEntry creates no parents, so a missing "none" directory answers 5.
    EXPECT_EQ(zlMakeEntry(tree.sys("none\\f.txt").c_str(), ZL_KIND_FILE), 5);
}

} // namespace
