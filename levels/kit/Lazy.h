// A value of a level's data file made at its first use, not at process start:
// a run plays one level, so the other levels' files are never read for it. A
// file that is wrong still fails with the same error, when the level that
// owns it first reaches the value.
#pragma once

#include <mutex>
#include <optional>

namespace game::kit {

template <class T>
class Lazy {
public:
    // `make` is a plain function so that a Lazy at namespace scope is
    // constant-initialised: no start-up order to worry about.
    constexpr explicit Lazy(T (*make)()) : make_(make) {}
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    const T& get() const {
        // A make that throws leaves the value unmade, so the next use fails
        // with the same error rather than reading an empty value.
        std::call_once(once_, [this] { value_.emplace(make_()); });
        return *value_;
    }
    operator const T&() const { return get(); }
    template <class I>
    decltype(auto) operator[](I i) const { return get()[i]; }
    friend bool operator==(const Lazy& a, const T& b) { return a.get() == b; }

private:
    T (*make_)();
    mutable std::once_flag once_;
    mutable std::optional<T> value_;
};

}  // namespace game::kit
