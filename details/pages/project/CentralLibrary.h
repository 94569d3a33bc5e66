#pragma once
// The project's central library as the library manager shows it: its
// search-path schemes and its partitions by type. Each object opens the
// library afresh; a library that cannot be opened has neither.
#include <memory>
#include <string>
#include <vector>

class CLibServer;
class IProjectData;

namespace kvsettings {

// Partition types of the library manager.
constexpr int kSymbolPartitionType = 13;
constexpr int kPdbPartitionType = 7;
constexpr int kThirdPartitionType = 0;
// The stored value of the library manager's default scheme.
inline constexpr const char* kDefaultScheme = "(Default)";

// `path` relative to `base`: the part after the last folder separator the
// two have in common (either separator matches either); a path without one
// beyond the start stays whole.
std::string StripBasePath(const std::string& base, const std::string& path);

class CCentralLibrary {
 public:
  using Names = std::vector<std::string>;

  explicit CCentralLibrary(IProjectData& project);
  ~CCentralLibrary();
  CCentralLibrary(const CCentralLibrary&) = delete;
  CCentralLibrary& operator=(const CCentralLibrary&) = delete;

  // Every scheme with its flag, in the library's order.
  void GetSchemes(Names& names, std::vector<int>& flags) const;
  // The partitions of `type` that `scheme` uses (every one for the default
  // scheme), in the library's order: their names, or their folders made
  // relative to the central library.
  Names Partitions(int type, const std::string& scheme) const;
  Names RelativeFolders(int type, const std::string& scheme) const;

 private:
  std::string path_;
  std::unique_ptr<CLibServer> server_;
};

}  // namespace kvsettings
