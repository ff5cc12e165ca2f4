/*
 * Keeps entries in a table in memory and saves changes to an SQLite file from a background thread.
 * A change passes from set(), remove() or clear() into batch_, by endBatch() into unwritten_, and
 * from there through the writer into a single transaction. Reads are answered from table_ alone
 * and do not wait for the disk. The mutex guards only unwritten_; table_ and batch_ are used
 * without it, so a store's callers must not run at the same time.
 */
#include "engine/device/key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/log.h"

namespace skyrend {
namespace {

constexpr std::chrono::milliseconds kCommitPeriod(250);
constexpr int kBusyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null inside if the statement cannot be compiled; callers test for that or let sqlite3_step
// report it.
Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

// The length comes from SQLite and not from a terminator, so zeros within the text survive. An
// empty blob is reported as a null pointer and becomes an empty string.
std::string textIn(sqlite3_stmt* row, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

KeyValueStore::Entry entryIn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
    // SQLite stores a NaN as NULL, which is read back as 0.
    case SQLITE_NULL: return static_cast<float>(sqlite3_column_double(row, column));
    default: return textIn(row, column);
  }
}

struct Binder {
  sqlite3_stmt* statement;
  int index;

  void operator()(int value) const { sqlite3_bind_int(statement, index, value); }
  void operator()(float value) const { sqlite3_bind_double(statement, index, value); }
  void operator()(const std::string& text) const {
    // The null destructor tells SQLite not to copy the text, so the string must stay alive and
    // unchanged until the statement has been stepped.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
  }
};

/// The file itself is known to be writable, so "read-only" comes from its header.
bool meansDamage(int status) {
  return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR ||
         status == SQLITE_READONLY;
}

// Takes the first free name: "x.db.damaged", then "x.db.damaged2", "x.db.damaged3" and so on, so
// earlier copies are kept.
void setAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged{}", path, n);
  std::filesystem::rename(path, aside);
  std::error_code ignored;
  // The journal moves along, or SQLite might apply it to the new file of the old name. Often there
  // is none, so failure is ignored.
  std::filesystem::rename(path + "-journal", aside + "-journal", ignored);
  logWarning("{} was damaged; it is kept as {}", path, aside);
}

}  // namespace

void KeyValueStore::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

void KeyValueStore::open(const std::string& path) {
  close();
  int status = load(path);
  if (meansDamage(status)) {
    // load() fills the table row by row, so whatever was read before the damage showed is still
    // there. It has to be moved out before close() clears the table.
    const auto legible = std::move(table_);
    close();
    setAside(path);
    status = load(path);
    // The new file is empty, so these entries go through set() to be queued for writing like any
    // other change.
    for (const auto& [key, entry] : legible) set(key, entry);
    endBatch();
  }
  if (status != SQLITE_OK) {
    close();
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, sqlite3_errstr(status)));
  }
  // Started last, so that load() and the repair have the database to themselves.
  writer_ = std::jthread([this](const std::stop_token& stop) { commitNowAndThen(stop); });
}

