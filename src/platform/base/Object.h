#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

/// The index that says "there is none".
inline constexpr int kNotFound = 2147483647;

class Object;

namespace detail {
struct Anchor;
/// The object behind an anchor, kept alive if it is shared; null once it is being destroyed.
std::shared_ptr<Object> lockAnchor(Anchor& anchor);
}  // namespace detail

/// Something with identity: a view, a controller, a task, a record. It is normally held by std::shared_ptr, but a
/// member, a local or a shared instance works too. Delegate interfaces do not derive from it; their implementers do.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <typename>
    friend class Weak;
    std::shared_ptr<detail::Anchor> anchor_;
};

/// A strong reference from a plain pointer: `retained(this)`. It owns nothing while the object is being constructed
/// or destroyed, or if no shared_ptr holds it.
template <typename T>
std::shared_ptr<T> retained(T* object) {
    return object ? std::shared_ptr<T>(object->weak_from_this().lock(), object) : nullptr;
}

/// A reference that does not own and becomes null when its object goes. Unlike std::weak_ptr it can be made inside a
/// constructor. T may be an interface, as long as the object behind it is an Object. Any thread may lock it.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(U* object) {
        const Object* identity = nullptr;
        if constexpr (std::is_convertible_v<U*, const Object*>)
            identity = object;
        else if (object)
            identity = &dynamic_cast<const Object&>(*object);
        if (identity) {
            anchor_ = identity->anchor_;
            pointer_ = object;
        }
    }

    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const std::shared_ptr<U>& object) : Weak(object.get()) {}

    /// Keeps the object alive for as long as the result is held.
    std::shared_ptr<T> lock() const {
        std::shared_ptr<Object> object = anchor_ ? detail::lockAnchor(*anchor_) : nullptr;
        return object ? std::shared_ptr<T>(object, pointer_) : nullptr;
    }

    T* get() const { return lock().get(); }
    /// Keeps the object alive until the end of the expression. It must exist.
    std::shared_ptr<T> operator->() const { return lock(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Whether it was given an object, which may have gone since.
    bool wasSet() const { return anchor_ != nullptr; }
    /// Compares identities, and still works inside the object's destructor.
    bool operator==(const Weak& other) const { return anchor_ == other.anchor_; }

    /// Calls a member if the object is still there: `delegate_.notify(&Delegate::didFinish, *this)`.
    template <typename Function, typename... Arguments>
    void notify(Function function, Arguments&&... arguments) const {
        if (const auto object = lock())
            std::invoke(function, *object, std::forward<Arguments>(arguments)...);
    }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    T* pointer_ = nullptr;
};

/// The object on whose behalf a callback runs, usually `this`. The callback is dropped once its owner has gone, and
/// the owner stays alive while it runs. A null owner puts no limit on it.
using Owner = Weak<const Object>;

/// Ties a callback to an owner, for interfaces that take a bare function.
template <typename Function>
auto tied(Owner owner, Function function) {
    return [owner = std::move(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (const auto alive = owner.lock(); alive || !owner.wasSet())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace base

using base::kNotFound;
using base::retained;
using base::Weak;
