#pragma once

#include <cstdint>

#include "server/services/services_settings.h"
#include "server/storage/database.h"
#include "server/tickets/ticket.h"

namespace skyrend {

class MailOutbox;
class PriceList;

/// What every handler of the services reaches: the storage, the settings, the ticket key, the
/// outbox and the price list. Handlers keep no state of their own, so several processes may
/// serve one database.
struct ServiceContext {
  Database& database;
  const ServicesSettings& settings;
  const TicketKey& tickets;
  MailOutbox& mail;
  const PriceList& prices;  ///< what the hangar sells, by which purchases are charged
};

/// Unix seconds.
std::int64_t unixNow();

}  // namespace skyrend
