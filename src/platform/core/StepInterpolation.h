// Drawing between physics steps. Game logic moves things in fixed steps of 0.02 s while
// the screen draws at its own rate; what a step moved is drawn part of the way between
// its pose before and after that step (the fraction of the next step that game time has
// already covered), so motion looks smooth at any display rate. Motion made outside the
// steps (frame updates, tweens, code that places an object) is drawn as it is, so a
// teleport never smears. Transforms report their first change in each step here.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

class Transform;

class StepInterpolation {
public:
    // A step that moves a transform further than this is a jump (a respawn in a
    // trigger, say), drawn at once instead of in between.
    static constexpr float kJumpDistance = 1.5f;

    // Engine side: a step begins (forgets the previous step's moves), a step ends
    // (takes the poses it left), and where the frame lies between steps (0..1).
    void beginStep();
    void endStep();
    void setFraction(float f) { fraction_ = f < 0 ? 0 : f > 1 ? 1 : f; }
    float fraction() const { return fraction_; }
    bool recording() const { return recording_; }

    // Transform side: called before a transform's local pose changes, and when it goes.
    void noteChange(Transform& t);
    void forget(Transform& t);
    uint64_t stepNumber() const { return step_; }

    // Where a transform is drawn in this frame.
    Vec3 drawnPosition(const Transform& t) const;
    Quat drawnRotation(const Transform& t) const;
    Mat4 drawnMatrix(const Transform& t) const;

    // Transforms the last step moved (for tests and statistics).
    size_t movedCount() const;

private:
    struct Record {
        Transform* transform;
        Vec3 startPos, endPos;
        Quat startRot, endRot;
        bool jump;
    };
    struct Pose {
        Vec3 pos{0};
        Quat rot{1, 0, 0, 0};
        Vec3 scale{1};
    };
    // A transform's world pose as it stood when the step began.
    Pose startPose(const Transform* t) const;
    const Record* recordFor(const Transform& t) const;
    // The rigid move from where the record's transform is to where it is drawn.
    void correction(const Record& r, Vec3& fromPos, Quat& turn, Vec3& toPos) const;

    std::vector<Record> records_;
    uint64_t step_ = 1;
    float fraction_ = 0;
    bool recording_ = false;
};
