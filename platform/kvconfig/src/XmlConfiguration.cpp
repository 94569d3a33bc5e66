/*
 * Holds the configuration file of a directory as a libxml2 tree, parsed when the file exists and
 * started with an empty root when it does not. Every lookup goes through XmlKeyIndex. Every edit
 * goes through Store or Drop, which tell the index before they change the tree and set changed_.
 * Commit then hands the tree to WriteXmlAtomically, together with the file identity taken at open,
 * and only when something changed. Readers return false only when the key or entry they need is
 * missing.
 */
#include "XmlConfiguration.h"

#include "AtomicFile.h"
#include "XmlText.h"

#include <win32/paths.h>

#include <libxml/parser.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace kvconfig {

namespace {

constexpr const char* kRoot = "configuration";

// libxml2 takes names and texts as unsigned char strings; this only casts.
const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

bool IsNamed(const xmlNode* node, const char* nodeName) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, X(nodeName));
}

// Only the exact texts "1" and "true" lock. Any other text, or no attribute, leaves the node
// unlocked.
bool IsLocked(const xmlNode* node) {
  auto text = TextAttribute(node, "locked");
  return text && (*text == "1" || *text == "true");
}

// Tries the text lying in the tree first. The copying path handles an escaped twin or a value
// split into several nodes. A missing text reads as an empty string.
std::string Text(const xmlNode* node) {
  if (auto plain = PlainTextAttribute(node, "text")) return std::string(*plain);
  return TextAttribute(node, "text").value_or(std::string());
}

xmlNode* NewEntry(const char* nodeName, const std::string& name) {
  xmlNode* node = xmlNewNode(nullptr, X(nodeName));
  SetTextAttribute(node, "name", name);
  return node;
}

// Name is null for list items, which carry only a text.
void AddTextChild(xmlNode* parent, const char* nodeName, const std::string* name, const std::string& text) {
  xmlNode* child = xmlNewChild(parent, nullptr, X(nodeName), nullptr);
  if (name) SetTextAttribute(child, "name", *name);
  SetTextAttribute(child, "text", text);
}

// Yields the value only when it is one text node. An empty value or one split around entity
// references yields null, which SameAttributes counts as a mismatch, so such an entry is always
// stored anew.
const xmlNode* OnlyText(const xmlAttr* attribute) {
  const xmlNode* text = attribute->children;
  return text && !text->next && text->type == XML_TEXT_NODE ? text : nullptr;
}

// The same attributes with the same plain texts, in any order.
bool SameAttributes(const xmlNode* a, const xmlNode* b) {
  // Counts a's attributes, checks each in b, then subtracts b's count. For example, two attributes
  // in a and three in b leave -1, so the nodes differ even though all of a's were found.
  size_t count = 0;
  for (const xmlAttr* x = a->properties; x; x = x->next, ++count) {
    const xmlAttr* y = xmlHasProp(b, x->name);
    const xmlNode* xText = OnlyText(x);
    const xmlNode* yText = y ? OnlyText(y) : nullptr;
    if (!xText || !yText || !xmlStrEqual(xText->content, yText->content)) return false;
  }
  for (const xmlAttr* y = b->properties; y; y = y->next) --count;
  return count == 0;
}

// Element trees alike in names, attributes and children.
bool SameTree(const xmlNode* a, const xmlNode* b) {
  // Text and comment nodes compare by content. Children compare pairwise in order, so the same
  // children reordered count as different.
  if (a->type != b->type || !xmlStrEqual(a->name, b->name)) return false;
  if (a->type != XML_ELEMENT_NODE) return xmlStrEqual(a->content, b->content);
  if (!SameAttributes(a, b)) return false;
  const xmlNode* x = a->children;
  const xmlNode* y = b->children;
  for (; x && y; x = x->next, y = y->next) {
    if (!SameTree(x, y)) return false;
  }
  return !x && !y;
}

template <typename Visit>
void ForEachElement(xmlNode* parent, Visit visit) {
  // A null parent visits nothing, which lets ReadNames pass a missing key straight in.
  for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) visit(child);
  }
}

// Adds a backslash unless the directory already ends in either separator. For example, "C:\cfg"
// and "C:\cfg\" both give "C:\cfg\" followed by the file name.
std::string JoinFilePath(const std::string& directory) {
  bool endsWithSeparator = !directory.empty() && (directory.back() == '\\' || directory.back() == '/');
  return directory + (endsWithSeparator ? "" : "\\") + kConfigurationFileName;
}

}  // namespace

