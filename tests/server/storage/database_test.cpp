/*
 * Opens the database on temporary storage and checks that its schema and rows survive a reopen,
 * and that a write transaction keeps its rows only when committed. Each test opens a Database,
 * then takes a soci session from its pool.
 */
#include "server/storage/database.h"

#include <soci/soci.h>

#include "server/support/on_each_database.h"
#include "support/temp_folder.h"

namespace skyrend {
namespace {

class Storage : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    if (IsSkipped()) return;
    database_ = std::make_unique<TestDatabase>(GetParam());
  }
  std::unique_ptr<Database> open() {
    // The path and connection are the same on each call, so a second open finds what the first
    // wrote.
    return std::make_unique<Database>(folder_.path() + "/services.db", database_->connection(), 2);
  }

  TempFolder folder_;
  std::unique_ptr<TestDatabase> database_;
};

TEST_P(Storage, MigrationsRunOnceAndKeepWhatWasWritten) {
  int version = 0;
  {
    // The block ends the session and then the database, so the reopening below starts from stored
    // data alone.
    auto database = open();
    version = database->schemaVersion();
    EXPECT_GT(version, 0);
    soci::session sql(database->pool());
    sql << "INSERT INTO players (id, display_name, created_at) VALUES ('P1', 'Ace', 1)";
  }
  auto reopened = open();
  EXPECT_EQ(reopened->schemaVersion(), version);
  soci::session sql(reopened->pool());
  std::string name;
  sql << "SELECT display_name FROM players WHERE id = 'P1'", soci::into(name);
  EXPECT_EQ(name, "Ace");
  int migrations = 0;
  sql << "SELECT COUNT(*) FROM schema_version", soci::into(migrations);
  // The table holds one row for each migration, so running them again would push the count past
  // the version.
  EXPECT_EQ(migrations, version);
}

TEST_P(Storage, ATransactionLeftWithoutCommitLeavesNothing) {
  auto database = open();
  soci::session sql(database->pool());
  {
    // Leaves scope without a commit, which must undo P1 and leave the session ready for the next
    // transaction.
    WriteTransaction transaction(sql, database->onPostgres());
    sql << "INSERT INTO players (id, display_name, created_at) VALUES ('P1', 'Ace', 1)";
  }
  {
    WriteTransaction transaction(sql, database->onPostgres());
    sql << "INSERT INTO players (id, display_name, created_at) VALUES ('P2', 'Bee', 1)";
    transaction.commit();
  }
  int players = 0;
  sql << "SELECT COUNT(*) FROM players", soci::into(players);
  // Only P2 counts; 2 would mean that P1 had stayed.
  EXPECT_EQ(players, 1);
}

ON_EACH_DATABASE(Storage);

}  // namespace
}  // namespace skyrend
