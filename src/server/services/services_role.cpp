/*
 * Puts the services together behind one HTTP listener. `start()` builds them in order of need:
 * settings, price list, database, outbox, then the handlers that share them through a
 * ServiceContext, and the listener last. Each request then goes through `State::route`, which
 * picks a handler by path and turns a thrown Refusal into its reply. `stop()` ends the listener
 * only; the handlers and the storage live as long as the role.
 */
#include "server/services/services_role.h"

#include <filesystem>
#include <optional>

#include "server/services/account_service.h"
#include "server/services/backend_api.h"
#include "server/services/chat_service.h"
#include "server/services/http_server.h"
#include "server/services/live_rooms.h"
#include "server/services/mail_outbox.h"
#include "server/services/price_list.h"
#include "server/services/refusal.h"
#include "server/services/web_service.h"
#include "server/storage/database.h"

namespace skyrend {
namespace {

constexpr int kThreads = 16;
constexpr std::string_view kBackend = "/backend/";
constexpr std::string_view kAccounts = "/account/";
constexpr const char* kShippedPrices = "content/shop_prices.json";

/// The price list of the game that the program was built with: in the first folder above the
/// program that holds the game's content.
std::string shippedPriceList() {
  namespace fs = std::filesystem;
  std::error_code failure;
  // With an error code given, a failed read throws nothing and leaves an empty path, so the loop
  // is skipped and the path relative to the working folder is returned.
  fs::path folder = fs::read_symlink("/proc/self/exe", failure);
  // For "/opt/game/bin/server" this tries "/opt/game/bin", "/opt/game", "/opt" and "/", then ends,
  // as the root has no relative part.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    if (fs::exists(folder / kShippedPrices, failure)) return folder / kShippedPrices;
  }
  return kShippedPrices;
}

}  // namespace

struct ServicesRole::State {
  State(const ServerSettings& settings, const TicketKey& tickets)
      : settings(settings), tickets(tickets) {}

  ServerSettings settings;
  // Held by reference, unlike the settings above: the key must outlive the role.
  const TicketKey& tickets;
  ServicesSettings services;
  std::optional<PriceList> prices;
  std::unique_ptr<Database> database;
  std::unique_ptr<MailOutbox> mail;
  std::optional<BackendApi> backend;
  std::optional<WebService> web;
  std::optional<AccountService> accounts;
  std::optional<ChatService> chat;
  std::optional<LiveRooms> liveRooms;
  // Declared after all that its callbacks use, so it is destroyed before them.
  std::unique_ptr<HttpServer> http;
  int port = 0;

  ServerReply route(const ServerRequest& request) {
    try {
      const std::string_view path = request.path;
      if (path.starts_with(kBackend)) {
        return backend->handle(std::string(path.substr(kBackend.size())), request);
      }
      // Compared whole, not as a prefix.
      if (path == LiveRooms::kPath) return liveRooms->handle(request);
      if (path.starts_with(kAccounts)) {
        return accounts->handle(std::string(path.substr(kAccounts.size())), request);
      }
      // Whatever no branch above took goes to the web service, without its leading slash; the path
      // must hold at least one character.
      return web->handle(std::string(path.substr(1)), request);
    } catch (const Refusal& refusal) {
      return refusal.reply();
    }
  }
};

ServicesRole::ServicesRole(const ServerSettings& settings, const TicketKey& tickets)
    : state_(std::make_unique<State>(settings, tickets)) {}

ServicesRole::~ServicesRole() { stop(); }

void ServicesRole::start() {
  State& state = *state_;
  state.services = ServicesSettings::load(state.settings.dataFolder + "/settings.json");
  state.prices = PriceList::load(state.settings.priceList.empty() ? shippedPriceList()
                                                                  : state.settings.priceList);
  state.database = std::make_unique<Database>(state.settings.dataFolder + "/services.db",
                                              state.settings.database, kThreads + 2);
  state.mail = std::make_unique<MailOutbox>(*state.database, state.services);
  // Holds references into State, so the objects they name must stay in place while the handlers
  // live.
  const ServiceContext context{*state.database, state.services, state.tickets, *state.mail,
                               *state.prices};
  state.backend.emplace(context);
  state.web.emplace(context);
  state.accounts.emplace(context);
  state.chat.emplace(context);
  state.liveRooms.emplace(context);
  // The callbacks keep a reference to State, which stays at one address because `state_` owns it
  // on the heap.
  state.http = std::make_unique<HttpServer>(
      [&state](const ServerRequest& request) { return state.route(request); },
      HttpServer::Limits{});
  // Registered before the listener starts, so the chat path is known when the first connection
  // arrives.
  state.http->acceptSockets(
      "/chat", [&state](const ServerRequest& request) { return state.chat->open(request); },
      ChatService::kLargestMessage);
  state.port = state.http->start(state.settings.bindAddress, state.settings.servicesPort, kThreads,
                                 state.services.certificate, state.services.privateKey);
  state.mail->deliver();
}

void ServicesRole::stop() {
  // `http` is null before `start()` and after a first `stop()`, so the destructor may call this
  // again.
  if (state_->http) state_->http->stop();
  state_->http.reset();
}

void ServicesRole::acceptRoomsReport(const std::string& report, const std::string& tag) {
  // Needs `start()` to have run: `liveRooms` is empty until then.
  state_->liveRooms->accept(report, tag);
}

int ServicesRole::port() const { return state_->port; }

const ChatService& ServicesRole::chat() const { return *state_->chat; }

}  // namespace skyrend
