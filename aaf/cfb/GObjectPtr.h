// Owning pointers to GLib objects (libgsf inputs and storages), released
// with g_object_unref.
#pragma once

#include <glib-object.h>

#include <memory>

namespace aafcfb {

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

}  // namespace aafcfb
