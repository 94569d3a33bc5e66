/*
 * Implements the library's updater interface by writing one line per update to the given stream,
 * naming, in the order of its fixed name list, each page the host reports as changed.
 */
#pragma once
// The sample host's updater: it prints which of the pages it knows changed.
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

class HostUpdater : public kvsettings::IUpdater {
 public:
  HostUpdater(std::ostream& out, std::vector<std::string> pageNames) : out_(out), pageNames_(std::move(pageNames)) {}

  void update(kvsettings::IUpdateHost* host) override {
    out_ << "The host is told of the change; changed pages:";
    bool any = false;
    for (const std::string& name : pageNames_) {
      if (!host->isChanged(name.c_str())) continue;
      out_ << ' ' << name;
      any = true;
    }
    // When no listed page has changed, the line ends in " none" so it is never left bare.
    out_ << (any ? "\n" : " none\n");
  }

 private:
  std::ostream& out_;
  std::vector<std::string> pageNames_;
};
