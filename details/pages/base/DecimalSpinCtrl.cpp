/*
 * The value is always read from, and written to, the buddy edit's text, while the integer spin
 * position 0..count_ only tracks it. SetRangeAndDelta derives count_ from the range and step but
 * can apply it only once a window exists, so it runs again from PreSubclassWindow for dialog
 * controls and from OnCreate for created controls. Arrow presses arrive as reflected UDN_DELTAPOS
 * notifications. OnDeltapos steps from the edit's current text and writes the result back,
 * clamping or wrapping at the limits.
 */
#include "pages/base/DecimalSpinCtrl.h"

#include <kvn/ConfigText.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

BEGIN_MESSAGE_MAP(CDecimalSpinCtrl, CSpinButtonCtrl)
  ON_MESSAGE(WM_CREATE, OnCreate)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltapos)
END_MESSAGE_MAP()

namespace {

double ReadNumber(HWND edit) { return Kvn::StringToNumber(win32::GetWindowTextString(edit)); }

// A value that passes a limit by no more than this is taken as on it, so
// that steps adding up to the limit with rounding errors still reach it.
double Tolerance(double limit) { return std::max(std::fabs(1e-9 * limit), 1e-9); }

}  // namespace

void CDecimalSpinCtrl::SetRangeAndDelta(double minimum, double maximum, double step) {
  minimum_ = minimum;
  maximum_ = maximum;
  step_ = step;
  if (step == 0.0) return;
  // Example: range 0..100 with step 0.5 gives quotient 200, so positions run 0..200; a quotient
  // above 32767 is capped at 32767.
  double quotient = std::fabs((maximum - minimum) / step);
  count_ = quotient > kMaximumCount ? kMaximumCount : static_cast<int>(quotient);
  // Before the window exists the range waits for it (OnCreate, PreSubclassWindow).
  if (!m_hWnd) return;
  SetRange32(0, count_);
  // The position is recomputed from the edit's current text so that it fits the new count.
  ValueToPos(GetValue());
}

void CDecimalSpinCtrl::GetRangeAndDelta(double& minimum, double& maximum, double& step) const {
  minimum = minimum_;
  maximum = maximum_;
  step = step_;
}

void CDecimalSpinCtrl::SetValue(double value) {
  SetBuddyText(value);
  ValueToPos(value);
}

double CDecimalSpinCtrl::GetValue() const {
  HWND buddy = Buddy();
  return buddy ? ReadNumber(buddy) : 0.0;
}

CString CDecimalSpinCtrl::FormatValue(double value) const {
  std::string format = "%g";
  // Example: with decimals 2, the value 3.14159 prints as "3.14".
  if (decimals_ != -1) format = "%." + std::to_string(decimals_) + "f";
  // The first call only measures the printed length. The buffer gets one extra char for the
  // terminator, and a negative length (a failed format) gives an empty text.
  int length = std::snprintf(nullptr, 0, format.c_str(), value);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  return CString(text.c_str());
}

void CDecimalSpinCtrl::Disable() {
  if (HWND buddy = Buddy()) ::EnableWindow(buddy, FALSE);
  EnableWindow(FALSE);
}

void CDecimalSpinCtrl::PreSubclassWindow() {
  CSpinButtonCtrl::PreSubclassWindow();
  SetRangeAndDelta(minimum_, maximum_, step_);
}

HWND CDecimalSpinCtrl::Buddy() const {
  // Asks the control for its buddy directly; before the control has a window the result is null.
  return m_hWnd ? reinterpret_cast<HWND>(SendMessageA(m_hWnd, UDM_GETBUDDY, 0, 0)) : nullptr;
}

// A value too small for the decimals gets more of them, so that it never
// shows as a row of zeros.
void CDecimalSpinCtrl::SetBuddyText(double value) {
  HWND buddy = Buddy();
  if (!buddy) return;
  const int decimals = decimals_;
  CString text = FormatValue(value);
  // Example: with 2 decimals, 0.001 prints as "0.00", which reads as 0, so decimals grow to 3 and
  // give "0.001". decimals_ is restored afterwards, so later values use the set precision.
  while (value != 0.0 && Kvn::StringToNumber(static_cast<LPCSTR>(text)) == 0.0) {
    ++decimals_;
    text = FormatValue(value);
  }
  decimals_ = decimals;
  ::SetWindowTextA(buddy, text);
}

void CDecimalSpinCtrl::ValueToPos(double value) {
  // An empty range has no positions to map to, so the position is left as it was; this also keeps
  // the division below from dividing by zero.
  if (minimum_ == maximum_) return;
  int position = 0;
  // Values above the range take the top position and values below it take 0. In between, the value
  // takes the nearest position: with range 0..100 and count 200, the value 37.3 gives 74.6 + 0.5,
  // which is position 75.
  if (value > maximum_) {
    position = count_;
  } else if (value >= minimum_) {
    position = static_cast<int>(count_ * (value - minimum_) / (maximum_ - minimum_) + 0.5);
  }
  SetPos(position);
}

LRESULT CDecimalSpinCtrl::OnCreate(WPARAM, LPARAM) {
  // Default lets the control create itself first; a failure (-1) is passed on and no range is set.
  if (Default() == -1) return -1;
  SetRangeAndDelta(minimum_, maximum_, step_);
  return 0;
}

void CDecimalSpinCtrl::OnDeltapos(NMHDR* header, LRESULT* result) {
  const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
  // The step is added to what the edit shows, not to the spin position, so a typed value is the
  // starting point.
  double value = GetValue() + delta * step_;
  const bool wrap = (GetStyle() & UDS_WRAP) != 0;
  if (delta >= 0) {
    // Example: maximum 10, step 0.1 and text 9.95 give 10.05, which passes the limit by more than
    // the tolerance of 1e-8. It becomes 10, or the minimum with UDS_WRAP. 10.0000000001 would stay
    // as it is.
    if (value - maximum_ > Tolerance(std::max(value, maximum_))) value = wrap ? minimum_ : maximum_;
  } else {
    if (minimum_ - value > Tolerance(std::max(value, minimum_))) value = wrap ? maximum_ : minimum_;
  }
  SetBuddyText(value);
  *result = 0;
}
