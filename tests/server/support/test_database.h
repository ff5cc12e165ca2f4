#pragma once

#include <string>

namespace skyrend {

/// Where a storage or services test keeps its data: SQLite in its own folder, or, when
/// SKYREND_TEST_POSTGRES names a server, a PostgreSQL database of its own made for the test and
/// dropped after it.
class TestDatabase {
 public:
  enum class Kind { SQLite, PostgreSQL };

  explicit TestDatabase(Kind kind);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  /// Whether this kind can run here: PostgreSQL only where the variable is set.
  static bool available(Kind kind);
  /// The connection string for the server's `--database`; empty on SQLite.
  const std::string& connection() const { return connection_; }

 private:
  std::string base_;
  std::string name_;
  std::string connection_;
};

}  // namespace skyrend
