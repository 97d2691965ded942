#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

// An ordered list of handlers, each of which ends with its owner:
//
//     event.Add(this, &Ball::OnFreeze);
//     event.Add(this, [this] { ... });
//
// A raise works on the list as it was when the raise began, and a handler that throws ends it. Every change
// installs a new list by compare-and-swap, so any thread may add and remove.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        const auto entry = std::make_shared<const Handler>(std::move(handler));
        Change([&](List& list) { list.push_back(entry); });
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler{owner, std::move(function)});
    }

    // Removes the last equal handler, if there is one.
    void Remove(const Handler& handler) {
        Change([&](List& list) {
            const auto found =
                std::find_if(list.rbegin(), list.rend(), [&](auto& entry) { return *entry == handler; });
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler{owner, method});
    }

    void RemoveAll(Entity* owner) {
        Change(
            [&](List& list) { std::erase_if(list, [&](auto& entry) { return entry->Owner() == owner; }); });
    }
    void Clear() { handlers.store(nullptr); }

    bool HasHandlers() const { return Count() > 0; }
    // Of the handlers whose owners live.
    size_t Count() const {
        const auto list = handlers.load();
        return list ? static_cast<size_t>(std::count_if(list->begin(), list->end(), IsLive)) : 0;
    }

    void operator()(Args... args) const {
        const auto list = handlers.load();
        if (!list) return;
        for (const Entry& entry : *list) (*entry)(args...);
    }

private:
    using Entry = std::shared_ptr<const Handler>;
    using List = std::vector<Entry>;

    static bool IsLive(const Entry& entry) { return static_cast<bool>(*entry); }

    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> seen = handlers.load();
        std::shared_ptr<List> changed;
        do {
            changed = std::make_shared<List>();
            if (seen) std::copy_if(seen->begin(), seen->end(), std::back_inserter(*changed), IsLive);
            edit(*changed);
        } while (!handlers.compare_exchange_weak(seen, changed));
    }

    std::atomic<std::shared_ptr<const List>> handlers;
};

extern template class Delegate<>;
extern template class Event<>;

}  // namespace engine
