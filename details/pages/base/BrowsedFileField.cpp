#include "pages/base/BrowsedFileField.h"

namespace kvsettings {

CBrowsedFileField::CBrowsedFileField(const BrowsedFile& file, int validatorMode)
    : file_(file), validator_(validatorMode) {
  field_.SetValidator(&validator_);
}

void CBrowsedFileField::Bind(CDataExchange* dx) {
  DDX_Control(dx, file_.editId, edit_);
  DDX_Control(dx, file_.browseId, browse_);
}

void CBrowsedFileField::Browse() {
  field_.SetTitle(file_.title);
  // One text names the file type both as filter and as default extension.
  field_.SetFilter(file_.fileType);
  field_.SetDefaultExtension(file_.fileType);
  field_.SetInitialDirectory(file_.startFolder);
  field_.Browse();
}

}  // namespace kvsettings
