#pragma once
#include <mfc/msgmap.h>
#include <mfc/object.h>

// The base of everything that has a message map.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Looks for a handler of the message in this class's map and its bases';
  // runs it and returns true when there is one.
  bool DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};
