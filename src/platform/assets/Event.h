// A listener list: entries set in the scene (target object, operation, optional
// argument) and listeners added by code, all run by Invoke() in that order.
#pragma once

#include "platform/assets/Argument.h"
#include "platform/assets/FieldCodec.h"

#include <functional>
#include <string>
#include <vector>

struct EventEntry {
    Ref<GameObject> target;
    // Component type on the target; empty: the first component with the operation.
    // "GameObject" names the object itself (operation SetActive with a bool).
    std::string component;
    std::string operation;
    Argument argument;
};

class Event {
public:
    std::vector<EventEntry> entries;

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Runs the scene's entries, then the code's listeners. A missing target or
    // operation is an error log; the other entries still run.
    void Invoke() const;

private:
    std::vector<std::function<void()>> listeners_;
};

template <>
struct FieldCodec<Event> {
    static const char* label() { return "listener list"; }
    static void read(Event& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const Event& v, SaveContext& ctx);
};
