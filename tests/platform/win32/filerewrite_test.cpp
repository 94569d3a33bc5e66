// Rewriting a file: the new content lands whole or not at all, the file keeps
// its permissions and links, and every failure is reported with the old file
// left as it was.
#include <gtest/gtest.h>
#include <win32/filerewrite.h>
#include <win32/filerewrite_c.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "InjectedFaults.h"
#include "TestDirs.h"

namespace fs = std::filesystem;

namespace {

// Rewrites the file with the given text; the writer reports success when fputs returns a
// non-negative value.
bool WriteText(const std::string& path, const std::string& text) {
  return win32::RewriteFile(path, [&](std::FILE* out) { return std::fputs(text.c_str(), out) >= 0; });
}

// Masks to the permission bits, including setuid, setgid and sticky, and drops the file type bits.
// The stat result is not checked, so a missing file reads as 0.
unsigned Permissions(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Sorted names let a test compare the whole listing, which shows that no temporary or lock file
// was left beside the target.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The file member is built from dir.path(), so dir must stay declared first: members are
// initialized in declaration order.
class FileRewrite : public ::testing::Test {
protected:
  kvtest::TempDir dir;
  fs::path file = dir.path() / "settings.xml";
};

}  // namespace

TEST_F(FileRewrite, CreatesAMissingFileWithTheUsualPermissions) {
  // Fixing the umask at 022 makes 0644 the known result for a new file; the old mask is put back
  // right after the write.
  const mode_t mask = ::umask(022);
  EXPECT_TRUE(WriteText(file, "new"));
  ::umask(mask);
  EXPECT_EQ(kvtest::ReadFile(file), "new");
  EXPECT_EQ(Permissions(file), 0644u);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.xml"});
}

TEST_F(FileRewrite, ReplacesTheContentAndKeepsThePermissions) {
  // The old content is longer than "new", so a leftover tail would show; 0444 checks that a
  // read-only file is still replaced.
  for (unsigned mode : {0600u, 0640u, 0444u}) {
    kvtest::WriteFile(file, "old content, longer than the new");
    fs::permissions(file, static_cast<fs::perms>(mode));
    EXPECT_TRUE(WriteText(file, "new"));
    EXPECT_EQ(kvtest::ReadFile(file), "new");
    EXPECT_EQ(Permissions(file), mode);
  }
}

TEST_F(FileRewrite, WritesThroughSymbolicLinks) {
  const fs::path real = dir.MakeDir("real") + "/settings.xml";
  kvtest::WriteFile(real, "old");
  // Two hops: file points at hop by absolute path, and hop points at real/settings.xml relative to
  // its own folder; both links must remain links.
  fs::create_symlink("real/settings.xml", dir.path() / "hop");
  fs::create_symlink(dir.path() / "hop", file);
  EXPECT_TRUE(WriteText(file, "new"));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "hop"));
  EXPECT_EQ(kvtest::ReadFile(real), "new");
}

TEST_F(FileRewrite, CreatesTheFileADanglingLinkNames) {
  // The dangling target missing.xml is relative, so the file is created beside the link.
  fs::create_symlink("missing.xml", file);
  EXPECT_TRUE(WriteText(file, "new"));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(kvtest::ReadFile(dir.path() / "missing.xml"), "new");
}

TEST_F(FileRewrite, MapsASystemPathText) {
  std::string system = file.string();
  // The same path in backslash form must reach the same file.
  std::replace(system.begin(), system.end(), '/', '\\');
  EXPECT_TRUE(WriteText(system, "mapped"));
  EXPECT_EQ(kvtest::ReadFile(file), "mapped");
}

TEST_F(FileRewrite, TheCDoorReportsTheWritersErrno) {
  kvtest::WriteFile(file, "old");
  // The writer puts part of its output in and then fails with ENOSPC; the C entry must return -1,
  // keep that errno and leave the old content.
  auto refuse = [](FILE* out, void*) {
    std::fputs("part", out);
    errno = ENOSPC;
    return -1;
  };
  // Cleared so the check sees only the errno set during the call.
  errno = 0;
  EXPECT_EQ(kvRewriteFile(file.c_str(), refuse, nullptr), -1);
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(kvtest::ReadFile(file), "old");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.xml"});
}

