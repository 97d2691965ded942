#pragma once

#include "engine/core/calendar.h"
#include "framework/singletons.h"

namespace framework {

// Time stamps, countdown texts and a search up the tree.
class GameUltilities : public Singleton<GameUltilities> {
public:
    // Whole seconds since 1970 on the local clock, in 64 bits: 32 run out in 2038.
    std::int64_t GetCurrentTimeStamp() const { return GetTimeStamp(Calendar::LocalNow()); }
    std::int64_t GetTimeStamp(DateTime from) const;
    // "mm:ss", with hours and days in front when there are any.
    std::string GetTextTime(int times) const;

    template <class T>
    Ref<T> GetComponentOnParent(const Object& object) const {
        return object.GetInParents<T>();
    }
};

}  // namespace framework
