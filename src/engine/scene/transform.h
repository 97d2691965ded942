#pragma once

#include "engine/core/math.h"

namespace engine {

// A position, rotation and scale relative to a parent. What is not called local is in world space.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation, localScale); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition, localRotation, scale); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // Exact unless a rotation under an unevenly scaled parent shears the object.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);
    void SetWorldScale(Vec3 scale);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
    // Along and about the transform's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4{local, 1}; }
    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

protected:
    ~Transform() = default;

    // Drops the cached world pose.
    void InvalidatePose();

private:
    virtual const Transform* ParentTransform() const = 0;
    virtual void OnPoseInvalidated() = 0;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable bool isStale = true;  // then so are all descendants
};

}  // namespace engine
