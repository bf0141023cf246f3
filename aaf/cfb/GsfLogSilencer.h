// libgsf reports damaged files on standard error through GLib's log; our
// statuses already say what is wrong, so those messages are dropped.
#pragma once

namespace aafcfb {

// Drops, for this process, every message of libgsf's log domains: "libgsf",
// "libgsf:msole" (its compound-file reader) and the default domain, which
// libgsf's core (inputs, child lookup) logs to; the project itself does not
// log through GLib. Safe to call any number of times, from any thread.
void silenceGsfLog();

}  // namespace aafcfb
