#pragma once

#include "platform/base/Object.h"

#include <vector>

namespace base {

/// A list of callbacks, each tied to its owner, called in the order of connection. For one thread at a time.
/// A callback may connect, disconnect or destroy the signal.
template <typename... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    void connect(Owner owner, Callback callback) {
        std::erase_if(slots_, [](const auto& slot) { return slot->owner.wasSet() && !slot->owner; });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(callback)}));
    }

    void disconnect(const Owner& owner) {
        std::erase_if(slots_, [&](const auto& slot) {
            slot->connected = slot->owner != owner;
            return !slot->connected;
        });
    }

    void operator()(Arguments... arguments) const {
        for (const auto& slot : std::vector(slots_)) {
            if (const auto alive = slot->owner.lock(); slot->connected && (alive || !slot->owner.wasSet()))
                slot->callback(arguments...);
        }
    }

private:
    struct Slot {
        Owner owner;
        Callback callback;
        bool connected = true;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

/// A value whose observers hear of every set, synchronously, even when it stays the same.
template <typename T>
class Observable {
public:
    Observable(T value = {}) : value_(std::move(value)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& get() const { return value_; }

    void set(T value) {
        const T old = std::exchange(value_, value);
        changed_(value, old);
    }

    /// The callback takes the new value, and the old one too if it likes.
    template <typename Function>
    void observe(Owner owner, Function callback) const {
        if constexpr (std::is_invocable_v<Function, const T&, const T&>)
            changed_.connect(std::move(owner), std::move(callback));
        else
            changed_.connect(std::move(owner), [callback](const T& value, const T&) { callback(value); });
    }

    void stopObserving(const Owner& owner) const { changed_.disconnect(owner); }

private:
    T value_;
    mutable Signal<const T&, const T&> changed_;
};

}  // namespace base
