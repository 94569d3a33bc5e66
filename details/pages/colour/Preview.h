#pragma once
// A preview painted into the Objects page's owner-drawn preview button.
#include <win32/messages.h>

namespace kvsettings {

class IPreview {
 public:
  virtual void Draw(DRAWITEMSTRUCT* draw) = 0;

 protected:
  ~IPreview() = default;  // the switch that holds previews never deletes them
};

}  // namespace kvsettings
