#include "server/storage/database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "server/storage/schema.h"

namespace skyrend {
namespace {

constexpr int kBusySeconds = 30;  // how long an SQLite writer waits for the lock

std::string sqliteConnection(const std::string& path) {
  // The path is quoted, so that a folder with blanks in its name is one parameter.
  return "db=\"" + path + "\" timeout=" + std::to_string(kBusySeconds);
}

}  // namespace

Database::Database(const std::string& sqlitePath, const std::string& postgres,
                   std::size_t connections)
    : postgres_(!postgres.empty()), pool_(std::make_unique<soci::connection_pool>(connections)) {
  for (std::size_t i = 0; i < connections; ++i) {
    soci::session& sql = pool_->at(i);
    if (postgres_) {
      sql.open(*soci::factory_postgresql(), postgres);
    } else {
      sql.open(*soci::factory_sqlite3(), sqliteConnection(sqlitePath));
      // WAL lets readers go on beside the writer; NORMAL still loses nothing that was committed
      // when the process dies, only, perhaps, on a power cut.
      sql << "PRAGMA journal_mode=WAL";
      sql << "PRAGMA synchronous=NORMAL";
      sql << "PRAGMA foreign_keys=ON";
    }
  }
  soci::session sql(*pool_);
  migrateSchema(sql, postgres_);
}

Database::~Database() = default;

int Database::schemaVersion() {
  soci::session sql(*pool_);
  int version = 0;
  sql << "SELECT MAX(version) FROM schema_version", soci::into(version);
  return version;
}

WriteTransaction::WriteTransaction(soci::session& sql, bool postgres) : sql_(sql) {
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
