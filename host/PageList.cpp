/*
 * Builds the page list from a libxml2 parse of the host's settings file. A recursive walk over
 * nested dialog elements records each entry's slash-joined name path with its classid text. It
 * also notes the paths whose children are top levels. PageId looks a path up in that map first and
 * falls back to the top-level rule only on a miss.
 */
#include "PageList.h"

#include <libxml/parser.h>

#include <cstddef>
#include <memory>

namespace {

// Lets the unique_ptr free the parsed document on every way out of the constructor, including the
// early return when there is no root.
struct FreeDocument {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

bool IsElement(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string ChildText(const xmlNode* element, const char* name) {
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (!IsElement(child, name)) continue;
    xmlChar* content = xmlNodeGetContent(child);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
  }
  return "";
}

}  // namespace

PageList::PageList(const std::string& file) {
  // XML_PARSE_NONET keeps the parser from fetching anything over the network while reading the
  // file.
  std::unique_ptr<xmlDoc, FreeDocument> document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET));
  const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (!root) return;
  // A generic lambda cannot name itself, so it takes itself as `self` to recurse into nested
  // dialog elements.
  auto walk = [this](auto& self, const xmlNode* parent, const std::string& parentPath) -> void {
    for (const xmlNode* entry = parent->children; entry; entry = entry->next) {
      if (!IsElement(entry, "dialog")) continue;
      // A "projects" dialog is neither recorded nor descended into; only its parent's path is
      // kept, so tree entries under that path resolve by name in PageId.
      if (ChildText(entry, "localization") == "projects") {
        topLevelParents_.insert(parentPath);
        continue;
      }
      // Nested names join with "/": a "Grid" dialog inside "Schematic Editor" is stored as
      // "Schematic Editor/Grid".
      const std::string path = (parentPath.empty() ? "" : parentPath + "/") + ChildText(entry, "name");
      pageIds_[path] = ChildText(entry, "classid");
      self(self, entry, path);
    }
  };
  walk(walk, root, "");
}

std::optional<std::string> PageList::PageId(const std::string& path) const {
  auto found = pageIds_.find(path);
  if (found != pageIds_.end()) return found->second;
  const std::size_t slash = path.find_last_of('/');
  // For example, with "Projects" recorded as a top-level parent, "Projects/TOP" has no map entry
  // and yields "TOP"; a path without a slash never takes this fallback.
  if (slash != std::string::npos && topLevelParents_.count(path.substr(0, slash))) return path.substr(slash + 1);
  return std::nullopt;
}
