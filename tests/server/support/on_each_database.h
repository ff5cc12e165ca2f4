/*
 * Lets a suite run once per database kind, skipping a kind that is not available. A suite derives
 * from the fixture and then names itself in ON_EACH_DATABASE, without which its TEST_P tests would
 * not run.
 */
#pragma once

#include <gtest/gtest.h>

#include "server/support/test_database.h"

namespace skyrend {

/// A test that runs on SQLite, and again on PostgreSQL where SKYREND_TEST_POSTGRES names one.
class OnEachDatabase : public testing::TestWithParam<TestDatabase::Kind> {
 protected:
  void SetUp() override {
    // Skipping returns from this function only, so an overriding SetUp must check IsSkipped()
    // itself.
    if (!TestDatabase::available(GetParam())) GTEST_SKIP() << "SKYREND_TEST_POSTGRES is not set";
  }
};

inline std::string databaseName(const testing::TestParamInfo<TestDatabase::Kind>& info) {
  return info.param == TestDatabase::Kind::SQLite ? "SQLite" : "PostgreSQL";
}

#define ON_EACH_DATABASE(Suite)                                                             \
  INSTANTIATE_TEST_SUITE_P(                                                                 \
      , Suite, testing::Values(TestDatabase::Kind::SQLite, TestDatabase::Kind::PostgreSQL), \
      databaseName)

}  // namespace skyrend
