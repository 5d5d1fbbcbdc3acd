#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

/// Base of whatever a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    virtual ~Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    /// Makes every `Ref` to this read as none from now on.
    void ExpireRefs() { m_Life.reset(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const void> m_Life = std::make_shared<char>();
};

/// Raises the error that following an empty `Ref` gives.
[[noreturn]] void ThrowEmptyRef(const char* where);

/// A handle that reads as none once its target is destroyed. It converts to and from a plain pointer, and `T` may be
/// incomplete where it is only declared, copied or tested. Following an empty one throws, which ends the current
/// callback with a logged error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (target) m_Life = static_cast<const Referable*>(target)->m_Life;
    }
    template <class U, class = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (m_Life.expired()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return m_Target;
    }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const void> m_Life;
};
