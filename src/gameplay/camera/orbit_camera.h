#pragma once

#include "framework/prelude.h"
#include "gameplay/camera/camera_view_trigger.h"

namespace engine {
class Camera;
}

namespace gameplay {

// The camera that follows the ball: behind its heading, pitched with the slope, and further back at speed.
class OrbitCamera : public Component {
public:
    // Makes the next frame skip its easing.
    static inline bool instantToTarget = false;

    static void Describe(Fields<OrbitCamera>& fields);
    static Ref<OrbitCamera> GetInstance();

    // On an object below this one, which is the part that shakes.
    Ref<Camera> camera;
    // Keeps the pitch from following the slope.
    bool lockVertical = false;

    // Where the camera is now: yaw and pitch in degrees, the distance behind the ball and the height added.
    float currentAngleHorizontal = 0;
    float currentAngleVertical = 25;
    float currentDistance = 50;
    float currentHeight = 1;

    void Enable(bool enabled);
    // Does nothing while another shake runs.
    void Shake(float duration, float magnitude);
    // Cuts to the spawn point, and stays there until CustomBehaviourEndAll.
    void CustomBehaviourWatchSpawnPoint();
    void CustomBehaviourEndAll(float useAcceleration);

private:
    void Start() override;
    void LateUpdate() override;

    void OnBallLiftOff();
    void OnBallLanded();
    void OnViewTriggerEnter(CameraHorizontalFollowMode type, Ref<Object> trigger);

    void Aim();
    void AimInAir(Vec3 velocity, float slope);
    void Ease();
    void EaseYaw();
    void JumpToTargets();
    void Place();
    Routine ShakeRoutine(float duration, float magnitude);

    static inline Ref<OrbitCamera> instance;

    // Turned with the camera's yaw.
    Ref<Object> light;
    Ref<Object> target;
    // Shown in the seasonal mode.
    Ref<Object> snow;
    float maxDistance = 12;
    bool lerpUpdate = true;

    // Where the camera is heading. The point that it orbits is followed without lag.
    Vec3 targetPosition;
    Vec3 targetDirection = kForward;
    float angleHorizontal = 0;
    float angleVertical = 25;
    float distance = 50;
    float height = 1;

    // The share of the way that is closed in a second. `acceleration` scales them all, and recovers to 1.
    float lerpFactorAngleHorizontal = 6;
    float lerpFactorAngleVertical = 6;
    float lerpFactorDistance = 6;
    float lerpFactorHeight = 1;
    float acceleration = 1;

    CameraHorizontalFollowMode horizontalFollow = CameraHorizontalFollowMode::normal;
    Vec3 customTargetDirection = kForward;  // of the fixed mode
    bool inAirView = false;
    bool inAirViewAscending = true;
    bool freezed = false;
    bool shaking = false;
    // While there is one, the camera watches `customTarget` in place of the ball.
    std::string customBehaviour;
    Ref<Object> customTarget;
};

}  // namespace gameplay
