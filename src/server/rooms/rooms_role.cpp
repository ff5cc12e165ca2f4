#include "server/rooms/rooms_role.h"

#include <stdexcept>

namespace skyrend {

struct RoomsRole::State {};

RoomsRole::RoomsRole(const ServerSettings&, const TicketKey&) : state_(std::make_unique<State>()) {}
RoomsRole::~RoomsRole() = default;

void RoomsRole::start() { throw std::runtime_error("the rooms role is not built yet"); }
void RoomsRole::stop() {}

}  // namespace skyrend
