// Every component type that scene files may name: its factory, fields and operations.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/assets/TypeInfo.h"
#include "platform/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<TypeBuilder<T>&>()))>> : std::true_type {};

class ComponentRegistry {
public:
    // Registers T under `name` (its class name, as scene files write it).
    template <class T>
    TypeInfo& add(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->create = [] { return std::unique_ptr<Component>(new T()); };
        }
        if constexpr (HasDescribe<T>::value) {
            TypeBuilder<T> b(*info);
            T::Describe(b);
        }
        return store(std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* typeOf(const Component& c) const { return find(std::type_index(typeid(c))); }
    std::vector<const TypeInfo*> all() const;

    // Creates a component by type name; null when the name is unknown.
    std::unique_ptr<Component> create(std::string_view name) const;
    // Calls a public operation by name; false when the component has none of that name.
    bool invoke(Component& c, std::string_view operation, const Argument& arg) const;

    // The registry of the current engine.
    static ComponentRegistry& current();

private:
    TypeInfo& store(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};
