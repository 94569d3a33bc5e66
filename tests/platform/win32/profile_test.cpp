// The profile-file functions on real files, with the Win32 results.
#include <gtest/gtest.h>
#include <win32/profile.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "InjectedFaults.h"
#include "TestDirs.h"

namespace {

// One file of CRLF lines shared by the profile tests: a comment line, spaces around '=', a quoted
// value with blanks inside and out, a ';' inside a value, a section name padded inside its
// brackets, and a second "[tools]" that differs from "[Tools]" only in case.
const char* const kSample =
    "; layout tools\r\n"
    "[Tools]\r\n"
    "Count = 2\r\n"
    "Name=  \"  spaced  \"  \r\n"
    "Path=C:\\pcb\\tool.exe ; not a comment\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "negative=-42\r\n"
    "text=12abc\r\n"
    "word=abc\r\n"
    "[tools]\r\n"
    "Hidden=second section of the same name\r\n";

// Each test starts from a fresh temporary folder holding only pcbsystem.ini with kSample in it;
// several tests count the folder's entries to show that nothing else was left there.
class Profile : public ::testing::Test {
protected:
  void SetUp() override { kvtest::WriteFile(file, kSample); }
  std::string Path() const { return file.string(); }

  kvtest::TempDir dir;
  // Declared after dir, and members are initialised in declaration order, so dir.path() is ready
  // here.
  std::filesystem::path file = dir.path() / "pcbsystem.ini";
};

// Calls GetPrivateProfileStringA with a buffer of size characters plus one, all filled with '#',
// and returns all size characters, NULs included, so a case can show exactly which bytes were
// written; result receives the function's return value.
std::string Read(const std::string& path, const char* app, const char* key, const char* defaultValue, DWORD size,
                 DWORD& result) {
  std::vector<char> buffer(size + 1, '#');
  result = GetPrivateProfileStringA(app, key, defaultValue, buffer.data(), size, path.c_str());
  return std::string(buffer.data(), size);
}

}  // namespace

TEST_F(Profile, ReadsWithTheWin32Results) {
  // Each case gives the whole expected buffer and return value. A cut value keeps size - 1
  // characters and returns that count: "C:\pcb" with size 7 returns 6. A cut list ends with two
  // NULs and returns size - 2: size 9 gives "Tools\0O\0\0" and 7. A null app lists the sections, a
  // null key lists the section's keys, and the outer quotes of a value and the trailing blanks of
  // a default are dropped.
  struct Case {
    const char* app;
    const char* key;
    const char* defaultValue;
    DWORD size;
    std::string text;  // the whole buffer
    DWORD result;
  } cases[] = {
      {"tools", "count", nullptr, 8, std::string("2\0######", 8), 1},
      {"TOOLS", "NAME", nullptr, 16, std::string("  spaced  \0#####", 16), 10},
      {"Tools", "Path", nullptr, 40, std::string("C:\\pcb\\tool.exe ; not a comment\0########", 40), 31},
      {"Tools", "Path", nullptr, 7, std::string("C:\\pcb\0", 7), 6},                // cut value: size - 1
      {"Tools", "missing", "fallback  ", 12, std::string("fallback\0###", 12), 8},  // default trimmed
      {"Tools", "missing", nullptr, 4, std::string("\0###", 4), 0},
      {"Absent", "Count", "d", 4, std::string("d\0##", 4), 1},
      {"Other", "Hidden", "none", 8, std::string("none\0###", 8), 4},  // a repeated section is not read
      {nullptr, nullptr, nullptr, 16, std::string("Tools\0Other\0\0###", 16), 12},
      {nullptr, nullptr, nullptr, 9, std::string("Tools\0O\0\0", 9), 7},  // cut list: size - 2
      {"tools", nullptr, nullptr, 32, std::string("Count\0Name\0Path\0\0###############", 32), 16},
      {"tools", nullptr, nullptr, 8, std::string("Count\0\0\0", 8), 6},
      {"absent", nullptr, nullptr, 4, std::string("\0\0##", 4), 0},
  };
  for (const Case& c : cases) {
    DWORD result = 0;
    EXPECT_EQ(Read(Path(), c.app, c.key, c.defaultValue, c.size, result), c.text)
        << (c.app ? c.app : "(null)") << "/" << (c.key ? c.key : "(null)") << " size " << c.size;
    EXPECT_EQ(result, c.result) << (c.app ? c.app : "(null)") << "/" << (c.key ? c.key : "(null)") << " size " << c.size;
  }
}

