#include "engine/content/registration.h"

namespace skyrend::detail {

void declareField(ComponentType& type, Name name, const FieldType& fieldType,
                  void* (*address)(Component&)) {
  // A private member is known to content without its trailing underscore.
  if (name.view().ends_with('_')) name = name.view().substr(0, name.view().size() - 1);
  type.fields.push_back({name, &fieldType, address});
}

void declareMethod(ComponentType& type, const Method& method) { type.methods.push_back(method); }

void declareStatic(const std::string& prefix, const char* name, const FieldType& type,
                   void* address) {
  staticFields()[prefix + name] = {&type, address};
}

}  // namespace skyrend::detail
