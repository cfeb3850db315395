/*
 * Runs listener lists and converts their scene entries from and to JSON. Reading fills an entry
 * first and checks it against its target only when that target is resolved, because the check
 * needs the target's components. Invoke does its own lookup by name on every call, so a target or
 * component that has gone since loading costs a log line and the remaining entries still run.
 */
#include "platform/assets/Event.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

void Event::Invoke() const {
    for (const EventEntry& e : entries) {
        GameObject* target = e.target.get();
        if (!target) {
            logError(fmt::format("Listener {} has no target object", e.operation));
            continue;
        }
        // "GameObject" stands for the object itself, which is not in its component list, so it is
        // handled before the search; SetActive is the one operation it offers.
        if (e.component == "GameObject") {
            if (e.operation == "SetActive" && std::holds_alternative<bool>(e.argument)) {
                target->setActive(std::get<bool>(e.argument));
            } else {
                logError(fmt::format("Listener GameObject.{} is not an operation of an object", e.operation));
            }
            continue;
        }
        auto& registry = target->scene().engine().services().get<ComponentRegistry>();
        Component* receiver = nullptr;
        for (auto& c : target->components()) {
            // A component already asked to be destroyed gets no more calls; the search goes on to
            // the next one that matches.
            if (c->destroyRequested()) continue;
            if (!e.component.empty() && c->typeName() != e.component) continue;
            const TypeInfo* info = registry.typeOf(*c);
            // The type must also offer the operation, so with an empty component name the first
            // component that has it wins, in the object's component order.
            if (info && info->operation(e.operation)) {
                receiver = c.get();
                break;
            }
        }
        if (!receiver) {
            logError(fmt::format("Listener {}.{} not found on '{}'", e.component.empty() ? "?" : e.component, e.operation, target->path()));
            continue;
        }
        // The call goes through the engine's invokeHook, with the receiver and operation name
        // passed along, instead of straight to the registry.
        target->scene().engine().invokeHook(*receiver, e.operation.c_str(), [&] { registry.invoke(*receiver, e.operation, e.argument); });
    }
    // A copy: a listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

namespace {
// The operation an entry names on its target, or null.
const OperationInfo* operationOf(GameObject& target, const EventEntry& e, Engine& engine) {
    auto& registry = engine.services().get<ComponentRegistry>();
    for (auto& c : target.components()) {
        if (!e.component.empty() && c->typeName() != e.component) continue;
        const TypeInfo* info = registry.typeOf(*c);
        if (const OperationInfo* op = info ? info->operation(e.operation) : nullptr) return op;
    }
    return nullptr;
}

// The numbers follow the order of the alternatives in Argument, so a change to that variant must
// be repeated here. For example, 3 is float and 5, the last, falls to the default.
const char* argumentKind(const Argument& a) {
    switch (a.index()) {
        case 0: return "none";
        case 1: return "a bool";
        case 2: return "an int";
        case 3: return "a float";
        case 4: return "a string";
        default: return "an object";
    }
}

// Does the entry's argument fit what the operation takes? An int fits a float operation.
bool argumentFits(const std::string& label, const Argument& a) {
    if (label == "bool") return std::holds_alternative<bool>(a);
    if (label == "int") return std::holds_alternative<int>(a);
    if (label == "float") return std::holds_alternative<float>(a) || std::holds_alternative<int>(a);
    if (label == "string") return std::holds_alternative<std::string>(a);
    // No argument also fits an object operation, since a null or omitted "argument" leaves
    // monostate in the entry.
    if (label == "object") return std::holds_alternative<Ref<GameObject>>(a) || std::holds_alternative<std::monostate>(a);
    // A label not listed above accepts whatever it is given.
    return true;
}

// A fault text when the entry cannot be called on its target; empty when it can.
std::string entryFault(GameObject& target, const EventEntry& e, Engine& engine) {
    // The name as fault texts show it: "Door" and "Open" give "Door.Open", and an empty component
    // gives just "Open".
    std::string name = (e.component.empty() ? "" : e.component + ".") + e.operation;
    if (e.component == "GameObject") {
        if (e.operation != "SetActive") return "'" + target.path() + "' has no operation " + name;
        if (!std::holds_alternative<bool>(e.argument)) return "GameObject.SetActive takes a bool argument";
        return {};
    }
    const OperationInfo* op = operationOf(target, e, engine);
    if (!op) return "'" + target.path() + "' has no operation " + name;
    // Operations without an argument ignore one given (kept for scenes that pass one anyway).
    if (op->argumentLabel.empty() || argumentFits(op->argumentLabel, e.argument)) return {};
    return fmt::format("{} on '{}' takes {} {} argument, found {}", name, target.path(), op->argumentLabel == "int" ? "an" : "a",
                       op->argumentLabel, argumentKind(e.argument));
}
}  // namespace

void FieldCodec<Event>::read(Event& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (!v.is_array()) {
        ctx.fault(path, "expected a list of listeners, found " + codec_detail::kindOf(v));
        return;
    }
    out.entries.clear();
    // Sized once, before references to elements are taken: the callbacks below keep the address of
    // their entry, and growing the vector later would move the entries away from under them.
    out.entries.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Json& e = v[i];
        std::string p = jsonPathJoin(path, i);
        if (!e.is_object()) {
            ctx.fault(p, "expected a listener {\"target\", \"operation\", \"argument\"}");
            continue;
        }
        EventEntry& entry = out.entries[i];
        for (auto& [key, value] : e.items()) {
            std::string kp = jsonPathJoin(p, key);
            if (key == "target") {
                // Once the target exists, the operation must exist on it and take the argument given.
                ctx.resolveLater(value, kp, [&entry, &ctx, p](GameObject* g) {
                    // This runs after the keys have been read, so the check sees the operation and
                    // component wherever they stand in the JSON. A null object leaves the target
                    // empty and skips the check.
                    entry.target.reset(g);
                    if (!g) return;
                    std::string fault = entryFault(*g, entry, ctx.engine());
                    if (fault.empty()) return;
                    // The fault's JSON path is chosen from its wording: "takes a bool argument"
                    // points at "argument", "has no operation" at "operation". Rewording
                    // entryFault can therefore change where a fault is reported.
                    bool aboutArgument = fault.find("argument") != std::string::npos;
                    ctx.fault(jsonPathJoin(p, aboutArgument ? "argument" : "operation"), fault);
                });
            } else if (key == "component") {
                FieldCodec<std::string>::read(entry.component, value, ctx, kp);
            } else if (key == "operation") {
                FieldCodec<std::string>::read(entry.operation, value, ctx, kp);
            } else if (key == "argument") {
                // Order matters: integers also count as numbers, so they are tested first. 3 is
                // stored as an int and 3.5 as a float, and a string starting with '#' is taken as
                // an object reference before plain strings are considered.
                if (value.is_boolean()) entry.argument = value.get<bool>();
                else if (value.is_number_integer()) entry.argument = value.get<int>();
                else if (value.is_number()) entry.argument = value.get<float>();
                else if (value.is_string() && !value.get<std::string>().empty() && value.get<std::string>()[0] == '#') {
                    // Only the entry's address is captured, which stays valid because the vector
                    // has its final size.
                    EventEntry* slot = &entry;
                    ctx.resolveLater(value, kp, [slot](GameObject* g) { slot->argument = Ref<GameObject>(g); });
                } else if (value.is_string()) entry.argument = value.get<std::string>();
                else if (!value.is_null()) ctx.fault(kp, "expected a bool, number, string or \"#id\" argument");
            } else {
                ctx.fault(kp, "unknown key '" + key + "' of a listener (target, component, operation, argument)");
            }
        }
        // A missing key and an empty string are both caught here, as either leaves the operation
        // empty.
        if (entry.operation.empty()) ctx.fault(p, "a listener needs an \"operation\"");
    }
}

Json FieldCodec<Event>::write(const Event& v, SaveContext& ctx) {
    // Starts as an array, not null, so a list without entries is written as [] and read accepts it
    // again.
    Json a = Json::array();
    for (auto& e : v.entries) {
        Json j;
        j["target"] = ctx.reference(e.target.get());
        // Left out when empty, which keeps the meaning "first component with the operation" on
        // reading back.
        if (!e.component.empty()) j["component"] = e.component;
        j["operation"] = e.operation;
        // Object arguments are written as references and the other values as they are; monostate
        // writes no "argument" key at all.
        std::visit(
            [&](auto&& arg) {
                using A = std::decay_t<decltype(arg)>;
                if constexpr (std::is_same_v<A, Ref<GameObject>>) j["argument"] = ctx.reference(arg.get());
                else if constexpr (!std::is_same_v<A, std::monostate>) j["argument"] = arg;
            },
            e.argument);
        a.push_back(std::move(j));
    }
    return a;
}
