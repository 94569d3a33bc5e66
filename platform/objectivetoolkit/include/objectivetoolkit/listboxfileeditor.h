#pragma once
// The list-box editor for file names: its in-place edit always offers
// browsing, which asks for a file with the common Open dialog.
#include <objectivetoolkit/listboxeditor.h>

class SECListBoxFileEditor : public SECListBoxEditor {
  DECLARE_DYNAMIC(SECListBoxFileEditor)
 public:
  // The chosen file becomes the text of the item being edited, which the
  // editing then keeps; with no item being edited it is added at the end.
  // Cancel changes nothing. Answers 1.
  int OnBrowse() override;

 protected:
  BOOL OffersBrowse() const override;
};
