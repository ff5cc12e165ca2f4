#pragma once

#include <memory>
#include <string>

namespace soci {
class connection_pool;
class session;
}  // namespace soci

namespace skyrend {

/// The services' one schema, on SQLite in WAL mode or on PostgreSQL, behind a pool of
/// connections that the request threads share. Opening it brings the schema up to date.
class Database {
 public:
  /// `postgres` is a connection string; when empty, the database is the SQLite file `sqlitePath`.
  /// Throws, saying why, if the database cannot be opened or migrated.
  Database(const std::string& sqlitePath, const std::string& postgres, std::size_t connections);
  ~Database();

  soci::connection_pool& pool() { return *pool_; }
  bool onPostgres() const { return postgres_; }
  /// The schema's version after the migrations that ran at opening.
  int schemaVersion();

 private:
  bool postgres_ = false;
  std::unique_ptr<soci::connection_pool> pool_;
};

/// One write transaction on a pooled connection: committed by `commit`, rolled back if it is left
/// without. On SQLite it takes the write lock at once, so that two writers wait instead of failing.
class WriteTransaction {
 public:
  WriteTransaction(soci::session& sql, bool postgres);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void commit();

 private:
  soci::session& sql_;
  bool open_ = true;
};

}  // namespace skyrend