// Each way a write can fail part-way: the failure is reported with its errno,
// the old file is untouched and no temporary file is left behind.
TEST_F(FileRewrite, AFailedWriteLeavesTheOldFile) {
  struct Case {
    const char* name;
    int expectedErrno;
    std::function<bool()> run;
  };
  const std::string path = file.string();
  // 64 KiB, so the write goes past the 4096-byte limit in the file size case.
  const std::string big(64 * 1024, 'x');
  // Each fault or limit object lives only inside its lambda, so it is active only for that one
  // write.
  const std::vector<Case> cases = {
      {"fsync", EIO, [&] { kvtest::InjectedFault fault("fsync", EIO); return WriteText(path, big); }},
      {"fclose", EIO, [&] { kvtest::InjectedFault fault("fclose", EIO); return WriteText(path, big); }},
      {"rename", EXDEV, [&] { kvtest::InjectedFault fault("rename", EXDEV); return WriteText(path, big); }},
      {"file size", EFBIG, [&] { kvtest::FileSizeLimit limit(4096); return WriteText(path, big); }},
  };
  for (const auto& c : cases) {
    kvtest::WriteFile(file, "old");
    errno = 0;
    EXPECT_FALSE(c.run()) << c.name;
    EXPECT_EQ(errno, c.expectedErrno) << c.name;
    EXPECT_EQ(kvtest::ReadFile(file), "old") << c.name;
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.xml"}) << c.name;
  }
}

TEST_F(FileRewrite, AReadOnlyFolderRefusesTheWrite) {
  kvtest::WriteFile(file, "old");
  // The lambda answers 0 on success and otherwise the errno seen inside the read-only folder.
  const int error = kvtest::RunInReadOnlyFolder(dir.path(), [&] { return WriteText(file, "new") ? 0 : errno; });
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(kvtest::ReadFile(file), "old");
}

TEST_F(FileRewrite, ConcurrentRewritesEachLandWhole) {
  const std::string path = file.string();
  // The lengths differ, so a torn or mixed result would match neither string.
  std::vector<std::string> contents = {std::string(200000, 'a'), std::string(150000, 'b')};
  std::vector<int> failures(contents.size(), 0);
  std::vector<std::thread> writers;
  for (size_t i = 0; i < contents.size(); ++i) {
    writers.emplace_back([&, i] {
      // Each thread adds only to its own slot in failures, so the counters need no locking.
      for (int round = 0; round < 20; ++round) failures[i] += WriteText(path, contents[i]) ? 0 : 1;
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(failures, std::vector<int>(contents.size(), 0));
  const std::string last = kvtest::ReadFile(file);
  // Whichever writer landed last, the file holds one whole content.
  EXPECT_TRUE(last == contents[0] || last == contents[1]);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.xml"});
}

// A name at the file system's limit leaves no room for a suffix: the
// temporary file and the lock take shortened names beside it.
TEST_F(FileRewrite, AFileNamedAtTheLimitIsRewrittenAndUpdated) {
  // A name of NAME_MAX characters leaves no room for a suffix.
  const fs::path longest = dir.path() / std::string(NAME_MAX, 'n');
  EXPECT_TRUE(WriteText(longest.string(), "first"));
  // A rewrite nested inside the locked update must still succeed.
  EXPECT_TRUE(win32::UpdateFileLocked(longest.string(), [&] { return WriteText(longest.string(), "second"); }));
  EXPECT_EQ(kvtest::ReadFile(longest), "second");
  // Only the long name remains, so neither the temporary file nor the lock stayed behind.
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{longest.filename().string()});
}

// Updates under the lock take turns: each reads what the one before wrote.
TEST_F(FileRewrite, LockedUpdatesFromManyThreadsLoseNothing) {
  constexpr int kUpdates = 25;
  kvtest::WriteFile(file, "0");
  // Read, add one, write back. Without turns, two threads could read the same value and one
  // increment would be lost, so the final 50 shows none were lost.
  auto increment = [&] {
    return win32::UpdateFileLocked(file.string(), [&] {
      return WriteText(file.string(), std::to_string(std::stoi(kvtest::ReadFile(file)) + 1));
    });
  };
  std::vector<int> failures(2, 0);
  std::vector<std::thread> writers;
  // Each thread counts into its own element of failures, which is not resized while the threads
  // run.
  for (int& failed : failures) {
    writers.emplace_back([&] {
      for (int n = 0; n < kUpdates; ++n) failed += increment() ? 0 : 1;
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(failures, std::vector<int>(2, 0));
  EXPECT_EQ(kvtest::ReadFile(file), std::to_string(2 * kUpdates));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.xml"});
}

TEST_F(FileRewrite, AnUpdateThatCannotTakeTheLockDoesNotRun) {
  kvtest::WriteFile(file, "old");
  const int error = kvtest::RunInReadOnlyFolder(dir.path(), [&] {
    bool ran = false;
    // The callback sets ran. The lambda answers 0 if the update succeeded or the callback ran, so
    // EACCES proves that neither happened.
    const bool updated = win32::UpdateFileLocked(file.string(), [&] { return ran = true; });
    return updated || ran ? 0 : errno;
  });
  EXPECT_EQ(error, EACCES);
  // A refused lock leaves no lock file behind.
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.xml"});
}
