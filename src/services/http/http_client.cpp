/*
 * Runs HTTP requests through curl's multi interface without blocking. `send` prepares a handle and
 * stores its `Exchange` under it; `poll` advances the transfers and passes the ended ones to
 * `finish`, which builds the reply, frees the handle and calls the handler. `cancelAll` drops them
 * without calling anyone.
 */
#include "services/http/http_client.h"

#include <curl/curl.h>

namespace skyrend {
namespace {

// Called once per piece of the body, so it appends. Returning another count than was given would
// make curl abort the transfer.
size_t keepBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// `curl_easy_setopt` is variadic and converts nothing, so numbers must arrive as `long`: hence the
// `1L` and the casts.
template <class Option, class Value>
void set(CURL* easy, Option option, Value value) {
  curl_easy_setopt(easy, option, value);
}

}  // namespace

// Curl keeps pointers to the body, headers, `received` and `error`, so an exchange stays at one
// address on the heap until its handle is removed.
struct HttpClient::Exchange {
  HttpRequest request;
  Http::OnReply onReply;
  curl_slist* headers = nullptr;
  std::string received;
  char error[CURL_ERROR_SIZE] = {};

  ~Exchange() { curl_slist_free_all(headers); }
};

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  cancelAll();
  curl_multi_cleanup(multi_);
}

void HttpClient::send(HttpRequest request, Http::OnReply onReply) {
  CURL* easy = curl_easy_init();
  auto exchange = std::make_unique<Exchange>();
  exchange->request = std::move(request);
  exchange->onReply = std::move(onReply);
  // Refers to the stored request, not the parameter, which has been moved from; curl does not copy
  // the POST body.
  const HttpRequest& sent = exchange->request;

  set(easy, CURLOPT_URL, sent.url.c_str());
  set(easy, CURLOPT_NOSIGNAL, 1L);
  set(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeout * 1000));
  set(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(sent.timeout, 10.0) * 1000));
  set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_WRITEFUNCTION, keepBody);
  set(easy, CURLOPT_WRITEDATA, &exchange->received);
  set(easy, CURLOPT_ERRORBUFFER, exchange->error);
  if (!settings.caFile.empty()) set(easy, CURLOPT_CAINFO, settings.caFile.c_str());
  if (sent.method == "POST") {
    set(easy, CURLOPT_POST, 1L);
    set(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
    set(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(sent.body.size()));
    exchange->headers =
        curl_slist_append(exchange->headers, ("Content-Type: " + sent.contentType).c_str());
  }
  // Without this, curl waits a second for a "100 Continue" before a larger body.
  exchange->headers = curl_slist_append(exchange->headers, "Expect:");
  // Read now, so a later change of the token does not touch requests already sent.
  if (!sessionToken.empty()) {
    exchange->headers =
        curl_slist_append(exchange->headers, ("Authorization: Bearer " + sessionToken).c_str());
  }
  set(easy, CURLOPT_HTTPHEADER, exchange->headers);

  curl_multi_add_handle(multi_, easy);
  exchanges_[easy] = std::move(exchange);
}

void HttpClient::poll() {
  if (exchanges_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  // Copied out because a message from curl does not survive the removal of its handle, which
  // `finish` performs.
  std::vector<std::pair<CURL*, CURLcode>> ended;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg == CURLMSG_DONE)
      ended.emplace_back(message->easy_handle, message->data.result);
  }
  // A handler may send or cancel requests, so none runs while the list above is read.
  for (const auto& [easy, result] : ended) finish(easy, result);
}

void HttpClient::finish(void* easy, int result) {
  const auto found = exchanges_.find(easy);
  // An earlier handler of the same batch may have cancelled this request.
  if (found == exchanges_.end()) return;
  std::unique_ptr<Exchange> exchange = std::move(found->second);
  // Taken out before the handler runs, so the handler may send or cancel freely.
  exchanges_.erase(found);

  HttpReply reply;
  // Means that a reply came, whatever its status: a 404 lands here too. Otherwise `status` stays
  // 0.
  if (result == CURLE_OK) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(exchange->received);
  } else {
    // Curl's detailed text where it left one, else the general one for the code.
    reply.error =
        exchange->error[0] ? exchange->error : curl_easy_strerror(static_cast<CURLcode>(result));
    logWarning("{} {} failed: {}", exchange->request.method,
               Http::withoutQuery(exchange->request.url), reply.error);
  }
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  if (exchange->onReply) exchange->onReply(reply);
}

void HttpClient::cancelAll() {
  // Handles go first, while the exchanges they point into still exist.
  for (const auto& [easy, exchange] : exchanges_) {
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
  }
  exchanges_.clear();
}

}  // namespace skyrend
