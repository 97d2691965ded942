/*
 * Holds the player's values in memory and writes them out behind the game's back. The first read
 * or change opens the store, which loads the table; later changes raise its revision. EndFrame
 * compares that with the revision last handed to the worker and, after a short delay, posts a copy
 * of the table. Save and Flush write on the calling thread instead. These three do nothing while
 * no store is open.
 */
#include "engine/storage/preferences.h"

#include <bit>
#include <cstdint>

#include "engine/core/application.h"
#include "engine/core/immortal.h"
#include "engine/core/worker.h"
#include "engine/storage/preference_file.h"

namespace engine {
namespace {

using Value = Preferences::Value;

// Seconds for which changes gather before they are written in the background.
constexpr double kSaveDelay = 0.25;

using Revision = SavedPreferences::Revision;

// The values, and how far their two copies on disk lag behind.
struct Store {
    Store() : table(saved.Load()) {
        // A lost copy is restored from the other.
        if (saved.IsACopyLost()) ++revision;
    }

    // Must stay above table, as members are initialised in order and the table is loaded through
    // it.
    SavedPreferences saved{Application::dataFolder};
    PreferenceTable table;
    Revision revision = 0;
    // What was last posted to the worker, whether or not the write succeeded.
    Revision handedToWriter = 0;
    double secondsUnsaved = 0;
    Worker writer;
};

// Empty until the first use, by which time the data folder is known.
std::optional<Store>& StoreIfOpen() {
    static Immortal<std::optional<Store>> store;
    return *store;
}

Store& OpenStore() {
    std::optional<Store>& store = StoreIfOpen();
    return store ? *store : store.emplace();
}

// The pointer leads into the table and holds only until that key is deleted; setting the key again
// changes the value behind it.
const Value* Lookup(std::string_view key) {
    const PreferenceTable& table = OpenStore().table;
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // std::get_if gives null both for a null pointer and for another type, so an int 3 read as a
    // float yields the fallback.
    const T* value = std::get_if<T>(Lookup(key));
    return value ? *value : fallback;
}

// Floats are compared by their bits: NaN equals itself, and the two zeros differ.
bool IsSame(const Value& a, const Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    // With plain ==, setting NaN again would count as a change each time, and a change from 0 to
    // -0 would be lost.
    return x && y ? std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y) : a == b;
}

void Set(std::string_view key, Value value) {
    // An unchanged value leaves the revision alone, so setting it every frame causes no writes.
    if (const Value* old = Lookup(key); old && IsSame(*old, value)) return;
    Store& store = OpenStore();
    store.table.insert_or_assign(std::string{key}, std::move(value));
    ++store.revision;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string{fallback});
}

std::optional<Value> Preferences::Find(std::string_view key) {
    const Value* value = Lookup(key);
    return value ? std::optional{*value} : std::nullopt;
}

bool Preferences::Has(std::string_view key) {
    return Lookup(key) != nullptr;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string{value});
}

void Preferences::Delete(std::string_view key) {
    Store& store = OpenStore();
    if (store.table.erase(std::string{key}) > 0) ++store.revision;
}

void Preferences::DeleteAll() {
    Store& store = OpenStore();
    store.table.clear();
    ++store.revision;
}

void Preferences::Save() {
    // Writes the main copy only. handedToWriter stays as it is, so EndFrame still brings the spare
    // up to date.
    if (std::optional<Store>& store = StoreIfOpen()) store->saved.Save(store->table, store->revision);
}

void Preferences::EndFrame(double elapsedSeconds) {
    std::optional<Store>& store = StoreIfOpen();
    if (!store || store->handedToWriter == store->revision) return;
    // Later changes don't restart the delay, so steady changes can't put a save off for ever. At
    // 0.016 seconds a frame, the sixteenth reaches 0.256 and saves.
    store->secondsUnsaved += elapsedSeconds;
    if (store->secondsUnsaved < kSaveDelay) return;

    store->secondsUnsaved = 0;
    store->handedToWriter = store->revision;
    // The task gets its own copy of the table, since the main thread may change the original
    // meanwhile. If Save or Flush overtakes it, its older revision is dropped.
    store->writer.Post([&store, table = store->table, revision = store->revision] {
        store->saved.SaveBoth(table, revision);
    });
}

void Preferences::Flush() {
    if (std::optional<Store>& store = StoreIfOpen()) store->saved.SaveBoth(store->table, store->revision);
}

}  // namespace engine
