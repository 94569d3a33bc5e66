/*
 * Tests CSettingsUpdater in its role as an update host. Pages marked with addChangedKey are
 * answered by isChanged and dropped by clearChangedKeys, and notifyAll hands the host to each
 * registered updater. RecordingUpdater logs its own name and then the page names the host reports
 * as changed, so one log shows both the call order and what each updater saw.
 */
#include <gtest/gtest.h>
#include <kvsettings/Updater.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/SettingsUpdater.h"

using kvsettings::CSettingsUpdater;
using kvsettings::IUpdateHost;

namespace {

// Asks the host about a few page names while it is being updated.
class RecordingUpdater : public kvsettings::IUpdater {
 public:
  // log_ is a reference, so the vector passed in must outlive the updater. Every updater in one
  // test can share it.
  RecordingUpdater(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void update(IUpdateHost* host) override {
    log_.push_back(name_);
    // Only these two names are asked, in this order, so "sees" entries always list Design before
    // Grid.
    for (const char* page : {"Design", "Grid"}) {
      if (host->isChanged(page)) log_.push_back(name_ + " sees " + page);
    }
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

}  // namespace

TEST(SettingsUpdater, ChangedPagesMatchWhateverTheLetterCase) {
  CSettingsUpdater host;
  host.addChangedKey("Design");
  host.addChangedKey("Désign");
  struct Case {
    const char* asked;
    bool changed;
  };
  // The expected results show that letter case is ignored only for unaccented letters: "désign"
  // matches the added "Désign", but "DÉSIGN" does not. A trailing space is not trimmed, and the
  // empty name matches nothing unless it was added.
  for (Case c : {Case{"Design", true}, Case{"DESIGN", true}, Case{"design", true}, Case{"dEsIgN", true},
                 Case{"DÉSIGN", false}, Case{"désign", true}, Case{"Design ", false}, Case{"Grid", false},
                 Case{"", false}}) {
    EXPECT_EQ(host.isChanged(c.asked), c.changed) << c.asked;
  }
}

TEST(SettingsUpdater, AnUnnamedModifiedPageMakesTheEmptyNameChanged) {
  CSettingsUpdater host;
  host.addChangedKey("");
  EXPECT_TRUE(host.isChanged(""));
  host.clearChangedKeys();
  EXPECT_FALSE(host.isChanged(""));
}

TEST(SettingsUpdater, NotifiesEachUpdaterOnceInRegistrationOrder) {
  std::vector<std::string> log;
  RecordingUpdater hostUpdater("host", log);
  RecordingUpdater pluginUpdater("plug-in", log);
  CSettingsUpdater host;
  host.notifyAll();
  EXPECT_TRUE(log.empty()) << "nobody registered, nobody told";

  host.addUpdater(&hostUpdater);
  // The null entry and the second registration of hostUpdater add no calls: the expected log has
  // each updater once, in first-registration order.
  host.addUpdater(nullptr);
  host.addUpdater(&pluginUpdater);
  host.addUpdater(&hostUpdater);
  // The key is stored in capitals but found when the updater asks for "Design".
  host.addChangedKey("DESIGN");
  host.notifyAll();
  EXPECT_EQ(log, (std::vector<std::string>{"host", "host sees Design", "plug-in", "plug-in sees Design"}));

  log.clear();
  // Without this clear, "Design" would still be reported on the next notification.
  host.clearChangedKeys();
  host.addChangedKey("grid");
  host.notifyAll();
  EXPECT_EQ(log, (std::vector<std::string>{"host", "host sees Grid", "plug-in", "plug-in sees Grid"}))
      << "only the last collection counts";
}
