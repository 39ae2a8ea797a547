#pragma once
// Intrusive reference counting shared by the controller, score lines and every scene-graph node.
//
// A new object starts with one reference owned by whoever called `new`. The create idiom hands
// that reference to the autorelease pool, which drops it after the current frame unless someone
// retained the object in the meantime:
//
//   auto* ctrl = GameController::create();   // autoreleased
//   ctrl->retain();                            // the table screen keeps it
//   engine::AutoreleasePool::drain();          // end of frame: still alive
//   ctrl->release();                           // freed here

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();
    // Schedules one release for the next drain of the pool; returns this for chaining.
    Ref* autorelease();
    [[nodiscard]] std::uint32_t referenceCount() const { return refCount_; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    std::uint32_t refCount_ = 1;
};

// Objects waiting for one release at the end of the frame. Each thread has its own pool (the
// simulator plays games on several threads); the engine's objects all live on its main thread.
class AutoreleasePool {
  public:
    static void add(Ref* object);
    // Releases everything added since the last drain. Objects autoreleased while draining wait for the next
    // one.
    static void drain();
    [[nodiscard]] static std::size_t pending();

  private:
    static std::vector<Ref*>& objects();
};

// Owning handle: retains on construction/copy, releases on destruction.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    explicit RefPtr(T* object) : ptr_(object) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }
    ~RefPtr() {
        if (ptr_) ptr_->release();
    }

    void reset(T* object = nullptr) { *this = RefPtr(object); }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

  private:
    T* ptr_ = nullptr;
};

// The create idiom of screens, dialogs and reference-counted game objects: allocate, init, autorelease.
// Returns null when init() fails.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init()) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
