/*
 * Pairs a raw pointer with the function that gives it up, so that a held reference is released
 * once, on destruction, reset or move assignment. Constructing a handle adopts the caller's
 * reference, while retain adds a further one first. The aliases fix the release function for
 * GObject instances, GBytes, GError and text freed with g_free.
 */
#pragma once
// Move-only owners for GLib-style references, each with an explicit empty state.

#include <glib-object.h>
#include <utility>

namespace zahlenhain::shell::gtk {

template <class T, void (*Release)(T*)> class handle {
public:
    handle() noexcept = default;
    explicit handle(T* owned) noexcept : ptr_(owned) {}
    handle(const handle&) = delete;
    handle& operator=(const handle&) = delete;
    handle(handle&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    handle& operator=(handle&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.ptr_, nullptr));
        }
        return *this;
    }
    ~handle() { reset(); }

    T* get() const noexcept { return ptr_; }
    // Hands the pointer back without releasing it; from here on the caller owns the reference.
    T* release() noexcept { return std::exchange(ptr_, nullptr); }
    explicit operator bool() const noexcept { return ptr_ != nullptr; }
    void reset(T* owned = nullptr) noexcept {
        // An empty or moved-from handle skips the call, because g_object_unref must not be given
        // null.
        if (ptr_ != nullptr) {
            Release(ptr_);
        }
        ptr_ = owned;
    }

private:
    T* ptr_ = nullptr;
};

template <class T> void unref_object(T* object) {
    g_object_unref(object);
}
template <class T> using object_handle = handle<T, unref_object<T>>;

// Takes a new reference to an object owned elsewhere.
template <class T> object_handle<T> retain(T* object) {
    return object_handle<T>(static_cast<T*>(g_object_ref(object)));
}

inline void unref_bytes(GBytes* bytes) {
    g_bytes_unref(bytes);
}
using bytes_handle = handle<GBytes, unref_bytes>;

inline void free_error(GError* failure) {
    g_error_free(failure);
}
using error_handle = handle<GError, free_error>;

inline void free_text(char* text) {
    g_free(text);
}
using text_handle = handle<char, free_text>;

} // namespace zahlenhain::shell::gtk
