#include "server/support/test_database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <cstdlib>
#include <random>

namespace skyrend {
namespace {

std::string postgresServer() {
  const char* server = std::getenv("SKYREND_TEST_POSTGRES");
  return server ? server : "";
}

}  // namespace

bool TestDatabase::available(Kind kind) {
  return kind == Kind::SQLite || !postgresServer().empty();
}

TestDatabase::TestDatabase(Kind kind) {
  if (kind == Kind::SQLite) return;
  base_ = postgresServer();
  std::random_device random;
  name_ = "skyrend_test_" + std::to_string(random()) + std::to_string(random());
  soci::session sql(*soci::factory_postgresql(), base_);
  sql << "CREATE DATABASE " + name_;
  // A later keyword of a connection string overrides an earlier one.
  connection_ = base_ + " dbname=" + name_;
}

TestDatabase::~TestDatabase() {
  if (name_.empty()) return;
  try {
    soci::session sql(*soci::factory_postgresql(), base_);
    sql << "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)";
  } catch (const std::exception&) {
    // A database left behind costs a little room, nothing else.
  }
}

}  // namespace skyrend
