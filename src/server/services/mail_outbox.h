#pragma once

#include <mutex>
#include <string>

#include "server/services/services_settings.h"
#include "server/storage/database.h"

namespace soci {
class session;
}

namespace skyrend {

/// The services' mail: each message is a row of the outbox table, written in the transaction of
/// the request that made it, and sent through the SMTP relay when the settings name one.
class MailOutbox {
 public:
  MailOutbox(Database& database, const ServicesSettings& settings);

  /// Adds a message to the outbox. Refuses a recipient or a subject with a line break in it.
  void queue(soci::session& sql, const std::string& recipient, const std::string& subject,
             const std::string& body);
  /// Sends what the outbox holds unsent, when a relay is set. A failure leaves it for next time.
  void deliver();

 private:
  bool sendOne(const std::string& recipient, const std::string& subject, const std::string& body);

  Database& database_;
  const ServicesSettings& settings_;
  std::mutex delivering_;
};

}  // namespace skyrend
