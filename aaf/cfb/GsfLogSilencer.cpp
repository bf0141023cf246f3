/*
 * Installs once per process a handler that discards messages of every level from libgsf's two
 * domains and the default one.
 */
#include "GsfLogSilencer.h"

#include <glib.h>

#include <mutex>

namespace aafcfb {
namespace {

void dropMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

void silenceGsfLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    const auto everyLevel = static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
    // The null pointer selects GLib's default domain.
    for (const char* domain : {"libgsf", "libgsf:msole", static_cast<const char*>(nullptr)}) {
      g_log_set_handler(domain, everyLevel, dropMessage, nullptr);
    }
  });
}

}  // namespace aafcfb
