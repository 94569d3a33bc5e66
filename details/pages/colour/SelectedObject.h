#pragma once
// A pen, brush or font made for one drawing step and selected into the
// device context for that step only: the object that was selected before
// comes back before the new one is deleted.
#include <mfc/gdi.h>

#include <utility>

namespace kvsettings {

template <class Object>
class CSelectedObject {
 public:
  template <class... Arguments>
  explicit CSelectedObject(CDC& dc, Arguments&&... arguments)
      : dc_(dc), object_(std::forward<Arguments>(arguments)...), previous_(dc.SelectObject(&object_)) {}
  ~CSelectedObject() { dc_.SelectObject(previous_); }
  CSelectedObject(const CSelectedObject&) = delete;
  CSelectedObject& operator=(const CSelectedObject&) = delete;

 private:
  CDC& dc_;
  Object object_;
  Object* previous_;
};

using CSelectedPen = CSelectedObject<CPen>;
using CSelectedBrush = CSelectedObject<CBrush>;

}  // namespace kvsettings
