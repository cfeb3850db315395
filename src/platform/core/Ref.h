// Handles to scene objects and components that read as empty once the target is
// destroyed, so nothing the game holds can dangle.
#pragma once

#include <memory>
#include <type_traits>

// Shared between an object and every handle to it; the object clears it when it dies.
struct LifeToken {
    void* target = nullptr;
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->target = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    // True once destruction has been requested (the object may live until the frame ends).
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class Scene;
    friend class Engine;
    bool destroyRequested_ = false;

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        reset(other.get());
    }

    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            token_ = static_cast<const Object*>(p)->lifeToken();
        } else {
            token_.reset();
        }
    }
    // The target, or nullptr once it is destroyed.
    T* get() const {
        if (!ptr_) return nullptr;
        auto t = token_.lock();
        return (t && t->target) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // Was something assigned at all (even if it has died since)?
    bool assigned() const { return ptr_ != nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};
