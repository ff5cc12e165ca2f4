#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace soci {
class connection_pool;
class row;
class session;
}  // namespace soci

namespace skyrend {

class WriteTransaction;

/// A whole number of a row, whichever width the database gave it.
long long wholeNumber(const soci::row& row, std::size_t column);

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
  /// Begins a write transaction on a connection of the pool.
  WriteTransaction writing(soci::session& sql);
  /// Runs `write` in a transaction of its own on PostgreSQL. On SQLite, writes that arrive while
  /// another is committed wait and then commit together, each behind a savepoint of its own, so
  /// that one that fails undoes only itself. `write` must use only the session it is given.
  /// Throws what `write` threw.
  void writeTogether(soci::session& own, const std::function<void(soci::session&)>& write);

 private:
  bool postgres_ = false;
  struct PendingWrite {
    const std::function<void(soci::session&)>* write;
    std::exception_ptr failure;
    bool done = false;
  };
  void checkpointEvery(std::chrono::milliseconds period);
  void commitTogether(soci::session& sql, const std::vector<PendingWrite*>& writes);

  std::mutex batching_;
  std::condition_variable batchCommitted_;
  std::deque<PendingWrite*> waiting_;
  bool leading_ = false;

  // SQLite has one writer at a time; waiting here is quicker than its busy handler's sleeps.
  std::mutex sqliteWriter_;
  // SQLite's log is copied into the database by a thread of its own, so that no request waits
  // for the copy and the disk's flush that ends it.
  std::unique_ptr<soci::session> checkpointer_;
  std::thread checkpointing_;
  std::mutex stopping_;
  std::condition_variable stop_;
  bool stopped_ = false;
  std::unique_ptr<soci::connection_pool> pool_;
};

/// One write transaction on a pooled connection: committed by `commit`, rolled back if it is left
/// without. On SQLite it takes the write lock at once, so that two writers wait instead of failing.
class WriteTransaction {
 public:
  /// `writer`, where given, is held for the transaction's whole life.
  WriteTransaction(soci::session& sql, bool postgres, std::mutex* writer = nullptr);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void commit();

 private:
  std::unique_lock<std::mutex> writer_;
  soci::session& sql_;
  bool open_ = true;
};

}  // namespace skyrend
