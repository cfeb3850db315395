/*
 * Remembers where each transform a physics step moves stood when the step began and where it
 * ended, then blends the two for drawing. Between beginStep and endStep, a transform's first
 * change arrives through noteChange and adds a record; endStep fills in the end poses; the drawn*
 * queries then look up a record and apply its correction to the current pose. The link runs both
 * ways: a record points at its transform, and motionRecord_ holds the record's index, or -1 for
 * none.
 */
#include "platform/core/StepInterpolation.h"

#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

void StepInterpolation::beginStep() {
    // The indices must be reset before the records are cleared, or they would point into an
    // emptied vector.
    for (Record& r : records_)
        if (r.transform) r.transform->motionRecord_ = -1;
    records_.clear();
    ++step_;
    recording_ = true;
}

void StepInterpolation::endStep() {
    recording_ = false;
    for (Record& r : records_) {
        // A transform forgotten during the step leaves a null entry.
        if (!r.transform) continue;
        r.endPos = r.transform->position();
        r.endRot = r.transform->rotation();
        r.jump = glm::length(r.endPos - r.startPos) > kJumpDistance;
    }
}

StepInterpolation::Pose StepInterpolation::startPose(const Transform* t) const {
    if (!t) return {};
    if (t->motionRecord_ >= 0) {
        const Record& r = records_[static_cast<size_t>(t->motionRecord_)];
        // Records hold no scale, so the current world scale stands in for the one at the start.
        return {r.startPos, r.startRot, t->lossyScale()};
    }
    // Without a record, the local pose still has its starting value and is composed onto the
    // parent's start pose. The recursion stops at a recorded ancestor or, above a root, at the
    // identity pose.
    Pose p = startPose(t->parent_);
    return {p.pos + p.rot * (p.scale * t->localPosition_), glm::normalize(p.rot * t->localRotation_), p.scale * t->localScale_};
}

void StepInterpolation::noteChange(Transform& t) {
    // Only the first change in a step counts: it knows where the transform started. A
    // transform made during this step carries the step's number and is never noted.
    if (t.motionStep_ == step_) return;
    t.motionStep_ = step_;
    // Runs before the caller writes the new local value, and before motionRecord_ is set, since
    // the record it would index does not exist yet.
    Pose s = startPose(&t);
    t.motionRecord_ = static_cast<int>(records_.size());
    records_.push_back({&t, s.pos, s.pos, s.rot, s.rot, false});
}

void StepInterpolation::forget(Transform& t) {
    // The entry is nulled rather than erased, so the indices held by other transforms stay valid.
    if (t.motionRecord_ >= 0 && static_cast<size_t>(t.motionRecord_) < records_.size())
        records_[static_cast<size_t>(t.motionRecord_)].transform = nullptr;
    t.motionRecord_ = -1;
}

const StepInterpolation::Record* StepInterpolation::recordFor(const Transform& t) const {
    // End poses are filled in only by endStep, so during a step everything is drawn where it is.
    if (recording_) return nullptr;
    // A transform the step did not move itself is carried by the nearest one above it
    // that it did move.
    for (const Transform* p = &t; p; p = p->parent_) {
        if (p->motionRecord_ < 0) continue;
        const Record& r = records_[static_cast<size_t>(p->motionRecord_)];
        return r.jump ? nullptr : &r;
    }
    return nullptr;
}

// With a start at x=0, an end at x=1 and a fraction of 0.25, fromPos is 1 and toPos 0.25. A
// transform since moved to x=1.2 is then drawn at 0.45, so motion made after the step shows in
// full. At fraction 1 the correction changes nothing.
void StepInterpolation::correction(const Record& r, Vec3& fromPos, Quat& turn, Vec3& toPos) const {
    fromPos = r.endPos;
    toPos = glm::mix(r.startPos, r.endPos, fraction_);
    turn = glm::normalize(math::slerp(r.startRot, r.endRot, fraction_) * glm::inverse(r.endRot));
}

Vec3 StepInterpolation::drawnPosition(const Transform& t) const {
    const Record* r = recordFor(t);
    if (!r) return t.position();
    Vec3 from, to;
    Quat turn;
    correction(*r, from, turn, to);
    return to + turn * (t.position() - from);
}

Quat StepInterpolation::drawnRotation(const Transform& t) const {
    const Record* r = recordFor(t);
    if (!r) return t.rotation();
    Vec3 from, to;
    Quat turn;
    correction(*r, from, turn, to);
    return glm::normalize(turn * t.rotation());
}

Mat4 StepInterpolation::drawnMatrix(const Transform& t) const {
    const Record* r = recordFor(t);
    if (!r) return t.localToWorldMatrix();
    Vec3 from, to;
    Quat turn;
    correction(*r, from, turn, to);
    Mat4 c = glm::translate(Mat4(1), to) * glm::mat4_cast(turn) * glm::translate(Mat4(1), -from);
    return c * t.localToWorldMatrix();
}

size_t StepInterpolation::movedCount() const {
    size_t n = 0;
    for (const Record& r : records_) n += r.transform != nullptr;
    return n;
}
