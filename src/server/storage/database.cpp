#include "server/storage/database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "server/storage/schema.h"

namespace skyrend {

long long wholeNumber(const soci::row& row, std::size_t column) {
  switch (row.get_properties(column).get_data_type()) {
    case soci::dt_integer: return row.get<int>(column);
    case soci::dt_unsigned_long_long:
      return static_cast<long long>(row.get<unsigned long long>(column));
    case soci::dt_double: return static_cast<long long>(row.get<double>(column));
    case soci::dt_string: return std::stoll(row.get<std::string>(column));
    default: return row.get<long long>(column);
  }
}

namespace {

constexpr int kBusySeconds = 30;  // how long an SQLite writer waits for the lock
constexpr std::chrono::milliseconds kCheckpointPeriod{500};
constexpr long long kMappedBytes = 256LL << 20;

std::string sqliteConnection(const std::string& path) {
  // The path is quoted, so that a folder with blanks in its name is one parameter.
  return "db=\"" + path + "\" timeout=" + std::to_string(kBusySeconds);
}

}  // namespace

Database::Database(const std::string& sqlitePath, const std::string& postgres,
                   std::size_t connections)
    : postgres_(!postgres.empty()), pool_(std::make_unique<soci::connection_pool>(connections)) {
  // SQLite counts its memory under one lock that every connection takes; the server has no use
  // for the count. Only a process's first call, before SQLite starts, takes effect.
  static const int uncounted = sqlite_api::sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  static_cast<void>(uncounted);
  for (std::size_t i = 0; i < connections; ++i) {
    soci::session& sql = pool_->at(i);
    if (postgres_) {
      sql.open(*soci::factory_postgresql(), postgres);
      sql << "SET client_min_messages TO WARNING";
    } else {
      sql.open(*soci::factory_sqlite3(), sqliteConnection(sqlitePath));
      // WAL lets readers go on beside the writer; NORMAL still loses nothing that was committed
      // when the process dies, only, perhaps, on a power cut.
      sql << "PRAGMA journal_mode=WAL";
      sql << "PRAGMA synchronous=NORMAL";
      sql << "PRAGMA foreign_keys=ON";
      sql << "PRAGMA wal_autocheckpoint=0";
      // Reads of the database file map it instead of a system call a page.
      sql << "PRAGMA mmap_size=" << kMappedBytes;
    }
  }
  {
    soci::session sql(*pool_);
    migrateSchema(sql, postgres_);
  }
  // Each connection reads the schema at its first statement; reading it here spares the first
  // requests after a start.
  for (std::size_t i = 0; i < connections; ++i) {
    int version = 0;
    pool_->at(i) << "SELECT MAX(version) FROM schema_version", soci::into(version);
  }
  if (!postgres_) {
    checkpointer_ =
        std::make_unique<soci::session>(*soci::factory_sqlite3(), sqliteConnection(sqlitePath));
    checkpointing_ = std::thread([this] { checkpointEvery(kCheckpointPeriod); });
  }
}

Database::~Database() {
  {
    const std::lock_guard<std::mutex> lock(stopping_);
    stopped_ = true;
  }
  stop_.notify_all();
  if (checkpointing_.joinable()) checkpointing_.join();
}

void Database::checkpointEvery(std::chrono::milliseconds period) {
  std::unique_lock<std::mutex> lock(stopping_);
  while (!stop_.wait_for(lock, period, [this] { return stopped_; })) {
    try {
      *checkpointer_ << "PRAGMA wal_checkpoint(PASSIVE)";
    } catch (const std::exception&) {
      // A reader held the log; the next period copies what this one left.
    }
  }
  try {
    *checkpointer_ << "PRAGMA wal_checkpoint(TRUNCATE)";
  } catch (const std::exception&) {
    // Left for the next opening.
  }
}

int Database::schemaVersion() {
  soci::session sql(*pool_);
  int version = 0;
  sql << "SELECT MAX(version) FROM schema_version", soci::into(version);
  return version;
}

WriteTransaction Database::writing(soci::session& sql) {
  return WriteTransaction(sql, postgres_, postgres_ ? nullptr : &sqliteWriter_);
}

void Database::writeTogether(soci::session& own, const std::function<void(soci::session&)>& write) {
  if (postgres_) {
    WriteTransaction transaction(own, true);
    write(own);
    transaction.commit();
    return;
  }
  PendingWrite mine{&write};
  std::unique_lock<std::mutex> lock(batching_);
  waiting_.push_back(&mine);
  while (!mine.done) {
    if (leading_) {
      batchCommitted_.wait(lock);
      continue;
    }
    // This thread commits everything that waits, its own write among it.
    leading_ = true;
    const std::vector<PendingWrite*> batch(waiting_.begin(), waiting_.end());
    waiting_.clear();
    lock.unlock();
    commitTogether(own, batch);
    lock.lock();
    leading_ = false;
    batchCommitted_.notify_all();
  }
  if (mine.failure) std::rethrow_exception(mine.failure);
}

void Database::commitTogether(soci::session& sql, const std::vector<PendingWrite*>& writes) {
  try {
    WriteTransaction transaction = writing(sql);
    const bool alone = writes.size() == 1;  // then the transaction is its savepoint
    for (PendingWrite* pending : writes) {
      if (!alone) sql << "SAVEPOINT one_write";
      try {
        (*pending->write)(sql);
        if (!alone) sql << "RELEASE one_write";
      } catch (...) {
        pending->failure = std::current_exception();
        if (alone) throw;
        sql << "ROLLBACK TO one_write";
        sql << "RELEASE one_write";
      }
    }
    transaction.commit();
  } catch (...) {
    for (PendingWrite* pending : writes) {
      if (!pending->failure) pending->failure = std::current_exception();
    }
  }
  for (PendingWrite* pending : writes) pending->done = true;
}

WriteTransaction::WriteTransaction(soci::session& sql, bool postgres, std::mutex* writer)
    : sql_(sql) {
  if (writer) writer_ = std::unique_lock<std::mutex>(*writer);
  sql_ << (postgres ? "BEGIN" : "BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
  if (!open_) return;
  try {
    sql_ << "ROLLBACK";
  } catch (const std::exception&) {
    // The connection is gone; the database has rolled back on its own.
  }
}

void WriteTransaction::commit() {
  sql_ << "COMMIT";
  open_ = false;
}

}  // namespace skyrend
