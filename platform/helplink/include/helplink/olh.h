#pragma once
// The host's online-help library. Headless, it shows nothing: it records each
// call, so that tests can see which help was asked for.
#include <string>
#include <vector>

// Opens `topic` of the help book `book`; `flags` is passed on as given.
// Returns 0.
int OlhHelpCall(const char* book, const char* topic, int flags);

namespace helplink {

struct HelpCall {
  std::string book;
  std::string topic;
  int flags = 0;

  friend bool operator==(const HelpCall&, const HelpCall&) = default;
};

// The calls made since the last take, oldest first; the record starts empty again.
std::vector<HelpCall> TakeHelpCalls();

}  // namespace helplink
