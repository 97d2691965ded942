#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

// What tools that import levels go by. None of it acts while the game runs.
namespace gameplay {

// How the pieces of an imported casual level become ours: a key recognises a piece by its name, and a
// template replaces it.
struct LevelConvertData {
    static void Describe(Fields<LevelConvertData>& fields);

    LayerMask layerTerrain;
    std::string keyTerrain;
    LayerMask layerPipe;
    std::string keyPipe;
    std::string keyStart;
    Template start;
    std::string keyFinish;
    Template finish;
    std::string keyCoin;
    Template coin;
    std::string keyOfKey;
    Template collectableKey;
    std::string keyCheckPoint;
    Template checkPoint;
    std::string keySmallPushBox;
    Template smallPushBox;
    std::string keyPushBox;
    LayerMask layerPushBox;
    Template pushBox;
    std::string keyPushBall = "Push Ball";
    Template pushBall;
    std::string keyHammer = "Hammer";
    Template hammer;
    std::string keyHinge = "Hinge Platform";
    Template hinge;
    std::string keyTrampoline = "Trampoline";
    Template trampoline;
    std::string keyMovingPlatform = "Moving Platform";
    LayerMask layerMovingPlatform;
    Template movingPlatform;
    std::string keyBalancePlatform = "Balance Platform";
    LayerMask layerBalancePlatform;
    Template balancePlatform;
    std::string keyObjectSpawner = "Object Spawner";
    Template objectSpawnerView;
    Template spawnedObject;
};

// The same for an imported story level.
struct LevelConvertDataStory {
    static void Describe(Fields<LevelConvertDataStory>& fields);

    std::string keyStart;
    Template start;
    std::string keyFinish;
    Template finish;
    std::string keyCheckPoint;
    std::string keyCheckPointRemove;
    Template checkPoint;
    std::string keyPushBall = "Push Ball";
    Template pushBall;
    std::string keyButtonActiveFinish;
    std::string keyRemoveButtonActiveFinish;
    Template finishButton;
    std::string keyHinge;
    std::string keyHingeRemove = "Hinge";
    Template hinge;
};

// These two mark objects for those tools.
class LevelConvertPellmarch : public Component {};
class LevelConvertSplitter : public Component {};

}  // namespace gameplay
