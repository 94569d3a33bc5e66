// The page-list file: read into a page list, its messages answered by a
// scripted user, the entries walked as the tree builder walks them.
#include <win32/uidriver.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "framework/DialogList.h"
#include "framework/DialogListReader.h"

namespace {

size_t Walk(const std::vector<DialogListNode*>& nodes) {
  size_t texts = 0;
  for (const DialogListNode* node : nodes)
    texts += node->getName().size() + node->getClassid().size() + node->getLocalization().size() +
             Walk(node->getChildren());
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::writeFile("settings.xml", data, size).string();
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  DialogList list;
  DialogListReader(path, list).load();
  Walk(list.topLevelNodes());
  return 0;
}
