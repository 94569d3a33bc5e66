#pragma once
// The host's component database as the settings library calls it. Every
// call answers a Result, which tests as false on failure and describes it.
// The database behind it is the process-wide qadex::Database (Database.h),
// which tests and the sample host preload.
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Qadex {

class String {
 public:
  String() = default;
  String(const char* text) : text_(text ? text : "") {}
  String(std::string text) : text_(std::move(text)) {}
  const char* c_str() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  bool IsEmpty() const { return text_.empty(); }

 private:
  std::string text_;
};

class Result {
 public:
  Result() = default;
  static Result Failure(std::string description) { return Result(std::move(description)); }
  explicit operator bool() const { return ok_; }
  const char* GetDescription() const { return description_.c_str(); }

 private:
  explicit Result(std::string description) : ok_(false), description_(std::move(description)) {}
  bool ok_ = true;
  std::string description_;
};

struct BlockInfo {
  String name;
};

// A list walked with an iterator that reads as a null element at its end.
template <class T>
class ListT {
 public:
  class Iterator {
   public:
    explicit Iterator(const std::vector<T>& items) : items_(&items) {}
    operator const T*() const { return index_ < items_->size() ? &(*items_)[index_] : nullptr; }
    const T* operator->() const { return *this; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }

   private:
    const std::vector<T>* items_;
    std::size_t index_ = 0;
  };

  Iterator GetIterator() const { return Iterator(items_); }
  void Add(T item) { items_.push_back(std::move(item)); }

 private:
  std::vector<T> items_;
};

class ISnapshot {
 public:
  virtual Result GetListBlocks(ListT<BlockInfo>& blocks) const = 0;

 protected:
  ~ISnapshot() = default;
};

// Holds an object the database hands out; empty until filled.
template <class T>
class ContainerT {
 public:
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  void reset(T* object) { object_ = object; }

 private:
  T* object_ = nullptr;
};

// Attributes of a group of the design.
class IGroup {
 public:
  virtual Result GetAttribute(const String& name, String& value) const = 0;
  virtual Result SetAttribute(const String& name, const String& value) = 0;

 protected:
  ~IGroup() = default;
};

// Attributes of a component; `inherited` also reads its symbol's attributes.
class IComp {
 public:
  virtual Result GetAttribute(const String& name, String& value, int inherited) const = 0;
  virtual Result SetAttribute(const String& name, const String& value) = 0;

 protected:
  ~IComp() = default;
};

// Access to one design of the database, as one named sub-client.
class CDBPI {
 public:
  CDBPI() = default;
  ~CDBPI() = default;
  CDBPI(const CDBPI&) = delete;
  CDBPI& operator=(const CDBPI&) = delete;

  Result AttachSubClient(const String& designPath, const String& clientName);
  Result GetSnapshotByName(const String& name, ContainerT<const ISnapshot>& snapshot);
  Result DetachSubClient();

 private:
  std::string design_;  // empty while not attached
};

}  // namespace Qadex
