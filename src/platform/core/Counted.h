#pragma once

#include <utility>

namespace Platform {

/// Base of the platform's small shared nodes, which live while a `Ref` points at them. Main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    void Retain() { ++_references; }
    void Release() {
        if (--_references == 0) delete this;
    }

private:
    int _references = 0;
};

/// A counted pointer to a `Counted`.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* node) : _node(node) {
        if (_node) _node->Retain();
    }
    Ref(const Ref& other) : Ref(other._node) {}
    Ref(Ref&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_node, other._node);
        return *this;
    }
    ~Ref() {
        if (_node) _node->Release();
    }

    T* Get() const { return _node; }
    T* operator->() const { return _node; }
    T& operator*() const { return *_node; }
    explicit operator bool() const { return _node != nullptr; }

private:
    T* _node = nullptr;
};

}  // namespace Platform