TEST_F(Profile, SectionNamesAndNumbers) {
  char buffer[32];
  // 12 counts "Tools\0Other\0" but not the closing NUL; the padded "[ Other ]" is listed trimmed,
  // and the repeated "[tools]" is not listed at all.
  EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, sizeof buffer, Path().c_str()), 12u);
  EXPECT_EQ(std::string(buffer, 13), std::string("Tools\0Other\0\0", 13));
  EXPECT_EQ(GetPrivateProfileIntA("tools", "count", 7, Path().c_str()), 2u);
  // A negative number comes back as its unsigned bit pattern, since the function returns UINT.
  EXPECT_EQ(GetPrivateProfileIntA("Other", "negative", 7, Path().c_str()), static_cast<UINT>(-42));
  // Only the leading digits count, so "12abc" reads as 12, while "abc", which has none, reads as 0
  // rather than the default.
  EXPECT_EQ(GetPrivateProfileIntA("Other", "text", 7, Path().c_str()), 12u);
  EXPECT_EQ(GetPrivateProfileIntA("Other", "word", 7, Path().c_str()), 0u);
  EXPECT_EQ(GetPrivateProfileIntA("Other", "missing", -7, Path().c_str()), static_cast<UINT>(-7));
}

TEST_F(Profile, AMissingFileReadsAsEmptyAndIsCreatedByAWrite) {
  const std::string missing = (dir.path() / "new.ini").string();
  DWORD result = 0;
  // A missing file reads like one with no sections, so the default "d" fills the buffer.
  EXPECT_EQ(Read(missing, "A", "b", "d", 4, result), std::string("d\0##", 4));
  EXPECT_EQ(GetPrivateProfileIntA("A", "b", 5, missing.c_str()), 5u);
  EXPECT_TRUE(WritePrivateProfileStringA("A", "b", "1", missing.c_str()));
  // A new file gets "\n" endings because it has no endings of its own to keep; an existing file
  // keeps its CRLF, as the next test shows.
  EXPECT_EQ(kvtest::ReadFile(missing), "[A]\nb=1\n");
}

// Writes change their own lines only and keep the file's line endings.
TEST_F(Profile, WritesKeepEverythingElse) {
  // Each case rewrites kSample first. Keys and sections match in any case, and the rewritten line
  // loses the spaces around '='. A value with outer blanks is quoted. A new key goes after the
  // section's last key line, before the blank line. A null text removes the key. A null key
  // removes the first matching section but leaves "[tools]". An unknown section is appended with
  // CRLF.
  struct Case {
    const char* app;
    const char* key;
    const char* text;
    std::string expected;
  } cases[] = {
      {"TOOLS", "COUNT", "3", "; layout tools\r\n[Tools]\r\nCount=3\r\nName=  \"  spaced  \"  \r\n"
                              "Path=C:\\pcb\\tool.exe ; not a comment\r\n\r\n[ Other ]\r\nnegative=-42\r\ntext=12abc\r\n"
                              "word=abc\r\n[tools]\r\nHidden=second section of the same name\r\n"},
      {"Tools", "New", " x ", "; layout tools\r\n[Tools]\r\nCount = 2\r\nName=  \"  spaced  \"  \r\n"
                              "Path=C:\\pcb\\tool.exe ; not a comment\r\nNew=\" x \"\r\n\r\n[ Other ]\r\nnegative=-42\r\n"
                              "text=12abc\r\nword=abc\r\n[tools]\r\nHidden=second section of the same name\r\n"},
      {"other", "TEXT", nullptr, "; layout tools\r\n[Tools]\r\nCount = 2\r\nName=  \"  spaced  \"  \r\n"
                                 "Path=C:\\pcb\\tool.exe ; not a comment\r\n\r\n[ Other ]\r\nnegative=-42\r\n"
                                 "word=abc\r\n[tools]\r\nHidden=second section of the same name\r\n"},
      {"OTHER", nullptr, nullptr, "; layout tools\r\n[Tools]\r\nCount = 2\r\nName=  \"  spaced  \"  \r\n"
                                  "Path=C:\\pcb\\tool.exe ; not a comment\r\n\r\n[tools]\r\n"
                                  "Hidden=second section of the same name\r\n"},
      {"Added", "k", "v", std::string(kSample) + "[Added]\r\nk=v\r\n"},
  };
  for (const Case& c : cases) {
    kvtest::WriteFile(file, kSample);
    EXPECT_TRUE(WritePrivateProfileStringA(c.app, c.key, c.text, Path().c_str())) << c.app;
    EXPECT_EQ(kvtest::ReadFile(file), c.expected) << c.app;
  }
}

