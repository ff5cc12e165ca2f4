#include "server/services/services_role.h"

#include <stdexcept>

namespace skyrend {

struct ServicesRole::State {};

ServicesRole::ServicesRole(const ServerSettings&, const TicketKey&)
    : state_(std::make_unique<State>()) {}
ServicesRole::~ServicesRole() = default;

void ServicesRole::start() { throw std::runtime_error("the services role is not built yet"); }
void ServicesRole::stop() {}

}  // namespace skyrend
