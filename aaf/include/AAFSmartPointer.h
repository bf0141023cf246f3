// Reference-counting smart pointer for the AAF interfaces: holds one
// reference and releases it when it goes out of scope.
#pragma once

#include <memory>

#include "AAF.h"

template <typename T>
class AAFSmartPointerBase {
 public:
  AAFSmartPointerBase() = default;
  AAFSmartPointerBase(const AAFSmartPointerBase& other) : ptr_(other.ptr_) {
    if (ptr_) ptr_->AddRef();
  }
  AAFSmartPointerBase(AAFSmartPointerBase&& other) noexcept : ptr_(other.ptr_) { other.ptr_ = nullptr; }
  AAFSmartPointerBase& operator=(const AAFSmartPointerBase& other) {
    if (other.ptr_) other.ptr_->AddRef();
    reset();
    ptr_ = other.ptr_;
    return *this;
  }
  AAFSmartPointerBase& operator=(AAFSmartPointerBase&& other) noexcept {
    if (this != std::addressof(other)) {
      reset();
      ptr_ = other.ptr_;
      other.ptr_ = nullptr;
    }
    return *this;
  }
  ~AAFSmartPointerBase() { reset(); }

  // Address of the held pointer, for out-parameters; releases what it held.
  T** operator&() {
    reset();
    return &ptr_;
  }
  T* operator->() const { return ptr_; }
  operator T*() const { return ptr_; }
  T* get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

  void reset() {
    if (ptr_) {
      T* p = ptr_;
      ptr_ = nullptr;
      p->Release();
    }
  }

 private:
  T* ptr_ = nullptr;
};

template <typename T>
class IAAFSmartPointer : public AAFSmartPointerBase<T> {
 public:
  using AAFSmartPointerBase<T>::AAFSmartPointerBase;
  using AAFSmartPointerBase<T>::operator=;
};
