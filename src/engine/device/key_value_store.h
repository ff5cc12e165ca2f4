#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

struct sqlite3;

namespace skyrend {

/// A table in memory that a thread of its own commits to an SQLite file, a few times a second.
/// Changes reach the file in whole batches, so a kill never leaves half of one.
class KeyValueStore {
 public:
  using Entry = std::variant<int, float, std::string>;

  ~KeyValueStore() { close(); }

  /// A damaged file is renamed, and a new one begun with what could be read of it. Throws if the
  /// file cannot be written.
  void open(const std::string& path);
  /// Commits, and forgets the table.
  void close();

  const Entry* find(std::string_view key) const;
  void set(std::string_view key, Entry entry);
  void remove(std::string_view key);
  void clear();
  /// Hands the changes made so far to the writer.
  void endBatch();

 private:
  using Changes = std::map<std::string, std::optional<Entry>>;

  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };

  int load(const std::string& path);
  void commitNowAndThen(const std::stop_token& stop);
  bool commit(const Changes& changes);

  std::map<std::string, Entry, std::less<>> table_;
  std::unique_ptr<sqlite3, CloseDatabase> database_;  ///< the writer's, while it runs
  Changes batch_;
  std::mutex mutex_;
  Changes unwritten_;  ///< guarded by mutex_
  std::jthread writer_;
};

}  // namespace skyrend
