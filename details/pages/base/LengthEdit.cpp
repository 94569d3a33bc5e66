/*
 * Routes the edit's reflected EN_CHANGE notification to OnChange, which marks the text as edited.
 */
#include "pages/base/LengthEdit.h"

namespace kvsettings {

BEGIN_MESSAGE_MAP(CLengthEdit, CEdit)
  ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

}  // namespace kvsettings