TEST_F(Profile, WhatIsWrittenReadsBackAsGiven) {
  // Each text must come back byte for byte, including an empty one, quotes, '=' with ';', and
  // UTF-8 bytes; the outer blanks of " x " survive because the write quotes them.
  for (const char* text : {" x ", "\"quoted\"", "'single'", "", "a=b;c", "caf\xC3\xA9"}) {
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", text, Path().c_str())) << text;
    DWORD result = 0;
    // Read returns the whole buffer, so c_str() keeps only the text before the first NUL.
    EXPECT_EQ(Read(Path(), "S", "k", nullptr, 32, result).c_str(), std::string(text)) << text;
  }
}

// Each refused write returns FALSE and changes nothing: a null section, a newline in a value, an
// '=' in a key, and a ']' in a section name.
TEST_F(Profile, RefusesWhatTheFileCannotHoldAndWritesNothing) {
  // Comparing the modification time proves the file was not rewritten at all, not merely rewritten
  // with the same bytes.
  const auto before = std::filesystem::last_write_time(file);
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", Path().c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "two\nlines", Path().c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA("S", "a=b", "v", Path().c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA("S]", "k", "v", Path().c_str()));
  // Removing what is not there and setting what is already set change nothing.
  EXPECT_TRUE(WritePrivateProfileStringA("Absent", nullptr, nullptr, Path().c_str()));
  EXPECT_TRUE(WritePrivateProfileStringA("Tools", "absent", nullptr, Path().c_str()));
  EXPECT_TRUE(WritePrivateProfileStringA("Other", "word", "abc", Path().c_str()));
  EXPECT_EQ(kvtest::ReadFile(file), kSample);
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// Paths may come in system form: every '/' of the real path becomes '\', and reads and writes
// through that text reach the same file.
TEST_F(Profile, MapsSystemPathTexts) {
  std::string system = Path();
  std::replace(system.begin(), system.end(), '/', '\\');
  EXPECT_EQ(GetPrivateProfileIntA("Tools", "Count", 0, system.c_str()), 2u);
  EXPECT_TRUE(WritePrivateProfileStringA("Tools", "Count", "5", system.c_str()));
  EXPECT_EQ(GetPrivateProfileIntA("Tools", "Count", 0, Path().c_str()), 5u);
}

// A failed write (or a file that cannot be read first) reports the failure
// and keeps the old file.
TEST_F(Profile, AFailedWriteKeepsTheOldFile) {
  // 64 KiB of 'x' is far beyond the 4096-byte file size limit set below, so this write cannot
  // complete.
  const std::string big(64 * 1024, 'x');
  // Each entry makes a write fail a different way: an injected fsync or rename error, a file size
  // limit, a read-only folder, or a file the writer cannot read. Each entry returns the write's
  // result.
  const std::vector<std::pair<const char*, std::function<BOOL()>>> faults = {
      {"fsync", [&] { kvtest::InjectedFault fault("fsync", EIO); return WritePrivateProfileStringA("Tools", "Count", "9", Path().c_str()); }},
      {"rename", [&] { kvtest::InjectedFault fault("rename", EIO); return WritePrivateProfileStringA("Tools", "Count", "9", Path().c_str()); }},
      {"file size", [&] { kvtest::FileSizeLimit limit(4096); return WritePrivateProfileStringA("Tools", "Big", big.c_str(), Path().c_str()); }},
      {"read-only folder", [&] {
         return kvtest::RunInReadOnlyFolder(dir.path(), [&] { return WritePrivateProfileStringA("Tools", "Count", "9", Path().c_str()); });
       }},
      {"unreadable file", [&] {
         // With only write permission the file cannot be read, so the write cannot read the old
         // contents first.
         std::filesystem::permissions(file, std::filesystem::perms::owner_write);
         const int written = kvtest::RunUnprivileged([&] { return WritePrivateProfileStringA("Tools", "Count", "9", Path().c_str()); });
         // Read permission is restored before the checks below read the file.
         std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
         return written;
       }},
  };
  for (const auto& [name, write] : faults) {
    EXPECT_FALSE(write()) << name;
    EXPECT_EQ(kvtest::ReadFile(file), kSample) << name;
    // Exactly one entry in the folder, so the failed write left no temporary file beside the
    // profile.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << name;
  }
}

