/*
 * Looks up keys by path, and entries of a key by name, in maps built lazily from the tree and then
 * patched by the hooks that XmlConfiguration calls before each edit. The key map is built on the
 * first Key call, and a key's entries on the first lookup within it. The maps hold string_view
 * keys that point into node texts, into interned tags, or into unescaped copies kept in a deque.
 * Where a removal could change which repeated name comes first, the affected map is dropped and
 * rebuilt on next use rather than patched.
 */
#include "XmlKeyIndex.h"

#include <utility>

#include "XmlText.h"

namespace kvconfig {

namespace {

bool IsNamed(const xmlNode* node, const char* nodeName) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(nodeName));
}

}  // namespace

xmlNode* XmlKeyIndex::Key(const std::string& keyPath) {
  if (!keysBuilt_) {
    for (xmlNode* child = root_->children; child; child = child->next) {
      if (!IsNamed(child, "key")) continue;
      // emplace keeps an existing path, so the first key of a repeated path wins.
      if (auto path = TextAttribute(child, "path")) keys_.emplace(std::move(*path), child);
    }
    keysBuilt_ = true;
  }
  auto found = keys_.find(keyPath);
  return found == keys_.end() ? nullptr : found->second;
}

std::optional<std::string_view> XmlKeyIndex::Text(const xmlNode* node, const char* attribute) {
  if (auto plain = PlainTextAttribute(node, attribute)) return plain;
  auto text = TextAttribute(node, attribute);
  if (!text) return std::nullopt;
  // A deque never moves its elements on emplace_back, so views of earlier copies stay valid. The
  // copies live as long as the index.
  return unescaped_.emplace_back(std::move(*text));
}

XmlKeyIndex::Names* XmlKeyIndex::SlotOf(Entries& entries, const xmlNode* entry, std::string_view& name) {
  const bool element = IsNamed(entry, "element");
  if (!element && !IsNamed(entry, "value") && !IsNamed(entry, "list")) return nullptr;
  auto entryName = Text(entry, "name");
  if (!entryName) return nullptr;
  name = *entryName;
  // Values and lists share one map; elements get one map per tag.
  if (!element) return &entries.valuesAndLists;
  auto tag = Text(entry, "tag");
  if (!tag) return nullptr;
  auto kept = tags_.find(*tag);
  // The tag is interned so the map key outlives the node it was read from. The set's transparent
  // comparator finds it by view, without building a string.
  if (kept == tags_.end()) kept = tags_.emplace(*tag).first;
  return &entries.elementsByTag[*kept];
}

XmlKeyIndex::Entries& XmlKeyIndex::EntriesOf(xmlNode* key) {
  auto [slot, added] = entries_.try_emplace(key);
  if (added) {
    std::string_view name;
    for (xmlNode* child = key->children; child; child = child->next) {
      Names* names = SlotOf(slot->second, child, name);
      // emplace keeps the first entry of a name and reports the repeat, which later makes
      // EntryRemoved rebuild rather than patch.
      if (names && !names->emplace(name, child).second) slot->second.repeatsNames = true;
    }
  }
  return slot->second;
}

xmlNode* XmlKeyIndex::ValueOrList(xmlNode* key, const std::string& name) {
  if (!key) return nullptr;
  const Names& names = EntriesOf(key).valuesAndLists;
  auto found = names.find(name);
  return found == names.end() ? nullptr : found->second;
}

xmlNode* XmlKeyIndex::Element(xmlNode* key, const std::string& tag, const std::string& name) {
  if (!key) return nullptr;
  const auto& byTag = EntriesOf(key).elementsByTag;
  auto names = byTag.find(tag);
  if (names == byTag.end()) return nullptr;
  auto found = names->second.find(name);
  return found == names->second.end() ? nullptr : found->second;
}

void XmlKeyIndex::KeyAdded(const std::string& keyPath, xmlNode* key) {
  if (keysBuilt_) keys_.emplace(keyPath, key);
}

void XmlKeyIndex::EntryReplaced(xmlNode* old, xmlNode* entry) {
  // A key whose entries were never indexed needs nothing, since its first lookup reads the tree as
  // it then is.
  auto entries = entries_.find(old->parent);
  if (entries == entries_.end()) return;
  std::string_view name;
  if (Names* names = SlotOf(entries->second, entry, name)) {
    // The old name's view dies with the old node: the new one takes its place.
    names->erase(name);
    names->emplace(name, entry);
  }
}

void XmlKeyIndex::EntryAdded(xmlNode* key, xmlNode* entry) {
  auto entries = entries_.find(key);
  if (entries == entries_.end()) return;
  std::string_view name;
  if (Names* names = SlotOf(entries->second, entry, name)) names->emplace(name, entry);
}

void XmlKeyIndex::EntryRemoved(xmlNode* entry, bool keyRemoved) {
  xmlNode* key = entry->parent;
  if (keyRemoved) {
    // A later key of the same path may now be the first: look again.
    entries_.erase(key);
    keys_.clear();
    keysBuilt_ = false;
    return;
  }
  auto entries = entries_.find(key);
  if (entries == entries_.end()) return;
  std::string_view name;
  Names* names = SlotOf(entries->second, entry, name);
  // Where names repeat, a later entry of the same name may now be the first.
  if (entries->second.repeatsNames) {
    // Dropping the whole record makes the next lookup rebuild it from the tree.
    entries_.erase(entries);
  } else if (names) {
    names->erase(name);
  }
}

}  // namespace kvconfig
