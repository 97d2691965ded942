#pragma once

#include "framework/prelude.h"

namespace framework {

// The hub of the events that concern the whole world: touches, pausing, and the reset of a level.
class GlobalEventManager {
public:
    // Positions are screen pixels. Two fingers give their midpoint and the distance between them.
    using OneTouchEventHandler = Event<Vec3>;
    using TwoTouchEventHandler = Event<Vec3, float>;
    using GameFreezeStateEventHandler = Event<>;
    using GlobalEventsHandler = Event<>;
    using TestEventHandler = Event<const std::string&, const std::string&>;

    static inline OneTouchEventHandler OneTouchBeginEvent, OneTouchMoveEvent, OneTouchEndEvent;
    static inline TwoTouchEventHandler TwoTouchBeginEvent, TwoTouchMoveEvent, TwoTouchEndEvent;
    static inline GameFreezeStateEventHandler GameFreezeEvent, GameUnfreezeEvent;
    static inline GlobalEventsHandler WorldResetEvent, AfterWorldResetEvent;
    static inline TestEventHandler OnTestEvent;

    static void FireOneTouchBegin(Vec3 position) { OneTouchBeginEvent(position); }
    static void FireOneTouchMove(Vec3 position) { OneTouchMoveEvent(position); }
    static void FireOneTouchEnd(Vec3 position) { OneTouchEndEvent(position); }
    static void FireTwoTouchBegin(Vec3 position, float distance) { TwoTouchBeginEvent(position, distance); }
    static void FireTwoTouchMove(Vec3 position, float distance) { TwoTouchMoveEvent(position, distance); }
    static void FireTwoTouchEnd(Vec3 position, float distance) { TwoTouchEndEvent(position, distance); }
    static void GameFreeze() { GameFreezeEvent(); }
    static void GameUnfreeze() { GameUnfreezeEvent(); }
    static void WorldReset();
    static void AfterWorldReset() { AfterWorldResetEvent(); }
    static void FireTestEvent(const std::string& first, const std::string& second);
};

}  // namespace framework
