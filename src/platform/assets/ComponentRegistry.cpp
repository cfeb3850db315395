/*
 * Looks up component types by name or by C++ type, and creates components and calls their
 * operations through the descriptions found.
 */
#include "platform/assets/ComponentRegistry.h"

#include "platform/core/Engine.h"

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

// The name map owns the description and the type map only points at it. Moving the unique_ptr
// leaves the object where it is, so the returned reference stays valid.
TypeInfo& ComponentRegistry::store(std::unique_ptr<TypeInfo> info) {
    TypeInfo& ref = *info;
    byType_[ref.type] = &ref;
    byName_[ref.name] = std::move(info);
    return ref;
}

const TypeInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The list is sorted by name, since it follows the order of the map.
std::vector<const TypeInfo*> ComponentRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

// Also null for a known type that is abstract or has no default constructor, because add() gives
// it no factory.
std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const TypeInfo* info = find(name);
    if (!info || !info->create) return nullptr;
    return info->create();
}

// Goes by the object's dynamic type, so a reference to the base class is enough.
bool ComponentRegistry::invoke(Component& c, std::string_view operation, const Argument& arg) const {
    const TypeInfo* info = typeOf(c);
    const OperationInfo* op = info ? info->operation(operation) : nullptr;
    if (!op) return false;
    op->invoke(c, arg);
    return true;
}

ComponentRegistry& ComponentRegistry::current() { return Engine::current().services().get<ComponentRegistry>(); }
