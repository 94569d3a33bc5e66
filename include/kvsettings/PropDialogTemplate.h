#pragma once
// The base of every settings page, built in or from a plug-in. The settings
// dialog never knows a page's class: it drives every page through the virtual
// operations below. Plug-ins are compiled against their order, so a new
// operation goes after the last one.
#include <kvsettings/Export.h>
#include <mfc/afxwin.h>

#include <string>

namespace kvsettings {

class KVSETTINGS_API CPropDialogTemplate : public CDialog {
  DECLARE_DYNAMIC(CPropDialogTemplate)
 public:
  // Pages are made with a null parent; the window comes later, inside the
  // settings dialog's page frame (CreatePageWindow).
  CPropDialogTemplate(UINT templateId, CWnd* parent);
  ~CPropDialogTemplate() override;

  // The name under which the host's updaters learn that the page changed.
  virtual const char* GetPageName();
  virtual UINT GetPageIDD();
  // Creates the page window from its template as a child of `parent`, from
  // the resources of the current module state, or from this library's when
  // those do not hold the template (a host showing a provider's page in a
  // window of its own). A page whose template lives in its own module (a
  // plug-in) switches to that module's state first. A failure is reported on
  // the error stream; the page stays usable without a window, so the result
  // is always true.
  virtual bool CreatePageWindow(CWnd* parent);
  virtual bool OnPageOK();
  virtual bool OnPageApply();
  virtual bool OnPageCancel();
  // Each time the page becomes the shown page; the result is not used.
  virtual bool OnPageShow();
  // False keeps the page shown; the page tells the user why itself.
  virtual bool QueryLeavePage();
  virtual bool ValidatePage();
  virtual bool IsPageModified();
  // Opens the page's topic in its help book (both may be empty).
  virtual int ShowPageHelp();

  // The settings dialog handles the keyboard; a page takes no message.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Enter and Escape inside a page neither end nor hide it.
  void OnOK() override;
  void OnCancel() override;

  void SetPageName(const char* name);

  CString m_helpTopic;  // "KV_SETUP_SETTINGS_..." for pages with help
  CString m_helpBook;   // "korvane_ref" for pages with help

 private:
  std::string pageName_;
};

}  // namespace kvsettings
