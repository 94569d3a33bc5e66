#pragma once
// One entry of the page-list file: its title, its page id, the locator of
// the supplier that makes its page, and its nested entries.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvsettings {
class CPropertyPageSupplier;
}

class DialogListNode {
 public:
  explicit DialogListNode(DialogListNode* parent);
  ~DialogListNode();
  DialogListNode(const DialogListNode&) = delete;
  DialogListNode& operator=(const DialogListNode&) = delete;

  const std::string& getClassid() const { return classid_; }
  void setClassid(std::string classid) { classid_ = std::move(classid); }
  const std::string& getLocalization() const { return localization_; }
  void setLocalization(std::string localization) { localization_ = std::move(localization); }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Set by the page tree when it looks the supplier up; not owned.
  kvsettings::CPropertyPageSupplier* getSupplier() const { return supplier_; }
  void setSupplier(kvsettings::CPropertyPageSupplier* supplier) { supplier_ = supplier; }

  DialogListNode* getParent() const { return parent_; }
  // Appends a new nested entry, owned by this one.
  DialogListNode* addChild();
  // The nested entries in document order.
  std::vector<DialogListNode*> getChildren() const;

 private:
  std::string classid_;
  std::string localization_;
  std::string name_;
  kvsettings::CPropertyPageSupplier* supplier_ = nullptr;
  DialogListNode* parent_;
  std::vector<std::unique_ptr<DialogListNode>> children_;
};
