/*
 * Stores outgoing mail as database rows and later hands the unsent ones to an SMTP relay through
 * libcurl. `queue` only inserts a row on the caller's session, so the message shares the fate of
 * that session's transaction. `deliver` reads the rows with no `sent_at`, passes each to
 * `sendOne`, and marks those that the relay took. A row that fails stays unmarked and is picked up
 * by the next call.
 */
#include "server/services/mail_outbox.h"

#include <curl/curl.h>
#include <soci/soci.h>

#include <vector>

#include "engine/base/log.h"
#include "server/services/refusal.h"
#include "server/services/secrets.h"
#include "server/services/service_context.h"

namespace skyrend {
namespace {

// Headers end at a line break, so a value holding one could add headers of its own to the message.
bool oneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

struct Reading {
  std::string message;
  std::size_t sent = 0;
};

// libcurl calls this repeatedly for the next piece of the message. `sent` remembers the position
// between calls, and once everything is copied the length is 0, which tells libcurl that the
// upload is complete.
std::size_t readMessage(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* reading = static_cast<Reading*>(user);
  const std::size_t length = std::min(size * count, reading->message.size() - reading->sent);
  std::copy_n(reading->message.data() + reading->sent, length, buffer);
  reading->sent += length;
  return length;
}

}  // namespace

MailOutbox::MailOutbox(Database& database, const ServicesSettings& settings)
    : database_(database), settings_(settings) {}

void MailOutbox::queue(soci::session& sql, const std::string& recipient, const std::string& subject,
                       const std::string& body) {
  if (!oneLine(recipient) || !oneLine(subject)) throw invalidParams("A mail header is malformed.");
  const std::string id = randomToken();
  const std::int64_t now = unixNow();
  sql << "INSERT INTO mail_outbox (id, recipient, subject, body, created_at) "
         "VALUES (:i, :r, :s, :b, :t)",
      soci::use(id), soci::use(recipient), soci::use(subject), soci::use(body), soci::use(now);
}

void MailOutbox::deliver() {
  // Without a relay the rows simply stay unsent in the table.
  if (settings_.smtpUrl.empty()) return;
  // Held for the whole run, so that two threads sharing this outbox do not read the same unsent
  // rows and mail them twice.
  const std::lock_guard<std::mutex> lock(delivering_);
  soci::session sql(database_.pool());
  soci::rowset<soci::row> unsent =
      (sql.prepare << "SELECT id, recipient, subject, body FROM mail_outbox "
                      "WHERE sent_at IS NULL ORDER BY created_at");
  // The ids are collected first and the rows updated after the loop, so the table is not changed
  // while the query over it is still being read.
  std::vector<std::string> sent;
  for (const soci::row& row : unsent) {
    if (sendOne(row.get<std::string>(1), row.get<std::string>(2), row.get<std::string>(3))) {
      sent.push_back(row.get<std::string>(0));
    }
  }
  const std::int64_t now = unixNow();
  // A mail may carry a temporary password: once the relay has taken it, the server keeps no copy.
  for (const std::string& id : sent) {
    sql << "UPDATE mail_outbox SET sent_at = :t, body = '' WHERE id = :i", soci::use(now),
        soci::use(id);
  }
}

bool MailOutbox::sendOne(const std::string& recipient, const std::string& subject,
                         const std::string& body) {
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  // The blank line (two CRLFs in a row) separates the headers from the body. `reading` must
  // outlive the transfer, which it does because `curl_easy_perform` blocks until the end.
  Reading reading{fmt::format("From: {}\r\nTo: {}\r\nSubject: {}\r\n\r\n{}\r\n", settings_.mailFrom,
                              recipient, subject, body)};
  curl_slist* recipients = curl_slist_append(nullptr, recipient.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, settings_.smtpUrl.c_str());
  if (!settings_.smtpUser.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.smtpUser.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.smtpPassword.c_str());
    // The relay's password goes only over an encrypted connection: a relay that offers none is
    // refused rather than told it in the clear.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, settings_.mailFrom.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
  curl_easy_setopt(curl, CURLOPT_READDATA, &reading);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  const CURLcode result = curl_easy_perform(curl);
  // libcurl does not copy this list, so it may be freed only after the transfer.
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK) logWarning("services: the mail relay refused a message");
  return result == CURLE_OK;
}

}  // namespace skyrend
