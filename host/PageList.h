#pragma once
// The host's page list ("settings.xml" of its installation), read for the
// page ids, so that what the host prints names each page by its tree path
// and by the id the library knows it by.
#include <map>
#include <optional>
#include <set>
#include <string>

class PageList {
 public:
  // An unreadable file gives an empty list.
  explicit PageList(const std::string& file);

  // The page id of the tree entry at `path` ("Schematic Editor/Grid"); an
  // entry under a "projects" element is a top level, whose page id is its name.
  std::optional<std::string> PageId(const std::string& path) const;

 private:
  std::map<std::string, std::string> pageIds_;  // tree path -> page id
  std::set<std::string> topLevelParents_;        // tree paths that hold top levels
};
