// Preference files: read into the file databases and applied to typed
// preferences, loaded into one database, and written back over a copy.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "zllib/zlpref.h"

namespace {

// Carries the database and both paths into the callbacks run under protect, each of which receives
// a single void pointer.
struct Job {
  zlPrefDB* database;
  std::string file;
  std::string copy;
};

void readAndApply(void* arg) {
  auto* job = static_cast<Job*>(arg);
  zlPrefReadFile(job->file.c_str());
  zlPrefApplyFiles();
}

void load(void* arg) {
  auto* job = static_cast<Job*>(arg);
  zlPrefLoadDB(job->database, job->file.c_str(), nullptr, nullptr);
}

void write(void* arg) {
  auto* job = static_cast<Job*>(arg);
  zlPrefWrite(job->database, job->copy.c_str(), 1);
}

// Registers entries of five value types, some with a description or default and some with neither,
// so applying the read files converts values through each type.
zlPrefDB* typedDatabase() {
  zlPrefDB* database = zlPrefDBOpen("ui");
  zlPrefAddEntry(database, "width", &zlIntVT, "the width", ZL_INT_VALUE(1));
  zlPrefAddEntry(database, "scale", &zlFloatVT, nullptr, nullptr);
  zlPrefAddEntry(database, "size", &zlInt64VT, nullptr, nullptr);
  zlPrefAddEntry(database, "trace", &zlYesNoVT, nullptr, ZL_INT_VALUE(0));
  zlPrefAddEntry(database, "title", &zlStringVT, "~~hidden", (zlValue) "none");
  return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::path file = fuzz::writeFile("input.ini", data, size);
  // The copy starts out holding the input, so the write replaces an existing file rather than
  // creating a new one.
  std::filesystem::path copy = fuzz::writeFile("copy.ini", data, size);
  Job job{typedDatabase(), file.string(), copy.string()};
  // Each step has its own handler frame, so a raise in reading still lets loading and writing run
  // on the same database.
  fuzz::protect(readAndApply, &job);
  fuzz::protect(load, &job);
  fuzz::protect(write, &job);
  zlPrefDBClose(job.database);
  // Resetting the file databases keeps what this input read from carrying into the next run.
  zlPrefFilesReset();
  return 0;
}
