/*
 * Keeps an object's pose as local values and works out the world pose only when it is asked for. A
 * write marks the transform and its descendants stale, and the next world read rebuilds the cached
 * matrix and rotation, ancestors first. World setters convert into the parent's space and end in
 * the local setters, which note the move for step interpolation before changing the value.
 * Re-parenting moves the object between child lists, or to and from the scene's roots.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

Transform::Transform(GameObject& owner) : owner_(&owner), motion_(&owner.scene().engine().stepInterpolation()) {
    // Made during a physics step: drawn where it is until the next step.
    motionStep_ = motion_->recording() ? motion_->stepNumber() : 0;
}

Transform::~Transform() {
    if (motion_) motion_->forget(*this);
}

GameObject* Transform::parentObject() const { return parent_ ? &parent_->gameObject() : nullptr; }

void Transform::refreshWorld() const {
    if (!worldStale_) return;
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    if (parent_) {
        // This call refreshes the parent first, so the next line can read its worldRotation_
        // directly; swapped, that line could use a stale rotation.
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    worldStale_ = false;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    refreshWorld();
    return Vec3(world_[3]);
}

void Transform::setPosition(const Vec3& p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    refreshWorld();
    return worldRotation_;
}

void Transform::setRotation(const Quat& q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

const Mat4& Transform::localToWorldMatrix() const {
    refreshWorld();
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::transformPoint(const Vec3& p) const {
    Vec3 local = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->transformPoint(local) : local;
}

// Undoes the ancestors from the root down, then this transform's translation, rotation and scale.
// With position x 10, scale 2 and no rotation or parent, world 14 gives (14 - 10) / 2 = 2; an axis
// scaled to about zero gives 0 instead of dividing.
Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
    Vec3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float s) { return std::fabs(s) > 1e-12f ? a / s : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    Vec3 d = target - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (glm::dot(d, d) > 1e-12f) setRotation(math::lookRotation(d, up));
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::detachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        markMoved();
    } else {
        owner_->scene().removeRoot(*owner_);
    }
}

bool Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return true;
    // isChildOf counts a transform as its own child, so this also refuses parenting to itself;
    // either case would close a loop that walks up parent_ never leave.
    if (newParent && newParent->isChildOf(*this)) return false;
    if (newParent && &newParent->gameObject().scene() != &owner_->scene()) return false;
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    // Noted before the parent changes, so the step knows where the object started.
    noteMove();
    detachFromParent();
    parent_ = newParent;
    // Needed for a former root, which detachFromParent does not mark; after leaving a parent it is
    // already stale and this returns at once.
    markMoved();
    owner_->scene().touchStructure();
    if (newParent) {
        newParent->children_.push_back(this);
    } else {
        owner_->scene().addRoot(*owner_);
    }
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        // World scale 2 under a parent scaled 4 gives local 0.5; under a parent scaled 0 the 2 is
        // kept as the local value.
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1);
        auto safeDiv = [](float a, float s) { return std::fabs(s) > 1e-12f ? a / s : a; };
        setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    owner_->refreshActivation();
    return true;
}

size_t Transform::siblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        return static_cast<size_t>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const auto& roots = owner_->scene().roots();
    return static_cast<size_t>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
}

void Transform::setSiblingIndex(size_t index) {
    owner_->scene().touchStructure();
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        // The index counts the list without this entry: moving A to 5 in A, B, C clamps to 2 and
        // gives B, C, A.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), this);
    } else {
        owner_->scene().removeRoot(*owner_);
        owner_->scene().addRoot(*owner_, index);
    }
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is taken; later namesakes are not tried if the rest of the
        // path fails.
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}