int KeyValueStore::load(const std::string& path) {
  // Made here, and not by SQLite, to be its owner's alone. Journals inherit the mode.
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return SQLITE_CANTOPEN;
  ::close(file);

  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  // Owned even if opening failed, since SQLite usually hands out a handle then too, and it must be
  // closed.
  database_.reset(database);
  if (opened != SQLITE_OK) return opened;
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  if (const int status = execute(
          database,
          "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
    return status;
  }

  const Statement rows = prepare(database, "SELECT key, value FROM entries");
  if (!rows) return sqlite3_errcode(database);
  int status = 0;
  while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
    table_[textIn(rows.get(), 0)] = entryIn(rows.get(), 1);
  }
  if (status != SQLITE_DONE) return status;
  // Changes nothing, but shows whether a change would be taken.
  if (const int refusal = execute(database, "DELETE FROM entries WHERE 0")) return refusal;

  const Statement check = prepare(database, "PRAGMA quick_check");
  if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  // A sound file gives the single row "ok"; otherwise the rows describe what is wrong.
  return textIn(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// The order matters. The open batch is handed over first, so that the writer's last round includes
// it; the thread is joined before the database it uses is closed. Changes that this last round
// could not save are dropped.
void KeyValueStore::close() {
  endBatch();
  writer_ = {};  // stops and joins
  database_.reset();
  table_.clear();
  unwritten_.clear();
}

const KeyValueStore::Entry* KeyValueStore::find(std::string_view key) const {
  const auto found = table_.find(key);
  return found == table_.end() ? nullptr : &found->second;
}

void KeyValueStore::set(std::string_view key, Entry entry) {
  // Setting an equal value queues nothing, so repeating a setting every frame costs no write.
  if (const Entry* old = find(key); old && *old == entry) return;
  table_[std::string(key)] = entry;
  batch_[std::string(key)] = std::move(entry);
}

void KeyValueStore::remove(std::string_view key) {
  // An empty optional in a batch means "delete this key". A key that is not in the table leaves no
  // such mark.
  if (table_.erase(std::string(key)) > 0) batch_[std::string(key)].reset();
}

void KeyValueStore::clear() {
  for (const auto& [key, entry] : std::exchange(table_, {})) batch_[key].reset();
}

// Until this is called, the writer sees none of the batch, so changes made together reach the file
// in the same transaction. A key changed again before the writer gets to it keeps only its latest
// value.
void KeyValueStore::endBatch() {
  if (batch_.empty()) return;
  const std::scoped_lock lock(mutex_);
  for (auto& [key, entry] : std::exchange(batch_, {})) unwritten_[key] = std::move(entry);
}

void KeyValueStore::commitNowAndThen(const std::stop_token& stop) {
  std::condition_variable_any alarm;
  std::unique_lock lock(mutex_);
  bool failing = false;
  for (bool last = false; !last;) {
    // Waiting releases the lock, so endBatch() can get in. The result is true only once a stop is
    // requested, and the loop then still finishes this round, which saves what is left.
    last = alarm.wait_for(lock, stop, kCommitPeriod, [&] { return stop.stop_requested(); });
    if (unwritten_.empty()) continue;
    Changes changes = std::exchange(unwritten_, {});
    // The disk may be slow or busy, and endBatch() must not wait for it.
    lock.unlock();
    const bool failed = !commit(changes);
    // Warns at the first of a run of failures, not every quarter of a second; a success rearms the
    // warning.
    if (failed && !failing)
      logWarning("cannot save to {}", sqlite3_db_filename(database_.get(), "main"));
    failing = failed;
    lock.lock();
    // merge() moves only keys that are absent: if "gold" = 5 failed to save and 7 has been queued
    // since, 7 stays.
    if (failed) unwritten_.merge(changes);  // newer changes win
  }
}

// Writes all of the changes or none of them. On false the caller still holds them and can try
// again.
bool KeyValueStore::commit(const Changes& changes) {
  sqlite3* database = database_.get();
  const Statement put = prepare(database, "INSERT OR REPLACE INTO entries VALUES(?, ?)");
  const Statement drop = prepare(database, "DELETE FROM entries WHERE key = ?");
  // IMMEDIATE takes the write lock at the start, so waiting for another process happens here and
  // not halfway through the entries.
  bool ok = put && drop && execute(database, "BEGIN IMMEDIATE") == SQLITE_OK;
  for (const auto& [key, entry] : changes) {
    if (!ok) break;
    sqlite3_stmt* statement = entry ? put.get() : drop.get();
    Binder{statement, 1}(key);
    if (entry) std::visit(Binder{statement, 2}, *entry);
    ok = sqlite3_step(statement) == SQLITE_DONE;
    // A statement must be reset before it can be bound again for the next entry.
    sqlite3_reset(statement);
  }
  if (ok && execute(database, "COMMIT") == SQLITE_OK) return true;
  // Also reached if no transaction was begun; SQLite then merely returns an error, which is
  // ignored.
  execute(database, "ROLLBACK");
  return false;
}

}  // namespace skyrend
