// File-system fixtures for the path, file and directory tests: a temporary
// tree made per test, the current directory held for a test, and Linux
// paths spelt in the system's grammar.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace zltest {

// The system's spelling of a Linux path: drive C and backslashes.
inline std::string systemPath(const std::filesystem::path &linuxPath)
{
    std::string text = "C:" + linuxPath.string();
    for (char &c : text)
        if (c == '/')
            c = '\\';
    return text;
}

// A directory under the system's temporary folder, removed with everything
// in it at the end.
class TempTree {
public:
    TempTree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zltreeXXXXXX").string();
        root_ = std::filesystem::canonical(mkdtemp(pattern.data()));
    }
    ~TempTree()
    {
        std::error_code ignored;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    TempTree(const TempTree &) = delete;
    TempTree &operator=(const TempTree &) = delete;

    const std::filesystem::path &root() const { return root_; }
    std::filesystem::path operator/(const std::string &relative) const { return root_ / relative; }
    // The tree's root, or a path inside it, in the system's grammar.
    std::string sys(const std::string &relative = "") const
    {
        return relative.empty() ? systemPath(root_) : systemPath(root_ / relative);
    }

    void file(const std::string &relative, const std::string &content = "") const
    {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << content;
    }
    void dir(const std::string &relative) const { std::filesystem::create_directories(root_ / relative); }

private:
    std::filesystem::path root_;
};

// Makes a directory current for the lifetime of the object.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::filesystem::path &directory) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }
    ~ScopedCwd() { std::filesystem::current_path(old_); }
    ScopedCwd(const ScopedCwd &) = delete;
    ScopedCwd &operator=(const ScopedCwd &) = delete;

private:
    std::filesystem::path old_;
};

} // namespace zltest
