#pragma once
// A spin button for decimal values. The value lives as text in the buddy
// edit, so a typed value is honoured; each arrow press adds or subtracts one
// step to what the edit shows. The spin position only mirrors the value
// coarsely (0 .. count over the range).
#include <mfc/afxwin.h>

class CDecimalSpinCtrl : public CSpinButtonCtrl {
 public:
  CDecimalSpinCtrl() = default;

  // A zero step stores the numbers but leaves the spin range as it was.
  void SetRangeAndDelta(double minimum, double maximum, double step);
  void GetRangeAndDelta(double& minimum, double& maximum, double& step) const;
  // Digits after the decimal point; -1 prints in the shortest ("%g") form.
  void SetDecimals(int decimals) { decimals_ = decimals; }
  int GetDecimals() const { return decimals_; }

  void SetValue(double value);
  // The buddy's text as a number (text that is none counts as 0); 0 without a buddy.
  double GetValue() const;
  CString FormatValue(double value) const;
  // The buddy and the arrows, for a locked setting.
  void Disable();

 protected:
  void PreSubclassWindow() override;

 private:
  // The most spin positions a 16-bit position can count.
  static constexpr int kMaximumCount = 32767;

  HWND Buddy() const;
  void SetBuddyText(double value);
  void ValueToPos(double value);
  LRESULT OnCreate(WPARAM wParam, LPARAM lParam);
  void OnDeltapos(NMHDR* header, LRESULT* result);

  double minimum_ = 0.0;
  double maximum_ = 100.0;
  double step_ = 1.0;
  int count_ = 100;
  int decimals_ = -1;

  DECLARE_MESSAGE_MAP()
};
