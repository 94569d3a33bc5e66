#pragma once
// The entries read from the page-list file, as the reader makes them: it
// asks for a node under the entry it is inside (the top of the nesting
// stack) and pushes it while it reads the node's children. The list owns the
// top-level nodes, and each node its nested ones.
#include <memory>
#include <vector>

#include "framework/DialogListNode.h"

class DialogList {
 public:
  DialogList();
  ~DialogList();
  DialogList(const DialogList&) = delete;
  DialogList& operator=(const DialogList&) = delete;

  // A new node, last under `parent`, or last at top level when it is null.
  DialogListNode* newNode(DialogListNode* parent);
  void pushNode(DialogListNode* node);  // a null node is ignored
  void popNode();                       // nothing when the stack is empty
  DialogListNode* topNode() const;      // null when the stack is empty

  // In document order.
  std::vector<DialogListNode*> topLevelNodes() const;
  // Deletes every node.
  void clear();

 private:
  std::vector<std::unique_ptr<DialogListNode>> topLevel_;
  std::vector<DialogListNode*> nesting_;
};
