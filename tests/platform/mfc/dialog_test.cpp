/*
 * Drives dialogs through a scripted UI driver. Each Then step receives the handle of the modal
 * dialog that is current when the step runs, and ScopedUiDriver keeps the driver installed until
 * the end of its scope, so it must exist before DoModal. The driver also answers message boxes and
 * file dialogs from a queue and records each request. The DialogTest fixture compares live window
 * counts before and after every test, so a window left over by any dialog fails that test.
 * Handlers of CFormDialog record into public fields, which are read after DoModal returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <thread>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "form_dialog.h"

namespace {

HWND Control(HWND modal, int id) { return win32::ui::Find(modal, id); }

class DialogTest : public ::testing::Test {
 protected:
  // Any window still alive at TearDown that was not alive here counts as a leak.
  void SetUp() override { windowsBefore_ = win32::LiveWindowCount(); }
  void TearDown() override { EXPECT_EQ(win32::LiveWindowCount(), windowsBefore_) << "a window outlived its dialog"; }

  std::size_t windowsBefore_ = 0;
};

}  // namespace

// Steps run in order: typing into the name field and then clicking OK.
TEST_F(DialogTest, DriverTypesAndEndsWithOk) {
  win32::ScriptedDriver driver;
  driver.Then([](HWND modal) { EXPECT_TRUE(win32::ui::Type(Control(modal, IDC_NAME), "Grid")); })
      .Then([](HWND modal) { EXPECT_TRUE(win32::ui::Click(Control(modal, IDOK))); });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDOK);
  EXPECT_EQ(form.okCalls, 1);
  EXPECT_EQ(form.cancelCalls, 0);
  EXPECT_STREQ(form.nameAtOk, "Grid");
  EXPECT_GE(form.nameChanges, 1) << "typing tells the dialog EN_CHANGE";
  // After DoModal returns, the DDX-bound members no longer hold the destroyed window's handle.
  EXPECT_EQ(form.m_name.m_hWnd, nullptr) << "controls are detached when the window ends";
}

TEST_F(DialogTest, EnterRunsTheDefaultButtonAndEscapeCancels) {
  struct Case {
    UINT key;
    INT_PTR result;
  };
  // Each case makes a new driver and a new dialog, so the counters start at zero. Exactly one of
  // OnOK or OnCancel must run.
  for (Case c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
    win32::ScriptedDriver driver;
    // Capturing c by reference is valid because the step runs inside DoModal, within the same
    // iteration.
    driver.Then([&](HWND) { EXPECT_TRUE(win32::ui::PressKey(c.key)); });
    win32::ScopedUiDriver installed(driver);
    CFormDialog form;
    EXPECT_EQ(form.DoModal(), c.result) << "key " << c.key;
    EXPECT_EQ(form.okCalls + form.cancelCalls, 1);
  }
}

// With no driver installed, DoModal cannot wait for input and closes the dialog through OnCancel.
TEST_F(DialogTest, WithoutADriverTheDialogEndsAsCancel) {
  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDCANCEL);
  EXPECT_EQ(form.cancelCalls, 1) << "it is closed as by its close box, through its own Cancel";
}

// OnCancel skips CDialog::OnCancel here, yet DoModal still ends with IDCANCEL after a single
// cancel call.
TEST_F(DialogTest, ADialogThatRefusesToCloseStillEnds) {
  CFormDialog form;
  form.refuseCancel = true;
  EXPECT_EQ(form.DoModal(), IDCANCEL);
  EXPECT_EQ(form.cancelCalls, 1);
}

// OnInitDialog builds A (data 1) with child C (data 3), plus B (kVetoedItemData). Selecting C
// succeeds, but OnSelChanging vetoes B, so the caret stays on C and only 3 is recorded.
TEST_F(DialogTest, TreeSelectionChangesCanBeVetoed) {
  win32::ScriptedDriver driver;
  driver.Then([](HWND modal) {
    HWND tree = Control(modal, IDC_TREE);
    EXPECT_TRUE(win32::ui::SelectTreeItem(tree, win32::ui::FindTreeItem(tree, "A/C")));
    EXPECT_FALSE(win32::ui::SelectTreeItem(tree, win32::ui::FindTreeItem(tree, "B")));
    // TVGN_CARET asks the tree for its current selection.
    EXPECT_EQ(win32::ui::TreeItemText(tree, reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0))),
              "C");
    win32::ui::Click(Control(modal, IDOK));
  });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDOK);
  EXPECT_EQ(form.selectedData, (std::vector<LPARAM>{3})) << "the vetoed change was never reported";
}

// The worker is joined inside the step, so all 200 posts are queued before the next step clicks
// OK. OnWorkerResult appends each wParam, and they must come out as 0 through 199.
TEST_F(DialogTest, MessagesPostedFromAnotherThreadArriveInOrder) {
  constexpr WPARAM kCount = 200;
  win32::ScriptedDriver driver;
  driver
      .Then([&](HWND modal) {
        std::thread worker([modal] {
          for (WPARAM i = 0; i < kCount; ++i) PostMessageA(modal, WM_WORKER_RESULT, i, 0);
        });
        worker.join();
      })
      .Then([](HWND modal) { win32::ui::Click(Control(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDOK);
  ASSERT_EQ(form.workerResults.size(), kCount);
  for (WPARAM i = 0; i < kCount; ++i) EXPECT_EQ(form.workerResults[i], i);
}

// worker is declared outside the lambda so that the thread outlives its step and is joined after
// DoModal.
TEST_F(DialogTest, TheDriverCanWaitForAWorkersMessage) {
  std::thread worker;
  win32::ScriptedDriver driver;
  driver
      .Then([&](HWND modal) {
        worker = std::thread([modal] {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          PostMessageA(modal, WM_WORKER_RESULT, 7, 0);
        });
        win32::ui::Wait(10000);  // returns as soon as the message is posted
      })
      .Then([](HWND modal) { win32::ui::Click(Control(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDOK);
  worker.join();
  EXPECT_EQ(form.workerResults, std::vector<WPARAM>{7});
}

// The handle is kept past the dialog's life. Once DoModal has returned the window is destroyed, so
// a post to it is refused.
TEST_F(DialogTest, PostingToAWindowThatIsGoneFails) {
  HWND gone = nullptr;
  {
    win32::ScriptedDriver driver;
    driver.Then([&](HWND modal) {
      gone = modal;
      win32::ui::Click(Control(modal, IDOK));
    });
    win32::ScopedUiDriver installed(driver);
    CFormDialog form;
    form.DoModal();
  }
  EXPECT_FALSE(PostMessageA(gone, WM_WORKER_RESULT, 0, 0));
}

// Only one answer (IDYES) is queued. The first Ask click takes it, and the second finds the queue
// empty. Both requests are recorded, and lastAnswer holds the second result.
TEST_F(DialogTest, MessageBoxesAreAnsweredByTheDriverOrCautiously) {
  win32::ScriptedDriver driver;
  driver.AnswerMessageBox(IDYES)
      .Then([](HWND modal) { win32::ui::Click(Control(modal, IDC_ASK)); })
      .Then([](HWND modal) { win32::ui::Click(Control(modal, IDC_ASK)); })
      .Then([](HWND modal) { win32::ui::Click(Control(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDOK);
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  const win32::MessageBoxRequest& asked = driver.MessageBoxes().front();
  EXPECT_EQ(asked.text, "Save changes?");
  // AfxMessageBox is given no caption, so the application name is used.
  EXPECT_EQ(asked.caption, AfxGetAppName());
  EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(form.lastAnswer, IDNO) << "with no answer left, a yes/no question is answered No";
}

// The form is declared before the step that captures it by reference. Only the controls named in
// DoDataExchange get a permanent CWnd, and calling UpdateData again does not attach them a second
// time.
TEST_F(DialogTest, DataExchangeBindsEachControlOnce) {
  win32::ScriptedDriver driver;
  CFormDialog form;
  driver.Then([&](HWND modal) {
    EXPECT_EQ(form.m_name.m_hWnd, GetDlgItem(modal, IDC_NAME));
    EXPECT_EQ(CWnd::FromHandlePermanent(GetDlgItem(modal, IDC_NAME)), &form.m_name);
    EXPECT_TRUE(form.UpdateData(TRUE)) << "binding again is a no-op";
    EXPECT_EQ(CWnd::FromHandlePermanent(GetDlgItem(modal, IDC_ASK)), nullptr) << "unbound controls stay plain";
    win32::ui::Click(Control(modal, IDOK));
  });
  win32::ScopedUiDriver installed(driver);
  EXPECT_EQ(form.DoModal(), IDOK);
}

// CReflectingButton handles the reflected BN_CLICKED and counts it. Because it took the
// notification, the dialog's own ON_BN_CLICKED handler is never called.
TEST_F(DialogTest, AControlSeesItsReflectedNotificationBeforeItsParent) {
  win32::ScriptedDriver driver;
  int checkState = -1;
  driver.Then([&](HWND modal) {
    win32::ui::Click(Control(modal, IDC_ENABLED));
    // BM_GETCHECK confirms that the click also toggled the check box.
    checkState = static_cast<int>(SendMessageA(Control(modal, IDC_ENABLED), BM_GETCHECK, 0, 0));
    win32::ui::Click(Control(modal, IDOK));
  });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  form.DoModal();
  EXPECT_EQ(checkState, BST_CHECKED);
  EXPECT_EQ(form.m_enabled.clicks, 1);
  EXPECT_EQ(form.enabledClicksAtParent, 0);
}

// The first step opens the inner dialog through OnOpenInner, which runs a nested DoModal. The
// second step receives the inner dialog while the outer one is disabled. The third step runs once
// the inner dialog has ended and the owner is enabled again. Finished confirms that all three
// steps ran.
TEST_F(DialogTest, ANestedModalDisablesItsOwnerUntilItEnds) {
  win32::ScriptedDriver driver;
  HWND outer = nullptr;
  driver
      .Then([&](HWND modal) {
        outer = modal;
        win32::ui::Click(Control(modal, IDC_OPEN_INNER));
      })
      .Then([&](HWND modal) {
        EXPECT_NE(modal, outer) << "the driver is handed the inner dialog";
        EXPECT_FALSE(IsWindowEnabled(outer));
        EXPECT_FALSE(win32::ui::Click(Control(outer, IDC_ASK))) << "a disabled owner cannot be clicked";
        win32::ui::Click(Control(modal, IDOK));
      })
      .Then([&](HWND modal) {
        EXPECT_EQ(modal, outer);
        EXPECT_TRUE(IsWindowEnabled(outer));
        win32::ui::Click(Control(modal, IDOK));
      });
  win32::ScopedUiDriver installed(driver);

  CFormDialog form;
  EXPECT_EQ(form.DoModal(), IDOK);
  EXPECT_EQ(form.innerResult, IDOK);
  EXPECT_TRUE(driver.Finished());
}

TEST_F(DialogTest, TemplatesFollowTheThreadLanguage) {
  struct Case {
    LANGID language;
    const char* caption;
  };
  // The thread locale is saved here and restored after the loop, so later tests do not inherit the
  // last case's language.
  LCID saved = GetThreadLocale();
  // The third language is expected to get the "Form" caption, the same as English.
  for (Case c : {Case{MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), "フォーム"},
                 Case{MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "Form"},
                 Case{MAKELANGID(0x07, 0x01), "Form"}}) {
    SetThreadLocale(MAKELCID(c.language, SORT_DEFAULT));
    std::string caption;
    win32::ScriptedDriver driver;
    driver.Then([&](HWND modal) {
      caption = win32::GetWindowTextString(modal);
      win32::ui::Click(Control(modal, IDOK));
    });
    win32::ScopedUiDriver installed(driver);
    CFormDialog form;
    form.DoModal();
    EXPECT_EQ(caption, c.caption) << "language " << c.language;
  }
  SetThreadLocale(saved);
}

TEST_F(DialogTest, AMissingTemplateOrControlClassFailsCreation) {
  // Both ids must fail in both modes: DoModal returns -1, and Create returns FALSE with m_hWnd
  // left null.
  for (UINT id : {static_cast<UINT>(IDD_BROKEN), 777u}) {
    CDialog modal(id);
    EXPECT_EQ(modal.DoModal(), -1) << id;
    CDialog modeless;
    EXPECT_FALSE(modeless.Create(id)) << id;
    EXPECT_EQ(modeless.m_hWnd, nullptr);
  }
}

// A modeless child stays hidden until ShowWindow is called. Destroying the parent also destroys
// the child and clears its m_hWnd, which keeps the fixture's window count balanced.
TEST_F(DialogTest, AModelessChildDialogStaysHiddenUntilShown) {
  CDialog parent;
  ASSERT_TRUE(parent.Create(IDD_FORM));
  CDialog child;
  ASSERT_TRUE(child.Create(IDD_CHILD, &parent));
  EXPECT_EQ(::GetParent(child.m_hWnd), parent.m_hWnd);
  EXPECT_FALSE(child.IsWindowVisible());
  parent.ShowWindow(SW_SHOW);
  child.ShowWindow(SW_SHOW);
  EXPECT_TRUE(child.IsWindowVisible());
  parent.DestroyWindow();
  EXPECT_EQ(child.m_hWnd, nullptr) << "children end with their parent";
}

// One answer is queued, so the open dialog accepts and the save dialog built afterwards finds
// nothing left. The recorded request holds the title, the initial directory and the '|' filter
// split into name/pattern pairs.
TEST_F(DialogTest, FileDialogsAreAnsweredByTheDriver) {
  win32::ScriptedDriver driver;
  driver.AnswerFileDialog({true, "/projects/demo/special.ini"});
  win32::ScopedUiDriver installed(driver);

  CFileDialog open(TRUE, nullptr, nullptr, 0, "Lists (*.ini)|*.ini|All files|*.*||");
  open.m_ofn.lpstrTitle = "Choose a list";
  open.m_ofn.lpstrInitialDir = "/projects";
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_STREQ(open.GetPathName(), "/projects/demo/special.ini");
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  const win32::FileDialogRequest& asked = driver.FileDialogs().front();
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.title, "Choose a list");
  EXPECT_EQ(asked.initialDirectory, "/projects");
  using Filters = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(asked.filters, (Filters{{"Lists (*.ini)", "*.ini"}, {"All files", "*.*"}}));

  CFileDialog cancelled(FALSE);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL) << "no answer left means the user cancelled";
}

// The dialog reads a filter as texts up to an empty one, so the class
// library's text must come out ended by two NULs whatever its form.
TEST_F(DialogTest, AFilterOfAnyFormEndsWhereItsTextEnds) {
  using Filters = std::vector<std::pair<std::string, std::string>>;
  const std::string longType = "." + std::string(200, 'x');  // beyond the string's own buffer
  const struct {
    std::string filter;
    Filters pairs;
  } cases[] = {
      {".prj", {}},
      {longType, {}},
      {"", {}},
      {"Lists (*.ini)|*.ini|All files|*.*||", {{"Lists (*.ini)", "*.ini"}, {"All files", "*.*"}}},
      {"Lists (*.ini)|*.ini", {{"Lists (*.ini)", "*.ini"}}},
      {"Lists (*.ini)|*.ini|All files", {{"Lists (*.ini)", "*.ini"}}},
  };
  // Each filter runs twice, each time with a new driver that answers cancel. A text with no '|'
  // gives no pairs, and a trailing name that has no pattern is dropped, so "Lists
  // (*.ini)|*.ini|All files" gives one pair.
  for (const auto& each : cases) {
    for (int run = 0; run < 2; ++run) {
      win32::ScriptedDriver driver;
      driver.AnswerFileDialog({false, ""});
      win32::ScopedUiDriver installed(driver);
      CFileDialog dialog(TRUE, nullptr, nullptr, 0, each.filter.c_str());
      EXPECT_EQ(dialog.DoModal(), IDCANCEL);
      ASSERT_EQ(driver.FileDialogs().size(), 1u);
      EXPECT_EQ(driver.FileDialogs().front().filters, each.pairs) << each.filter.substr(0, 40);
    }
  }
}

namespace {
// Answers WM_NCACTIVATE itself, as a dialog that holds grids does.
class CActivationDialog : public CDialog {
 public:
  // Uses the IDD_INNER template.
  CActivationDialog() : CDialog(IDD_INNER) {}
  std::vector<BOOL> activations;

 private:
  // Records each activation state before passing it on to the default handling.
  BOOL OnNcActivate(BOOL active) {
    activations.push_back(active);
    return CDialog::OnNcActivate(active);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CActivationDialog, CDialog)
  ON_WM_NCACTIVATE()
END_MESSAGE_MAP()
}  // namespace

// With no driver the dialog ends as cancel. It must be told once, with TRUE, that it became
// active.
TEST_F(DialogTest, AModalDialogIsToldItBecameActive) {
  CActivationDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.activations, std::vector<BOOL>{TRUE});
}
