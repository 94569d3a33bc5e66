#include "XmlKeyIndex.h"

#include "XmlText.h"

namespace kvconfig {

namespace {

bool IsNamed(const xmlNode* node, const char* nodeName) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(nodeName));
}

// Tag and name, told apart whatever bytes they hold.
std::string ElementName(const std::string& tag, const std::string& name) {
  return std::to_string(tag.size()) + ':' + tag + name;
}

}  // namespace

xmlNode* XmlKeyIndex::Key(const std::string& keyPath) {
  if (!keysBuilt_) {
    for (xmlNode* child = root_->children; child; child = child->next) {
      if (!IsNamed(child, "key")) continue;
      if (auto path = TextAttribute(child, "path")) keys_.emplace(std::move(*path), child);
    }
    keysBuilt_ = true;
  }
  auto found = keys_.find(keyPath);
  return found == keys_.end() ? nullptr : found->second;
}

XmlKeyIndex::Names* XmlKeyIndex::SlotMap(Entries& entries, const xmlNode* entry, std::string& name) {
  const bool element = IsNamed(entry, "element");
  if (!element && !IsNamed(entry, "value") && !IsNamed(entry, "list")) return nullptr;
  auto entryName = TextAttribute(entry, "name");
  if (!entryName) return nullptr;
  if (!element) {
    name = std::move(*entryName);
    return &entries.valuesAndLists;
  }
  auto tag = TextAttribute(entry, "tag");
  if (!tag) return nullptr;
  name = ElementName(*tag, *entryName);
  return &entries.elements;
}

XmlKeyIndex::Entries& XmlKeyIndex::EntriesOf(xmlNode* key) {
  auto [slot, added] = entries_.try_emplace(key);
  if (added) {
    std::string name;
    for (xmlNode* child = key->children; child; child = child->next) {
      Names* names = SlotMap(slot->second, child, name);
      if (names && !names->emplace(std::move(name), child).second) slot->second.repeatsNames = true;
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
  const Names& names = EntriesOf(key).elements;
  auto found = names.find(ElementName(tag, name));
  return found == names.end() ? nullptr : found->second;
}

void XmlKeyIndex::KeyAdded(const std::string& keyPath, xmlNode* key) {
  if (keysBuilt_) keys_.emplace(keyPath, key);
}

void XmlKeyIndex::EntryReplaced(xmlNode* old, xmlNode* entry) {
  auto entries = entries_.find(old->parent);
  if (entries == entries_.end()) return;
  std::string name;
  if (Names* names = SlotMap(entries->second, entry, name)) (*names)[name] = entry;
}

void XmlKeyIndex::EntryAdded(xmlNode* key, xmlNode* entry) {
  auto entries = entries_.find(key);
  if (entries == entries_.end()) return;
  std::string name;
  if (Names* names = SlotMap(entries->second, entry, name)) names->emplace(std::move(name), entry);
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
  std::string name;
  Names* names = SlotMap(entries->second, entry, name);
  // Where names repeat, a later entry of the same name may now be the first.
  if (entries->second.repeatsNames) {
    entries_.erase(entries);
  } else if (names) {
    names->erase(name);
  }
}

}  // namespace kvconfig