std::unique_ptr<XmlConfiguration> XmlConfiguration::Open(const std::string& directory) {
  std::error_code error;
  // The error_code overload makes a failing check answer false instead of throwing.
  if (directory.empty() || !std::filesystem::is_directory(win32::MapPath(directory), error)) return nullptr;

  std::string filePath = JoinFilePath(directory);
  std::string mapped = win32::MapPath(filePath);
  // Taken before the read: a file replaced meanwhile then looks changed and
  // is read again, never the other way round.
  const FileIdentity identity = FileIdentity::Of(mapped);
  DocPtr doc;
  if (identity.exists) {
    // NOBLANKS drops whitespace-only text between elements, so the re-indenting on write does not
    // pile up. NONET keeps the parser off the network, and the last two flags silence its reports.
    // A file that fails to parse or has another root gives null rather than being overwritten.
    doc.reset(xmlReadFile(mapped.c_str(), nullptr,
                          XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root || !IsNamed(root, kRoot)) return nullptr;
  } else {
    // Nothing is written for a missing file until something changes and Commit runs.
    doc.reset(xmlNewDoc(X("1.0")));
    xmlDocSetRootElement(doc.get(), xmlNewNode(nullptr, X(kRoot)));
  }
  // The tree holds UTF-8 whatever the file declared, and is written back as
  // UTF-8: an encoding the writer cannot produce must not make a file that
  // no longer reads.
  xmlFree(const_cast<xmlChar*>(doc->encoding));
  doc->encoding = xmlStrdup(X("UTF-8"));
  return std::unique_ptr<XmlConfiguration>(new XmlConfiguration(std::move(doc), std::move(filePath), identity));
}

std::string XmlConfiguration::MappedFilePath(const std::string& directory) {
  return win32::MapPath(JoinFilePath(directory));
}

std::string XmlConfiguration::MappedPath() const { return win32::MapPath(filePath_); }

// index_ is declared after doc_, so it takes the root of the document already moved in; reordering
// the members would hand it a null document.
XmlConfiguration::XmlConfiguration(DocPtr doc, std::string filePath, const FileIdentity& identity)
    : doc_(std::move(doc)),
      filePath_(std::move(filePath)),
      identity_(identity),
      index_(xmlDocGetRootElement(doc_.get())) {}

xmlNode* XmlConfiguration::FindKey(const std::string& keyPath) { return index_.Key(keyPath); }

// A new key goes at the end of the root. KeyAdded does nothing while the key map is unbuilt,
// because the later build will find the key in the tree.
xmlNode* XmlConfiguration::GetOrAddKey(const std::string& keyPath) {
  if (xmlNode* key = FindKey(keyPath)) return key;
  xmlNode* key = xmlNewChild(xmlDocGetRootElement(doc_.get()), nullptr, X("key"), nullptr);
  SetTextAttribute(key, "path", keyPath);
  index_.KeyAdded(keyPath, key);
  return key;
}

xmlNode* XmlConfiguration::FindValueOrList(const std::string& keyPath, const std::string& name) {
  return index_.ValueOrList(FindKey(keyPath), name);
}

xmlNode* XmlConfiguration::FindElement(const std::string& keyPath, const std::string& tag, const std::string& name) {
  return index_.Element(FindKey(keyPath), tag, name);
}

// Store owns entry: it is either freed here or linked into the tree. EntryReplaced runs before
// xmlReplaceNode because it reads old's parent, and old is freed last, after nothing views it any
// more.
void XmlConfiguration::Store(const std::string& keyPath, xmlNode* old, xmlNode* entry) {
  // Writing what is already there is no change, so a save without changes
  // leaves the file alone.
  if (old && SameTree(old, entry)) {
    xmlFreeNode(entry);
    return;
  }
  if (old) {
    index_.EntryReplaced(old, entry);
    xmlReplaceNode(old, entry);
    xmlFreeNode(old);
  } else {
    xmlNode* key = GetOrAddKey(keyPath);
    xmlAddChild(key, entry);
    index_.EntryAdded(key, entry);
  }
  changed_ = true;
}

// EntryRemoved reads the entry's parent, so it must run while the entry is still linked.
void XmlConfiguration::Drop(xmlNode* entry) {
  xmlNode* key = entry->parent;
  // A key left with nothing in it goes too; one holding comments stays.
  const bool keyEmptied = key && key->children == entry && !entry->next;
  index_.EntryRemoved(entry, keyEmptied);
  xmlUnlinkNode(entry);
  xmlFreeNode(entry);
  if (keyEmptied) {
    xmlUnlinkNode(key);
    xmlFreeNode(key);
  }
  changed_ = true;
}

// The fields map is ordered, so fields are written sorted by name. An old element holding the same
// fields in another order therefore differs from the new one and is rewritten.
bool XmlConfiguration::WriteElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                                    const std::map<std::string, std::string>& fields) {
  xmlNode* element = NewEntry("element", name);
  SetTextAttribute(element, "tag", tag);
  for (const auto& [field, text] : fields) AddTextChild(element, "field", &field, text);
  Store(keyPath, FindElement(keyPath, tag, name), element);
  return true;
}