// A value ends at its first NUL: what follows it is no part of the text.
TEST_F(Profile, AValueEndsAtItsFirstNul) {
  using namespace std::string_literals;
  // NULs sit inside names and values. lead's value starts with one, and middle's and quoted's are
  // cut partway. The key "na\0me" and the section "[T\0U]" are cut too. The s suffix keeps these
  // NULs in the std::string.
  kvtest::WriteFile(file, "[S]\nlead=\0hidden\nmiddle= ab\0cd\nquoted=\"x\0y\"\nna\0me=v\n[T\0U]\n"s);
  const win32::ProfileSnapshot profile(Path());
  EXPECT_EQ(profile.KeyNames("S"), (std::vector<std::string>{"lead", "middle", "quoted", "na"})) << "so do names";
  EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"S", "T"}));
  struct Case {
    const char* key;
    std::string value;
  } cases[] = {{"lead", ""}, {"middle", "ab"}, {"quoted", "\"x"}};
  for (const Case& c : cases) {
    DWORD result = 0;
    // GetPrivateProfileStringA and ProfileSnapshot::Value both stop at the NUL, and the returned
    // length matches the cut text; "lead" gives "" rather than "default" because the key exists.
    EXPECT_EQ(Read(Path(), "S", c.key, "default", 16, result).c_str(), c.value) << c.key;
    EXPECT_EQ(result, c.value.size()) << c.key;
    EXPECT_EQ(win32::ProfileSnapshot(Path()).Value("S", c.key), c.value) << c.key;
  }
}

