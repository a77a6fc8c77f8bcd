// Where game code finds the outside services, by interface.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/engine/run_state.h"

namespace bingo::inline platform {

template <class Interface>
inline RunLocal<std::shared_ptr<Interface>> providedService;

// The application provides each service once; it lasts until the run ends.
template <class Interface>
void Provide(std::shared_ptr<std::type_identity_t<Interface>> service) {
  providedService<Interface> = std::move(service);
}

template <class Interface>
Interface* TryService() {
  return providedService<Interface>.get().get();
}

template <class Interface>
Interface& Service() {
  if (auto* service = TryService<Interface>()) return *service;
  throw std::logic_error(std::string("no service provides ") + typeid(Interface).name());
}

}  // namespace bingo::inline platform
