#pragma once

// One line in a class's source file, in namespace skyrend, serves content, cloning, messages,
// delayed and remote calls, bindings and the driver:
//
//     COMPONENT(Beacon, FIELDS(lamp, period), MESSAGES(PowerLost, Flash), ORDER(-10));
//
// FIELDS    what content, a builder or the driver sets or reads. Only these reach a clone.
// MESSAGES  methods called by name. Parameters are what a Value converts to (`Ref<T>` for objects
//           and components, `std::optional<T>` for one that may be left out). No overloads.
// UNSENT    the same, for methods that nothing in the game's code or content calls by name: they
//           wait for a peer, the platform, the driver or a panel to come. tools/lint/check_messages
//           holds both lists to what is sent.
// CALLED    the same, for operations that the game's own code calls directly and not by name;
//           registered so that the driver and a panel may reach them. The check holds each to a
//           direct call and to no send by name.
// ORDER     callbacks of a lower order run first; the default is 0.
// BASE      a registered base class whose fields, messages and order are inherited.
//
// Private members may be named, since an explicit instantiation is not checked for access.
//
//     STATICS(Global, playerSide, terrainName);   // lets the driver read and set them

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

#include "engine/base/for_each_macro.h"
#include "engine/content/codec.h"
#include "engine/scene/component.h"

#define COMPONENT(Class, ...)                                                                    \
  namespace Class##Registration {                                                                \
    using Self = Class;                                                                          \
    template <class... Clauses>                                                                  \
    struct Entry {                                                                               \
      static inline const bool kDone = ::skyrend::detail::declareType<Self, Clauses...>(#Class); \
    };                                                                                           \
    template struct Entry<::skyrend::detail::Overrides<                                          \
        decltype(&Self::onStart), decltype(&Self::onFrame), decltype(&Self::onLateFrame),        \
        decltype(&Self::onStep), decltype(&Self::onOverlay), decltype(&Self::onMoved)>           \
                              __VA_OPT__(, ) __VA_ARGS__>;                                       \
  }                                                                                              \
  static_assert(true)

#define FIELDS(...) ::skyrend::detail::Members<void SKYREND_FOR_EACH(SKYREND_FIELD, __VA_ARGS__)>
#define MESSAGES(...) ::skyrend::detail::Members<void SKYREND_FOR_EACH(SKYREND_METHOD, __VA_ARGS__)>
#define UNSENT(...) MESSAGES(__VA_ARGS__)
#define CALLED(...) MESSAGES(__VA_ARGS__)
#define ORDER(order) ::skyrend::detail::Order<(order)>
#define BASE(Class) ::skyrend::detail::Base<Class>

#define STATICS(Class, ...)                       \
  static const bool Class##StaticsDeclared = [] { \
    using Self = Class;                           \
    const std::string prefix = #Class ".";        \
    SKYREND_FOR_EACH(SKYREND_STATIC, __VA_ARGS__) \
    return true;                                  \
  }()

#define SKYREND_FIELD(name) , ::skyrend::detail::FieldMember<#name, &Self::name>
#define SKYREND_METHOD(name) , ::skyrend::detail::MethodMember<#name, &Self::name>
#define SKYREND_STATIC(name)                                                                   \
  ::skyrend::detail::declareStatic(prefix, #name, ::skyrend::kFieldType<decltype(Self::name)>, \
                                   &Self::name);

namespace skyrend::detail {

template <std::size_t N>
struct Literal {
  constexpr Literal(const char (&literal)[N]) { std::copy_n(literal, N, text); }
  char text[N]{};
};

void declareField(ComponentType& type, Name name, const FieldType& fieldType,
                  void* (*address)(Component&));
void declareMethod(ComponentType& type, const Method& method);
void declareStatic(const std::string& prefix, const char* name, const FieldType& type,
                   void* address);

template <class T>
std::optional<T> argument(Arguments args, std::size_t index) {
  if (index < args.size()) return args[index].to<T>();
  if constexpr (kIs<T, std::optional>) return std::optional<T>(std::in_place);
  return std::nullopt;
}

/// Calls by name, compiled once for each signature and not for each method.
template <class Result, class... Parameters>
struct Signature {
  using Pointer = Result (Component::*)(Parameters...);
  using Indices = std::index_sequence_for<Parameters...>;
  static constexpr bool kStartsRoutine = std::is_same_v<Result, Routine>;
  static_assert(!kStartsRoutine || !(std::is_reference_v<Parameters> || ...),
                "a routine outlives its arguments: take them by value");

