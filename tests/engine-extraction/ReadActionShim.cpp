// Preloaded into a run of lumaset-extract: counts the positioned reads of
// the process and, once READ_ACTION_AFTER of them have been made, changes
// the file READ_ACTION_PATH as READ_ACTION says: "remove" unlinks it,
// "truncate" cuts it to half its length, "replace" renames the file
// READ_ACTION_OTHER over it. The count of reads is written to
// READ_ACTION_COUNT_FILE, when given, as the process ends.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long readsMade = 0;

std::string setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void changeFile() {
  const std::string action = setting("READ_ACTION");
  const std::string path = setting("READ_ACTION_PATH");
  if (action == "remove") {
    ::unlink(path.c_str());
  } else if (action == "truncate") {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) (void)!::truncate(path.c_str(), info.st_size / 2);
  } else if (action == "replace") {
    std::rename(setting("READ_ACTION_OTHER").c_str(), path.c_str());
  }
}

void countRead() {
  ++readsMade;
  if (readsMade == std::atol(setting("READ_ACTION_AFTER").c_str())) changeFile();
}

__attribute__((destructor)) void writeCount() {
  const std::string countFile = setting("READ_ACTION_COUNT_FILE");
  if (countFile.empty()) return;
  if (FILE* out = std::fopen(countFile.c_str(), "w")) {
    std::fprintf(out, "%ld\n", readsMade);
    std::fclose(out);
  }
}

}  // namespace

// The reader's positioned reads (pread: off_t is 64 bits here, and no
// pread64 is called).
extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  using Read = ssize_t (*)(int, void*, size_t, off_t);
  static const auto next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "pread"));
  const ssize_t got = next(fd, buffer, count, offset);
  countRead();
  return got;
}