// Two processes writing different keys of one file at once: every write
// reported done is in the file afterwards.
TEST_F(Profile, ConcurrentWritersFromTwoProcessesLoseNoUpdate) {
  // Each child makes 100 writes to keys of its own, so a lost update shows up as a key that is
  // missing or holds the wrong text.
  constexpr int kWrites = 100;
  // Forks a child that writes its keys and exits; the parent gets the pid back at once, so both
  // children run at the same time.
  auto writer = [&](const char* prefix) {
    const pid_t child = fork();
    if (child == 0) {
      int failed = 0;
      for (int n = 0; n < kWrites; ++n) {
        const std::string key = prefix + std::to_string(n);
        failed += WritePrivateProfileStringA("Shared", key.c_str(), key.c_str(), Path().c_str()) ? 0 : 1;
      }
      // _exit ends the child without running the exit handlers copied from the test process;
      // status 0 means every write reported success.
      _exit(failed == 0 ? 0 : 1);
    }
    return child;
  };
  for (pid_t child : {writer("first"), writer("second")}) {
    int status = 0;
    // Each child is reaped in turn and must have exited normally with code 0.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // One snapshot of the final file: all 200 keys must hold their own names, and the sample's
  // "[Tools]" must be untouched by the writers.
  const win32::ProfileSnapshot profile(Path());
  int lost = 0;
  for (const char* prefix : {"first", "second"}) {
    for (int n = 0; n < kWrites; ++n) {
      const std::string key = prefix + std::to_string(n);
      lost += profile.Value("Shared", key) == key ? 0 : 1;
    }
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(profile.Value("Tools", "Count"), "2");
  // Nothing is left beside the file: neither a temporary file nor the lock.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A file of many sections and keys: every one is listed and read back, the
// first of a repeated name winning, as in a small file.
TEST_F(Profile, ALargeFileReadsWhole) {
  // Builds 2000 sections of 20 keys. Each section also has a repeated "key0" line, and a trailing
  // "[SECTION0]" repeats the first section's name.
  constexpr int kSections = 2000;
  constexpr int kKeys = 20;
  std::string text;
  for (int s = 0; s < kSections; ++s) {
    text += "[Section" + std::to_string(s) + "]\n";
    // Key k of section s holds s * 20 + k, so Section1999/Key19 holds 1999 * 20 + 19 = 39999.
    for (int k = 0; k < kKeys; ++k) text += "Key" + std::to_string(k) + "=" + std::to_string(s * kKeys + k) + "\n";
    text += "key0=repeated\n";
  }
  text += "[SECTION0]\nKey1=repeated section\n";
  kvtest::WriteFile(file, text);

  const win32::ProfileSnapshot profile(Path());
  ASSERT_TRUE(profile.WasRead());
  const auto sections = profile.SectionNames();
  // The count is 2000, not 2001, because the repeated "[SECTION0]" is not listed.
  ASSERT_EQ(sections.size(), static_cast<size_t>(kSections));
  int wrong = 0;
  for (int s = 0; s < kSections; ++s) {
    // Lookups use lower-case section names and upper-case key names, so matching must ignore case.
    const std::string section = "section" + std::to_string(s);
    wrong += sections[static_cast<size_t>(s)] == "Section" + std::to_string(s) ? 0 : 1;
    // The count is 21: the repeated "key0" line is listed as a name of its own, even though its
    // value is never the one read.
    wrong += profile.KeyNames(section).size() == kKeys + 1 ? 0 : 1;
    for (int k = 0; k < kKeys; ++k) {
      wrong += profile.Value(section, "KEY" + std::to_string(k)) == std::to_string(s * kKeys + k) ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(GetPrivateProfileIntA("Section1999", "Key19", -1, Path().c_str()), 39999u);
  // A write into a large file changes its own line only.
  ASSERT_TRUE(WritePrivateProfileStringA("Section1000", "Key5", "changed", Path().c_str()));
  // Section1000's Key5 held 1000 * 20 + 5 = 20005; the expected text changes only that line,
  // searching from the section's header.
  const std::string before = "Key5=" + std::to_string(1000 * kKeys + 5) + "\n";
  const std::string after = "Key5=changed\n";
  const size_t at = text.find("[Section1000]\n");
  text.replace(text.find(before, at), before.size(), after);
  EXPECT_EQ(kvtest::ReadFile(file), text);
}

TEST_F(Profile, ASectionReadsAsItsKeyLinesWithTheirValues) {
  // Key lines come back as key=value, without the spaces around '=' and the value's outer quotes.
  // The result 61 counts each entry with its NUL (8 + 16 + 37) but not the list's closing NUL. A
  // cut list returns size - 2, so size 12 gives 10.
  struct Case {
    const char* app;
    DWORD size;
    std::string text;  // the whole buffer
    DWORD result;
  } cases[] = {
      {"TOOLS", 64, std::string("Count=2\0Name=  spaced  \0Path=C:\\pcb\\tool.exe ; not a comment\0\0", 62), 61},
      {"Tools", 12, std::string("Count=2\0Na\0\0", 12), 10},  // cut list: size - 2
      {"absent", 4, std::string("\0\0##", 4), 0},
  };
  for (const Case& c : cases) {
    // There is one guard byte past size; only the first size bytes are compared, or the whole
    // expected text when that is shorter.
    std::vector<char> buffer(c.size + 1, '#');
    EXPECT_EQ(GetPrivateProfileSectionA(c.app, buffer.data(), c.size, Path().c_str()), c.result) << c.app;
    EXPECT_EQ(std::string(buffer.data(), std::min<size_t>(c.size, c.text.size())), c.text.substr(0, c.size)) << c.app;
  }
}

// A section written whole replaces its key lines where they stood, keeps
// its comments and blank lines, and reads back as given.
TEST_F(Profile, ASectionWrittenWholeReplacesItsKeyLinesOnly) {
  using namespace std::string_literals;
  kvtest::WriteFile(file, "[A]\n; note\nx=1\n\ny=2\n\n[B]\nz=3\n");
  // The cases run in order on one file, each seeing the previous result. The new entries take the
  // place of the section's first key line, and the other key lines go. An empty list leaves only
  // the header, the comment and the blank lines. An unknown section is appended, and an entry with
  // an empty key is kept.
  struct Case {
    const char* app;
    std::string entries;
    std::string expected;
  } cases[] = {
      {"a", "k= spaced \0y=2\0\0"s, "[A]\n; note\nk=\" spaced \"\ny=2\n\n\n[B]\nz=3\n"},
      {"A", "\0"s, "[A]\n; note\n\n\n[B]\nz=3\n"},
      {"C", "n=1\0"s, "[A]\n; note\n\n\n[B]\nz=3\n[C]\nn=1\n"},
      {"B", "=empty key\0z=3\0"s, "[A]\n; note\n\n\n[B]\n=empty key\nz=3\n[C]\nn=1\n"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(WritePrivateProfileSectionA(c.app, c.entries.data(), Path().c_str())) << c.app;
    EXPECT_EQ(kvtest::ReadFile(file), c.expected) << c.app;
  }
  const auto before = std::filesystem::last_write_time(file);
  // Writing the list the section already holds must leave the file untouched.
  EXPECT_TRUE(WritePrivateProfileSectionA("C", "n=1\0", Path().c_str())) << "nothing to change";
  // Each refused list fails whole: an entry without '=', a key starting with ';', a newline in an
  // entry, or blanks around a key. The unchanged time shows that even the valid first entry "a=b"
  // was not written.
  for (const std::string& refused : {"no equals\0"s, "a=b\0;k=comment\0"s, "k=two\nlines\0"s, " k =blanks\0"s}) {
    EXPECT_FALSE(WritePrivateProfileSectionA("C", refused.data(), Path().c_str())) << refused;
  }
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}
