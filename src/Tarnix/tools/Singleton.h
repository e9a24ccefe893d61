#pragma once

#include <memory>
#include <utility>

namespace pelvorn {

/// The base of a class that has one instance at a time. Whoever creates it owns it; `instance` only borrows.
template <class T>
class Singleton {
public:
    /// Set once the constructor has returned, and cleared when the instance goes.
    static inline T* instance = nullptr;

    /// Gives null, and changes nothing, when there is an instance already.
    template <class... Args>
    [[nodiscard]] static std::unique_ptr<T> createInstance(Args&&... args) {
        if (instance) {
            return nullptr;
        }
        std::unique_ptr<T> created(new T(std::forward<Args>(args)...));
        instance = created.get();
        current_ = instance;
        return created;
    }

    static T* getInstance() { return instance; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() { clearInstance(); }

    /// Makes room for another instance while this object lives on.
    void clearInstance() {
        if (current_ == this) {
            current_ = nullptr;
            instance = nullptr;
        }
    }

private:
    /// `instance` as its base: the destructor may no longer look at the whole object.
    static inline const Singleton* current_ = nullptr;
};

} // namespace pelvorn
