/*
 * Sends room reports to the services over HTTP. postReportsTo() prepares the library and the
 * address once and returns a function that makes one blocking POST for each report. Whatever goes
 * wrong, from the connection to a status outside 200 to 299, reaches the caller as an exception.
 */
#include "server/rooms/report_poster.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "server/services/live_rooms.h"

namespace skyrend {
namespace {

constexpr long kTimeoutMs = 2000;  // a report later than this is overtaken by the next

// Claims the whole body as handled. A smaller number would make curl fail the transfer, and
// without a callback curl would print the body.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

RoomsRole::DeliverReport postReportsTo(std::string servicesUrl) {
  // A static's initialiser runs once, even with several threads, so later calls reuse the first
  // result.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) throw std::runtime_error("the HTTP library cannot start");
  while (servicesUrl.ends_with('/')) servicesUrl.pop_back();
  const std::string url = servicesUrl + LiveRooms::kPath;
  return [url](const std::string& report, const std::string& tag) {
    const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) throw std::runtime_error("no HTTP handle");
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, ("Authorization: Report " + tag).c_str());
    // The request uses the list without copying it, so it has to live until the transfer is over.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> owned(headers, curl_slist_free_all);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer and does not copy; the report outlives the call below. The size is
    // given because the text is not measured otherwise than by its terminating zero.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, report.data());
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(report.size()));
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, kTimeoutMs);
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, discard);
    const CURLcode result = curl_easy_perform(easy.get());
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) {
      throw std::runtime_error(fmt::format("the services answered {}", status));
    }
  };
}

}  // namespace skyrend
