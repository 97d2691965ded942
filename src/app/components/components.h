#pragma once

// Makes the game's component classes known to scene and template files, a function for each part of the game.
namespace app {

void RegisterFramework();
void RegisterGameplayCore();
void RegisterRecording();
void RegisterLevelElements();
void RegisterMovingElements();
void RegisterHazards();
void RegisterSkins();  // with the shop, and the screens that give skins and coins away
void RegisterArenaEconomy();
void RegisterDialogs();
void RegisterLevelMap();
void RegisterServices();  // the developers' tools and the network-neutral ad layer
void RegisterMainServices();
void RegisterMainPlay();

inline void RegisterGameComponents() {
    RegisterFramework();
    RegisterGameplayCore();
    RegisterRecording();
    RegisterLevelElements();
    RegisterMovingElements();
    RegisterHazards();
    RegisterSkins();
    RegisterArenaEconomy();
    RegisterDialogs();
    RegisterLevelMap();
    RegisterServices();
    RegisterMainServices();
    RegisterMainPlay();
}

}  // namespace app
