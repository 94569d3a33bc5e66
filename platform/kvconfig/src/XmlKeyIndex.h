#pragma once
// Finds a configuration's keys, and the values, lists and elements of a key,
// by name instead of by walking the tree, so that reading every setting of a
// file costs time in proportion to the file. When names repeat (a hand
// edit), the first in file order is found, as a walk would find it.
#include <libxml/tree.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kvconfig {

class XmlKeyIndex {
public:
  explicit XmlKeyIndex(xmlNode* root) : root_(root) {}

  xmlNode* Key(const std::string& keyPath);
  xmlNode* ValueOrList(xmlNode* key, const std::string& name);
  xmlNode* Element(xmlNode* key, const std::string& tag, const std::string& name);

  void KeyAdded(const std::string& keyPath, xmlNode* key);
  // Call before the entry takes the place of old, under the same name.
  void EntryReplaced(xmlNode* old, xmlNode* entry);
  void EntryAdded(xmlNode* key, xmlNode* entry);
  // Call before the entry (and its key, when it goes too) is unlinked.
  void EntryRemoved(xmlNode* entry, bool keyRemoved);

private:
  // Names are views of the texts in the tree (or of copies kept here, for
  // escaped ones), so indexing a key copies no text.
  using Names = std::unordered_map<std::string_view, xmlNode*>;
  struct Entries {
    Names valuesAndLists;
    std::unordered_map<std::string_view, Names> elementsByTag;  // tags viewed in tags_
    bool repeatsNames = false;
  };

  Entries& EntriesOf(xmlNode* key);
  // The slot an entry is found under, and its name; null for a node that is
  // no entry.
  Names* SlotOf(Entries& entries, const xmlNode* entry, std::string_view& name);
  // The attribute's text, or nothing when the node does not have it.
  std::optional<std::string_view> Text(const xmlNode* node, const char* attribute);

  xmlNode* root_;
  bool keysBuilt_ = false;
  std::unordered_map<std::string, xmlNode*> keys_;
  std::unordered_map<const xmlNode*, Entries> entries_;
  std::set<std::string, std::less<>> tags_;
  std::deque<std::string> unescaped_;
};

}  // namespace kvconfig
