// What the registry knows of a component type: how to make one, its reflected fields
// and its public operations.
#pragma once

#include "platform/assets/Argument.h"
#include "platform/assets/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class Component;
class LoadContext;
class SaveContext;

struct FieldInfo {
    std::string name;
    std::string typeLabel;
    // Reads the JSON value into the component's field; faults go to the context.
    std::function<void(Component&, const Json&, LoadContext&, const std::string& path)> read;
    std::function<Json(const Component&, SaveContext&)> write;
};

struct OperationInfo {
    std::string name;
    std::string argumentLabel;  // empty: no argument
    std::function<void(Component&, const Argument&)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const TypeInfo* base = nullptr;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};
