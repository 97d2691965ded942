/*
 * Lists the fields of the two conversion tables, casual and story, so that each can be reached by
 * name. No conversion happens here: the code only pairs a name with a member. A member left out of
 * its list is unknown to whatever works through Fields, so a new key, layer or template needs a
 * line here as well as in the struct.
 */
#include "gameplay/progress/level_convert_data.h"

namespace gameplay {

void LevelConvertData::Describe(Fields<LevelConvertData>& fields) {
    using Data = LevelConvertData;
    // Terrain and pipes have a layer and a key but no template, unlike the pieces below, which
    // name what replaces them.
    fields.Add("layerTerrain", &Data::layerTerrain);
    fields.Add("keyTerrain", &Data::keyTerrain);
    fields.Add("layerPipe", &Data::layerPipe);
    fields.Add("keyPipe", &Data::keyPipe);
    fields.Add("keyStart", &Data::keyStart);
    fields.Add("start", &Data::start);
    fields.Add("keyFinish", &Data::keyFinish);
    fields.Add("finish", &Data::finish);
    fields.Add("keyCoin", &Data::keyCoin);
    fields.Add("coin", &Data::coin);
    // Here the key is itself the piece: keyOfKey recognises the collectable key, and
    // collectableKey is its template.
    fields.Add("keyOfKey", &Data::keyOfKey);
    fields.Add("collectableKey", &Data::collectableKey);
    fields.Add("keyCheckPoint", &Data::keyCheckPoint);
    fields.Add("checkPoint", &Data::checkPoint);
    fields.Add("keySmallPushBox", &Data::keySmallPushBox);
    fields.Add("smallPushBox", &Data::smallPushBox);
    fields.Add("keyPushBox", &Data::keyPushBox);
    // Push boxes, moving platforms and balance platforms carry a layer besides their key and
    // template; the small push box has none.
    fields.Add("layerPushBox", &Data::layerPushBox);
    fields.Add("pushBox", &Data::pushBox);
    fields.Add("keyPushBall", &Data::keyPushBall);
    fields.Add("pushBall", &Data::pushBall);
    fields.Add("keyHammer", &Data::keyHammer);
    fields.Add("hammer", &Data::hammer);
    fields.Add("keyHinge", &Data::keyHinge);
    fields.Add("hinge", &Data::hinge);
    fields.Add("keyTrampoline", &Data::keyTrampoline);
    fields.Add("trampoline", &Data::trampoline);
    fields.Add("keyMovingPlatform", &Data::keyMovingPlatform);
    fields.Add("layerMovingPlatform", &Data::layerMovingPlatform);
    fields.Add("movingPlatform", &Data::movingPlatform);
    fields.Add("keyBalancePlatform", &Data::keyBalancePlatform);
    fields.Add("layerBalancePlatform", &Data::layerBalancePlatform);
    fields.Add("balancePlatform", &Data::balancePlatform);
    // One key goes with two templates here, the spawner's view and the object it spawns.
    fields.Add("keyObjectSpawner", &Data::keyObjectSpawner);
    fields.Add("objectSpawnerView", &Data::objectSpawnerView);
    fields.Add("spawnedObject", &Data::spawnedObject);
}

// A separate list, although many names match the casual one: the structs share no base, so a
// change to one does not reach the other.
void LevelConvertDataStory::Describe(Fields<LevelConvertDataStory>& fields) {
    using Data = LevelConvertDataStory;
    fields.Add("keyStart", &Data::keyStart);
    fields.Add("start", &Data::start);
    fields.Add("keyFinish", &Data::keyFinish);
    fields.Add("finish", &Data::finish);
    fields.Add("keyCheckPoint", &Data::keyCheckPoint);
    // Checkpoints, finish buttons and hinges each have a second key, for removal, beside the one
    // that goes with their template.
    fields.Add("keyCheckPointRemove", &Data::keyCheckPointRemove);
    fields.Add("checkPoint", &Data::checkPoint);
    fields.Add("keyPushBall", &Data::keyPushBall);
    fields.Add("pushBall", &Data::pushBall);
    fields.Add("keyButtonActiveFinish", &Data::keyButtonActiveFinish);
    fields.Add("keyRemoveButtonActiveFinish", &Data::keyRemoveButtonActiveFinish);
    fields.Add("finishButton", &Data::finishButton);
    fields.Add("keyHinge", &Data::keyHinge);
    fields.Add("keyHingeRemove", &Data::keyHingeRemove);
    fields.Add("hinge", &Data::hinge);
}

}  // namespace gameplay
