#pragma once

// Makes the game's component classes known to scene and template files, a function for each part of the game.
namespace app {

void RegisterFramework();
void RegisterGameplayCore();
void RegisterGameplay();
void RegisterRecording();
void RegisterLevelElements();
void RegisterMovingElements();
void RegisterHazards();
void RegisterEconomy();
void RegisterSkins();  // with the shop, and the screens that give skins and coins away
void RegisterArenaEconomy();
void RegisterDialogs();
void RegisterLevelMap();
void RegisterMenus();
void RegisterServices();
void RegisterMainServices();
void RegisterMainPlay();

inline void RegisterGameComponents() {
    RegisterFramework();
    RegisterGameplayCore();
    RegisterGameplay();
    RegisterRecording();
    RegisterLevelElements();
    RegisterMovingElements();
    RegisterHazards();
    RegisterEconomy();
    RegisterSkins();
    RegisterArenaEconomy();
    RegisterDialogs();
    RegisterLevelMap();
    RegisterMenus();
    RegisterServices();
    RegisterMainServices();
    RegisterMainPlay();
}

}  // namespace app