// Values and lists share one name space per key, so a list replaces a value of the same name, and
// WriteValue does the reverse.
bool XmlConfiguration::WriteList(const std::string& keyPath, const std::string& name,
                                 const std::vector<std::string>& values) {
  xmlNode* list = NewEntry("list", name);
  for (const auto& text : values) AddTextChild(list, "item", nullptr, text);
  Store(keyPath, FindValueOrList(keyPath, name), list);
  return true;
}

bool XmlConfiguration::WriteValue(const std::string& keyPath, const std::string& name, const std::string& value) {
  xmlNode* entry = NewEntry("value", name);
  SetTextAttribute(entry, "text", value);
  Store(keyPath, FindValueOrList(keyPath, name), entry);
  return true;
}

// Keys come in file order, with repeated paths kept; a key without a path is skipped.
bool XmlConfiguration::ReadKeyPaths(std::vector<std::string>& keyPaths) {
  keyPaths.clear();
  ForEachElement(xmlDocGetRootElement(doc_.get()), [&](xmlNode* node) {
    if (!IsNamed(node, "key")) return;
    if (auto path = TextAttribute(node, "path")) keyPaths.push_back(*path);
  });
  return true;
}

// Repeated names are listed each time they occur; false means only that the key is missing.
bool XmlConfiguration::ReadNames(const std::string& keyPath, std::vector<std::string>& names) {
  names.clear();
  xmlNode* key = FindKey(keyPath);
  ForEachElement(key, [&](xmlNode* node) {
    if (!IsNamed(node, "value") && !IsNamed(node, "list") && !IsNamed(node, "element")) return;
    if (auto name = TextAttribute(node, "name")) names.push_back(*name);
  });
  return key != nullptr;
}

// fieldLocks receives only the locked fields, each as true. A field name that repeats keeps the
// text of its last occurrence, because of insert_or_assign.
bool XmlConfiguration::ReadElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                                   std::map<std::string, std::string>& fields,
                                   std::map<std::string, bool>& fieldLocks, bool& elementLocked) {
  fields.clear();
  fieldLocks.clear();
  elementLocked = false;
  xmlNode* element = FindElement(keyPath, tag, name);
  if (!element) return false;
  elementLocked = IsLocked(element);
  ForEachElement(element, [&](xmlNode* node) {
    if (!IsNamed(node, "field")) return;
    auto field = TextAttribute(node, "name");
    if (!field) return;
    if (IsLocked(node)) fieldLocks[*field] = true;
    fields.insert_or_assign(std::move(*field), Text(node));
  });
  return true;
}

// A value gives one text and one lock. A list gives one per item, and a locked list locks every
// item.
bool XmlConfiguration::ReadValues(const std::string& keyPath, const std::string& name,
                                  std::vector<std::string>& values, std::vector<char>& locks) {
  values.clear();
  locks.clear();
  xmlNode* entry = FindValueOrList(keyPath, name);
  if (!entry) return false;
  bool entryLocked = IsLocked(entry);
  if (IsNamed(entry, "value")) {
    values.push_back(Text(entry));
    locks.push_back(entryLocked ? 1 : 0);
    return true;
  }
  ForEachElement(entry, [&](xmlNode* node) {
    if (!IsNamed(node, "item")) return;
    values.push_back(Text(node));
    locks.push_back(entryLocked || IsLocked(node) ? 1 : 0);
  });
  return true;
}

bool XmlConfiguration::RemoveElement(const std::string& keyPath, const std::string& tag, const std::string& name) {
  xmlNode* element = FindElement(keyPath, tag, name);
  if (!element) return false;
  Drop(element);
  return true;
}

bool XmlConfiguration::RemoveValue(const std::string& keyPath, const std::string& name) {
  xmlNode* entry = FindValueOrList(keyPath, name);
  if (!entry) return false;
  Drop(entry);
  return true;
}

// A tree with no change since open or the last commit is not written at all. A failed write leaves
// changed_ set, so a later Commit tries again.
bool XmlConfiguration::Commit() {
  if (!changed_) return true;
  if (!WriteXmlAtomically(doc_.get(), filePath_, identity_)) return false;
  changed_ = false;
  return true;
}

}  // namespace kvconfig
