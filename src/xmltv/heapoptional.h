#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace guide {

// An optional value kept on the heap. Absent, it takes one pointer, where a
// std::optional<T> always takes the room of a T: for the parts of a record
// that most records lack, in lists of many records. It reads like
// std::optional (has_value, bool test, *, ->, value, value_or, reset,
// emplace), and takes a std::optional<T> as it stands; copies copy the value.
template <typename T>
class HeapOptional {
public:
    HeapOptional() noexcept = default;
    HeapOptional(std::nullopt_t) noexcept {}
    HeapOptional(const T &value)
        : m_value(std::make_unique<T>(value))
    {
    }
    HeapOptional(T &&value)
        : m_value(std::make_unique<T>(std::move(value)))
    {
    }
    HeapOptional(const std::optional<T> &value)
        : m_value(value ? std::make_unique<T>(*value) : nullptr)
    {
    }
    HeapOptional(std::optional<T> &&value)
        : m_value(value ? std::make_unique<T>(std::move(*value)) : nullptr)
    {
    }
    HeapOptional(const HeapOptional &other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr)
    {
    }
    HeapOptional(HeapOptional &&) noexcept = default;
    ~HeapOptional() = default;

    HeapOptional &operator=(const HeapOptional &other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    HeapOptional &operator=(HeapOptional &&) noexcept = default;
    HeapOptional &operator=(std::nullopt_t) noexcept
    {
        m_value.reset();
        return *this;
    }
    HeapOptional &operator=(const T &value)
    {
        emplace(value);
        return *this;
    }
    HeapOptional &operator=(T &&value)
    {
        emplace(std::move(value));
        return *this;
    }

    HeapOptional &operator=(const std::optional<T> &value)
    {
        *this = HeapOptional(value);
        return *this;
    }
    HeapOptional &operator=(std::optional<T> &&value)
    {
        *this = HeapOptional(std::move(value));
        return *this;
    }

    bool has_value() const noexcept { return m_value != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }

    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return m_value.get(); }
    const T *operator->() const { return m_value.get(); }

    T &value()
    {
        if (!m_value)
            throw std::bad_optional_access();
        return *m_value;
    }
    const T &value() const
    {
        if (!m_value)
            throw std::bad_optional_access();
        return *m_value;
    }
    template <typename U>
    T value_or(U &&fallback) const
    {
        return m_value ? *m_value : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() noexcept { m_value.reset(); }
    template <typename... Args>
    T &emplace(Args &&...args)
    {
        m_value = std::make_unique<T>(std::forward<Args>(args)...);
        return *m_value;
    }

    friend bool operator==(const HeapOptional &optional, std::nullopt_t) noexcept { return !optional; }

private:
    std::unique_ptr<T> m_value;
};

} // namespace guide
