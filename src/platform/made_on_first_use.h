#pragma once

#include <functional>
#include <memory>

// An object made by `make` the first time it is used, and kept from then on.
template <class T>
class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}

    T& get()
    {
        if (!object_)
            object_ = make_();
        return *object_;
    }

private:
    std::function<std::unique_ptr<T>()> make_;
    std::unique_ptr<T> object_;
};
