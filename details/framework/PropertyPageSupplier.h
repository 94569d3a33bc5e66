#pragma once
// Turns the locator text of a page-list entry into a page factory. The page
// tree makes one supplier per distinct locator and keeps it while the dialog
// runs.
namespace kvsettings {

class CPropertyPageFactory;

class CPropertyPageSupplier {
 public:
  virtual ~CPropertyPageSupplier() = default;
  // Null when the supplier has no pages; the entries naming it are then left out.
  virtual CPropertyPageFactory* getFactory() = 0;

 protected:
  CPropertyPageSupplier() = default;
  CPropertyPageSupplier(const CPropertyPageSupplier&) = delete;
  CPropertyPageSupplier& operator=(const CPropertyPageSupplier&) = delete;
};

}  // namespace kvsettings