  template <std::size_t... I>
  static bool accepts([[maybe_unused]] Arguments args, std::index_sequence<I...>) {
    return (argument<std::decay_t<Parameters>>(args, I).has_value() && ...);
  }

  template <std::size_t... I>
  static bool call(const Method& method, Component& component, [[maybe_unused]] Arguments args,
                   std::index_sequence<I...>) {
    return callWith(method, component, argument<std::decay_t<Parameters>>(args, I)...);
  }

  static bool callWith(const Method& method, Component& component,
                       std::optional<std::decay_t<Parameters>>... values) {
    if (!(values.has_value() && ...)) return false;
    const auto pointer = std::bit_cast<Pointer>(method.pointer);
    if constexpr (kStartsRoutine) {
      component.start((component.*pointer)(std::move(*values)...), method.name);
    } else {
      (component.*pointer)(std::move(*values)...);
    }
    return true;
  }

  static Method describe(Name name, Pointer pointer) {
    return {name, [](Arguments args) { return accepts(args, Indices()); },
            [](const Method& method, Component& component, Arguments args) {
              return call(method, component, args, Indices());
            },
            std::bit_cast<decltype(Method::pointer)>(pointer), sizeof...(Parameters)};
  }
};

template <class Class, class Result, class... Parameters>
Method describeMethod(Name name, Result (Class::*pointer)(Parameters...)) {
  using Call = Signature<Result, Parameters...>;
  return Call::describe(name, static_cast<typename Call::Pointer>(pointer));
}

template <class Class, class Result, class... Parameters>
Method describeMethod(Name name, Result (Class::*pointer)(Parameters...) const) {
  return describeMethod(name, std::bit_cast<Result (Class::*)(Parameters...)>(pointer));
}

template <Literal kName, auto kPointer>
struct FieldMember {
  template <class Class>
  static void addTo(ComponentType& type) {
    using Type = std::remove_reference_t<decltype(std::declval<Class&>().*kPointer)>;
    declareField(type, kName.text, kFieldType<Type>, [](Component& component) -> void* {
      return &(static_cast<Class&>(component).*kPointer);
    });
  }
};

template <Literal kName, auto kPointer>
struct MethodMember {
  template <class Class>
  static void addTo(ComponentType& type) {
    declareMethod(type, describeMethod(kName.text, kPointer));
  }
};

template <class Unused, class... Each>
struct Members {
  template <class Class>
  static void addTo(ComponentType& type) {
    (Each::template addTo<Class>(type), ...);
  }
};

template <int kOrder>
struct Order {
  template <class Class>
  static void addTo(ComponentType& type) {
    type.order = kOrder;
  }
};

template <class BaseClass>
struct Base {
  template <class Class>
  static void addTo(ComponentType& type) {
    static_assert(std::is_base_of_v<BaseClass, Class>);
    type.base = &registeredType<BaseClass>;
  }
};

/// A callback that no class overrides is still a member of Component. Listed in Callback's order.
template <class... Pointers>
struct Overrides {
  template <class... Parameters>
  static constexpr bool inherited(void (Component::*)(Parameters...)) {
    return true;
  }
  static constexpr bool inherited(...) { return false; }

  template <class Class>
  static void addTo(ComponentType& type) {
    unsigned bit = 1;
    for (const bool kept : {inherited(Pointers())...}) {
      if (!kept) type.callbacks |= bit;
      bit <<= 1;
    }
  }
};

template <class Class, class... Clauses>
bool declareType(Name name) {
  ComponentType& type = ComponentType::declare(name);
  registeredType<Class> = &type;
  static_assert(alignof(Class) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                "the pool of components aligns no further");
  if constexpr (std::is_default_constructible_v<Class>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); };
  }
  (Clauses::template addTo<Class>(type), ...);
  return true;
}

}  // namespace skyrend::detail
