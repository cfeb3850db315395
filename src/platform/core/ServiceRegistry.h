// The engine's service locator: one instance per service type (physics, rendering,
// audio, preferences...). Modules register theirs; a missing one is a clear error.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Holds services of unrelated types in one map, as untyped pointers keyed by type, each with a
// deleter that remembers the real type. A separate list records the order of registration, so that
// clear() can free in reverse and a service may still use earlier ones in its destructor.
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ~ServiceRegistry() { clear(); }

    // Takes ownership; the service must not be null. The key is the static type T, so something
    // added as a derived type is not found under its base.
    template <class T>
    T& add(std::unique_ptr<T> service) {
        T& ref = *service;
        auto key = std::type_index(typeid(T));
        // Frees any previous instance and drops its place in the order, so a replacement counts as
        // registered last.
        remove<T>();
        order_.push_back(key);
        services_[key] = Holder{service.release(), [](void* p) { delete static_cast<T*>(p); }};
        return ref;
    }
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.ptr);
    }
    template <class T>
    T& get() const {
        if (T* t = find<T>()) return *t;
        throw std::runtime_error(std::string("engine service not available: ") + typeid(T).name());
    }
    template <class T>
    void remove() {
        auto key = std::type_index(typeid(T));
        auto it = services_.find(key);
        if (it == services_.end()) return;
        it->second.deleter(it->second.ptr);
        services_.erase(it);
        std::erase(order_, key);
    }
    // Services go in the reverse order of their registration.
    void clear() {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            auto s = services_.find(*it);
            if (s != services_.end()) s->second.deleter(s->second.ptr);
        }
        services_.clear();
        order_.clear();
    }

private:
    struct Holder {
        void* ptr;
        void (*deleter)(void*);
    };
    std::unordered_map<std::type_index, Holder> services_;
    std::vector<std::type_index> order_;
};
