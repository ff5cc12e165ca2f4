#pragma once

namespace soci {
class session;
}

namespace skyrend {

/// Brings the schema to its latest version, one migration at a time, each in a transaction of its
/// own. Returns the version reached.
int migrateSchema(soci::session& sql, bool postgres);

}  // namespace skyrend
