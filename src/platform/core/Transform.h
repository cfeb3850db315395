// Position, rotation and scale of a scene object, local to its parent and in the world,
// and the object's place among its parent's ordered children.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/StepInterpolation.h"

#include <cstdint>
#include <string_view>
#include <vector>

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        noteMove();
        localPosition_ = p;
        markMoved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        noteMove();
        localRotation_ = glm::normalize(q);
        markMoved();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        noteMove();
        localScale_ = s;
        markMoved();
    }
    Vec3 localEulerAngles() const { return math::toEuler(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(math::fromEuler(e)); }

    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::toEuler(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(math::fromEuler(e)); }
    // World scale, ignoring shear from rotated non-uniform parents.
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    // Kept from the last call until this transform or one above it changes.
    const Mat4& localToWorldMatrix() const;

    // Where the object is drawn this frame: between the last two physics steps for what
    // those steps moved (see StepInterpolation), else where it is.
    Vec3 drawnPosition() const { return motion_ ? motion_->drawnPosition(*this) : position(); }
    Quat drawnRotation() const { return motion_ ? motion_->drawnRotation(*this) : rotation(); }
    Mat4 drawnMatrix() const { return motion_ ? motion_->drawnMatrix(*this) : localToWorldMatrix(); }
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Rotates by Euler angles about the object's own axes.
    void rotate(const Vec3& eulerDegrees) { setLocalRotation(localRotation_ * math::fromEuler(eulerDegrees)); }
    void rotateWorld(const Vec3& eulerDegrees) { setRotation(math::fromEuler(eulerDegrees) * rotation()); }
    void lookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    GameObject* parentObject() const;
    // Re-parents; keepWorldPose keeps the world position, rotation and (approximate) scale.
    // Null makes the object a root of its scene. A parent inside this subtree is refused.
    bool setParent(Transform* newParent, bool keepWorldPose = true);
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t i) const { return *children_.at(i); }
    const std::vector<Transform*>& children() const { return children_; }
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    // A descendant by name or slash-separated path; inactive objects are found too.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class StepInterpolation;
    void detachFromParent();
    void noteMove() {
        if (motion_ && motion_->recording()) motion_->noteChange(*this);
    }
    // The world pose below here is out of date. Every write of a local value or of the
    // parent comes through here; a transform found stale has stale children already.
    void markMoved() {
        if (worldStale_) return;
        worldStale_ = true;
        for (Transform* c : children_) c->markMoved();
    }
    void refreshWorld() const;

    GameObject* owner_;
    StepInterpolation* motion_ = nullptr;
    uint64_t motionStep_ = 0;
    int motionRecord_ = -1;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool worldStale_ = true;
};
