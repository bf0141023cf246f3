// LumasetManager run as a program, starting a real Java program: a registry
// file and an installation in a temporary folder whose jre/bin/java runs the
// machine's Java, and the launcher copied beside a LumasetManager.jar whose
// main class reports how it was started (java/LumasetManager.java).

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "manager_launcher.h"
#include "test_support.h"

// run copies this environment into the child's, with the test's own variables added over it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using launcher_test::launcherRegistry;
using launcher_test::readFile;
using launcher_test::TempDir;
using launcher_test::writeFile;
using Args = std::vector<std::string>;

// The launcher's not-installed message with its line feed, as FailedLookUp expects it alone on
// standard error.
const std::string kMessage = std::string(lumaset_manager::kNotInstalledMessage) + "\n";
// The descriptor number at which run hands the child an open file, to see whether the launcher
// passes it on to the manager.
constexpr int kPassedFd = 57;

struct Outcome {
  int exitCode = -1000;  // the exit status, or -1000 when the program did not exit by itself
  std::string errors;    // its standard error
};

// What the manager's stand-in wrote.
struct Report {
  Args args;
  std::string cwd, cpus;
  pid_t pid = 0, pgid = 0;
  std::vector<std::string> fds;
};

// Undoes the report's escaping: backslash-n gives a line feed, a backslash before any other
// character gives that character, and a backslash at the very end is kept.
std::string unescaped(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      ++i;
      out += value[i] == 'n' ? '\n' : value[i];
    } else {
      out += value[i];
    }
  }
  return out;
}

// Why Java cannot be run here, or null.
const char* javaMissing() {
  // An empty MANAGER_JAR means the build found no Java, so each test that starts the manager
  // skips.
  if (std::string(MANAGER_JAR).empty()) return "Java was not found when the build was configured";
  cpu_set_t cpus;
  // The launcher pins the manager to processor 0; when this process may not run there, such tests
  // skip instead of failing.
  if (sched_getaffinity(0, sizeof cpus, &cpus) != 0 || !CPU_ISSET(0, &cpus))
    return "processor 0 is not available to this process, so the launcher cannot pin to it";
  return nullptr;
}

// Skips the current test with the reason; tests in which the launcher must stop before Java starts
// do not use it.
#define REQUIRE_JAVA()                          \
  do {                                          \
    if (const char* why = javaMissing()) {      \
      GTEST_SKIP() << why;                      \
    }                                           \
  } while (false)

// A path of exactly length characters: base followed by folders of x's.
fs::path pathOfLength(fs::path path, size_t length) {
  // Folders are added until the path is one short of length, the slash taking the last place; with
  // root at 40 and length 246: 205 left gives 100 x's (141), then 104 left gives 104 x's (246).
  while (path.string().size() + 1 < length) {
    const size_t left = length - path.string().size() - 1;  // less the slash
    path /= std::string(left > 200 ? 100 : left, 'x');
  }
  // If the root alone is already longer, no folder is added and the length check fails the test.
  EXPECT_EQ(path.string().size(), length);
  return path;
}

class LauncherProgram : public testing::Test {
 protected:
  // Each test gets the caller folder, the launcher and its jar in app_, and an install folder that
  // is not empty; Java and the registry are set per test.
  void SetUp() override {
    fs::create_directories(caller_);
    placeLauncher(app_, LAUNCHER_PROGRAM);
    writeFile(install_ / "README", "an installation\n");
  }

  // The launcher program as LumasetManager in folder, with the manager's jar.
  fs::path placeLauncher(const fs::path& folder, const char* program) {
    fs::create_directories(folder);
    const fs::path launcher = folder / "LumasetManager";
    fs::copy_file(program, launcher, fs::copy_options::overwrite_existing);
    // Without a jar the launcher is still placed, so tests of failures before Java starts can run
    // anywhere.
    if (!std::string(MANAGER_JAR).empty())
      fs::copy_file(MANAGER_JAR, folder / "LumasetManager.jar", fs::copy_options::overwrite_existing);
    return launcher;
  }

  // jre/bin/java below location: notes that it was started, then runs the
  // machine's Java in the same process.
  void installJava(const fs::path& location) {
    const fs::path java = location / "jre" / "bin" / "java";
    // The script creates the report path with .started appended before exec, so javaStarted()
    // shows that the launcher ran Java even if the manager then fails.
    writeFile(java, "#!/bin/sh\n: > \"$LUMASET_TEST_REPORT.started\"\nexec '" JAVA_PROGRAM "' \"$@\"\n");
    // The script must be executable for the launcher to start it; others get no rights.
    fs::permissions(java, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  }

  void useRegistry(const std::string& text) { writeFile(registry_, text); }

  // The standard set-up: the registry names install_, which holds Java.
  void standardInstallation() {
    installJava(install_);
    useRegistry(launcherRegistry("5.0", install_.string()));
  }

  // Runs the launcher in a child with standard error sent to a file and the caller folder as
  // working directory, and waits up to 120 seconds for it.
  Outcome run(const Args& args, const fs::path& launcher = {}, int passFd = -1) {
    const std::string program = (launcher.empty() ? app_ / "LumasetManager" : launcher).string();
    std::map<std::string, std::string> env;
    // Copying into a map lets the three test variables replace inherited ones of the same name
    // instead of adding duplicates.
    for (char** entry = environ; *entry; ++entry) {
      std::string text = *entry;
      size_t equals = text.find('=');
      if (equals != std::string::npos) env[text.substr(0, equals)] = text.substr(equals + 1);
    }
    env["LUMASET_REGISTRY"] = registry_.string();
    env["LUMASET_TEST_REPORT"] = report_.string();
    env["LC_ALL"] = "C.UTF-8";
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : env) envStrings.push_back(name + "=" + value);
    // argv and envp point into envStrings and all, which stay alive until execve; all are built
    // before fork, so the child only opens, duplicates, changes directory and execs.
    std::vector<char*> envp, argv;
    for (std::string& entry : envStrings) envp.push_back(entry.data());
    envp.push_back(nullptr);
    Args all = args;
    all.insert(all.begin(), program);
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string errorsPath = (dir_.path() / "stderr.txt").string();
    const std::string callerFolder = caller_.string();

    const pid_t child = fork();
    if (child == 0) {
      const int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // Exit 125 marks a set-up failure in the child and 126 a failed execve, apart from the
      // launcher's own 0 and 255 that the tests expect.
      if (errors < 0 || dup2(errors, 2) < 0 || chdir(callerFolder.c_str()) != 0) _exit(125);
      // The copy made by dup2 is not close-on-exec, so the launcher starts with kPassedFd open.
      if (passFd >= 0 && dup2(passFd, kPassedFd) < 0) _exit(125);
      execve(argv[0], argv.data(), envp.data());
      _exit(126);
    }
    Outcome result;
    if (child < 0) {
      ADD_FAILURE() << "fork failed";
      return result;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Polling with WNOHANG every 10 ms lets a hung launcher be killed at the deadline instead of
    // blocking the test.
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the launcher did not end within 120 seconds";
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child killed or ended by a signal leaves exitCode at -1000.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.errors = readFile(errorsPath).value_or("");
    return result;
  }

  bool javaStarted() const { return fs::exists(report_.string() + ".started"); }

  // A missing report file gives nullopt, which tests read as the manager not having finished
  // before the launcher returned; keys not listed are ignored.
  std::optional<Report> report() const {
    std::optional<std::string> text = readFile(report_);
    if (!text) return std::nullopt;
    Report report;
    size_t start = 0;
    while (start < text->size()) {
      size_t end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      const std::string line = text->substr(start, end - start);
      start = end + 1;
      const size_t equals = line.find('=');
      const std::string key = line.substr(0, equals), value = unescaped(line.substr(equals + 1));
      if (key == "arg") report.args.push_back(value);
      if (key == "cwd") report.cwd = value;
      if (key == "cpus") report.cpus = value;
      // stoi throws on a value that is not a number, which fails the test.
      if (key == "pid") report.pid = std::stoi(value);
      if (key == "pgid") report.pgid = std::stoi(value);
      if (key == "fd") report.fds.push_back(value);
    }
    return report;
  }

  // Java was never started, also a little later.
  void expectJavaNeverRan() {
    // Checked twice, 300 ms apart, so a Java started late in the background by the launcher would
    // still be seen.
    EXPECT_FALSE(javaStarted());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(javaStarted());
    EXPECT_FALSE(fs::exists(report_));
  }

  // dir_ is declared before root_, which is made from its path; members are initialised in
  // declaration order.
  TempDir dir_;
  // canonical resolves symbolic links in the temporary path, so folders compare equal to the
  // working folder the manager reports.
  const fs::path root_ = fs::canonical(dir_.path());
  const fs::path app_ = root_ / "app";
  const fs::path caller_ = root_ / "caller";
  const fs::path install_ = root_ / "install";
  const fs::path registry_ = root_ / "registry.reg";
  const fs::path report_ = root_ / "report.txt";
};

TEST_F(LauncherProgram, StartsTheManagerWithoutArgumentsWaitsAndExitsZero) {
  REQUIRE_JAVA();
  standardInstallation();
  const Outcome result = run({});
  EXPECT_EQ(result.exitCode, 0) << "the manager's own exit code 42 is not passed on";
  EXPECT_EQ(result.errors.find(kMessage), std::string::npos) << result.errors;
  // The manager writes its report half a second after it started, just before it exits.
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report) << "the launcher returned before the manager had ended; stderr: " << result.errors;
  EXPECT_EQ(report->args, Args{});
  // Signal 0 only checks that the process exists: ESRCH means the manager had ended before the
  // launcher returned.
  EXPECT_EQ(kill(report->pid, 0), -1);
  EXPECT_EQ(errno, ESRCH) << "the manager's process is still there";
}

TEST_F(LauncherProgram, PassesItsArgumentsThroughOneForOne) {
  REQUIRE_JAVA();
  standardInstallation();
  // Blanks, quotes, an empty argument, trailing backslashes, a tab, non-ASCII UTF-8, $HOME and *
  // must all reach the manager unchanged and unexpanded.
  const Args args = {"-open", "My Project.aaf", "say \"hi\"", "", "back\\slash\\", "tab\there",
                     "q\\\"", "Gr\xC3\xBC\xC3\x9F" "e", "--option=\"a b\"", "$HOME", "*"};
  const Outcome result = run(args);
  EXPECT_EQ(result.exitCode, 0);
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report) << result.errors;
  EXPECT_EQ(report->args, args);
}

TEST_F(LauncherProgram, TheManagerRunsInTheLaunchersFolderWhateverTheCallers) {
  REQUIRE_JAVA();
  standardInstallation();
  ASSERT_EQ(run({}).exitCode, 0);
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->cwd, app_.string()) << "the caller ran it from " << caller_;
}

TEST_F(LauncherProgram, TheManagerRunsOnTheFirstProcessorOnlyInAProcessGroupOfItsOwn) {
  REQUIRE_JAVA();
  standardInstallation();
  ASSERT_EQ(run({}).exitCode, 0);
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report);
  // Only processor 0 is allowed, and a group id equal to the pid shows a group of its own, unlike
  // the test's.
  EXPECT_EQ(report->cpus, "0");
  EXPECT_EQ(report->pgid, report->pid);
  EXPECT_NE(report->pgid, getpgrp());
}

TEST_F(LauncherProgram, DescriptorsOfTheLauncherAreNotPassedOn) {
  REQUIRE_JAVA();
  standardInstallation();
  const fs::path marker = root_ / "marker.txt";
  writeFile(marker, "held open by the launcher\n");
  const int fd = open(marker.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The marker is open at kPassedFd in the launcher; none of the manager's descriptors may point
  // to it.
  const Outcome result = run({}, {}, fd);
  close(fd);
  EXPECT_EQ(result.exitCode, 0);
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report);
  // A non-empty list shows the manager did report its descriptors, so the check below is not
  // vacuous.
  EXPECT_FALSE(report->fds.empty());
  for (const std::string& target : report->fds) EXPECT_NE(target, marker.string());
}

TEST_F(LauncherProgram, AnInstallLocationWithBlanks) {
  REQUIRE_JAVA();
  const fs::path location = root_ / "Program Files" / "Corvane Technology" / "Lumaset 5";
  installJava(location);
  useRegistry(launcherRegistry("5.0", location.string()));
  EXPECT_EQ(run({"x y"}).exitCode, 0);
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->args, Args{"x y"});
}

TEST_F(LauncherProgram, TheLongestJavaPathThatFitsStarts) {
  REQUIRE_JAVA();
  const fs::path location = pathOfLength(root_, 246);  // 246 + "/jre/bin/java": 259 characters
  installJava(location);
  useRegistry(launcherRegistry("5.0", location.string()));
  EXPECT_EQ(run({}).exitCode, 0);
  EXPECT_TRUE(this->report());
}

TEST_F(LauncherProgram, AnInstallLocationTooLongForTheJavaPathGivesMinusOne) {
  const fs::path location = pathOfLength(root_, 247);  // the Java path would need 261 bytes
  installJava(location);
  useRegistry(launcherRegistry("5.0", location.string()));
  const Outcome result = run({});
  // The launcher's -1 appears as 255 in waitpid's 8-bit exit status.
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.errors, "");
  expectJavaNeverRan();
}

TEST_F(LauncherProgram, AMissingJavaRuntimeGivesMinusOne) {
  useRegistry(launcherRegistry("5.0", install_.string()));  // no jre/bin/java there
  const Outcome result = run({});
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.errors, "");
}

TEST_F(LauncherProgram, WhenPinningFailsJavaNeverRunsAndTheExitCodeIsMinusOne) {
  standardInstallation();
  // Java and the registry are in order here, so only the failing pinning can keep Java from
  // starting.
  const fs::path launcher = placeLauncher(root_ / "pin-fails", LAUNCHER_PIN_FAILS_PROGRAM);
  const Outcome result = run({"a"}, launcher);
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.errors, "");
  expectJavaNeverRan();
}

TEST_F(LauncherProgram, ALauncherPathOfUpTo259CharactersGivesTheWorkingFolder) {
  REQUIRE_JAVA();
  standardInstallation();
  // 259 less the 15 characters of /LumasetManager gives a 244-character folder, and a launcher
  // path of exactly 259.
  const fs::path folder = pathOfLength(root_, 259 - std::string("/LumasetManager").size());
  EXPECT_EQ(run({}, placeLauncher(folder, LAUNCHER_PROGRAM)).exitCode, 0);
  const std::optional<Report> report = this->report();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->cwd, folder.string());
}

TEST_F(LauncherProgram, ALauncherPathTooLongForItsRoomGivesMinusOne) {
  standardInstallation();
  // One character more than above: a launcher path of 260 characters.
  const fs::path folder = pathOfLength(root_, 260 - std::string("/LumasetManager").size());
  const Outcome result = run({}, placeLauncher(folder, LAUNCHER_PROGRAM));
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.errors, "");
  expectJavaNeverRan();
}

// Each failed look-up: the message once on standard error, exit code 0, no Java.
struct LookUpCase {
  // Shown in the test's name and in failure output in place of the registry text.
  const char* name;
  std::string registry;  // empty: no registry file
};

// Makes gtest print a case by its name rather than by its bytes.
void PrintTo(const LookUpCase& lookUp, std::ostream* out) { *out << lookUp.name; }

class FailedLookUp : public LauncherProgram, public testing::WithParamInterface<LookUpCase> {};

TEST_P(FailedLookUp, ShowsTheMessageOnceAndExitsZero) {
  // Java is installed in every case, so only the failed registry look-up can keep it from running.
  installJava(install_);
  std::string registry = GetParam().registry;
  // @INSTALL@ is 9 characters long; each place it appears takes the real install folder.
  for (size_t at; (at = registry.find("@INSTALL@")) != std::string::npos;) registry.replace(at, 9, install_.string());
  // An empty text means no registry file is written at all.
  if (!registry.empty()) useRegistry(registry);
  const Outcome result = run({"arg"});
  EXPECT_EQ(result.exitCode, 0);
  // Exactly one copy of the message and nothing else on standard error.
  EXPECT_EQ(result.errors, kMessage);
  expectJavaNeverRan();
}

// Registry export pieces with CRLF line ends; each case below leaves out or spoils one step of the
// look-up.
const std::string kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";
const std::string kCurrentVersion = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Current Version]\r\n";
const std::string kVersionKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Lumaset\\5.0]\r\n";
// The version key for 5.0 with the install folder still as its placeholder, filled in by the test.
const std::string kInstall = kVersionKey + "\"InstallLocation\"=\"@INSTALL@\"\r\n";

// The cases break, in turn, the file, the current-version key, the Lumaset value (missing, empty,
// 256 characters), the version key (220 characters with the key's path before it, or an absent
// 4.0) and the install location (missing, empty, or / plus 259 characters).
INSTANTIATE_TEST_SUITE_P(
    LauncherProgram, FailedLookUp,
    testing::Values(
        LookUpCase{"NoRegistryFile", ""},
        LookUpCase{"NotARegistryFile", "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n"},
        LookUpCase{"NoCurrentVersionKey", kHeader + kInstall},
        LookUpCase{"NoLumasetValue", kHeader + kCurrentVersion + "\"Other\"=\"5.0\"\r\n" + kInstall},
        LookUpCase{"EmptyLumasetValue", kHeader + kCurrentVersion + "\"Lumaset\"=\"\"\r\n" + kInstall},
        LookUpCase{"LumasetValueTooLarge",
                   kHeader + kCurrentVersion + "\"Lumaset\"=\"" + std::string(256, '5') + "\"\r\n" + kInstall},
        LookUpCase{"VersionKeyOver255Characters",
                   launcherRegistry(std::string(220, '5'), "@INSTALL@")},
        LookUpCase{"NoVersionKey", kHeader + kCurrentVersion + "\"Lumaset\"=\"4.0\"\r\n" + kInstall},
        LookUpCase{"NoInstallLocation", kHeader + kCurrentVersion + "\"Lumaset\"=\"5.0\"\r\n" + kVersionKey +
                                            "\"Location\"=\"@INSTALL@\"\r\n"},
        LookUpCase{"EmptyInstallLocation", kHeader + kCurrentVersion + "\"Lumaset\"=\"5.0\"\r\n" + kVersionKey +
                                               "\"InstallLocation\"=\"\"\r\n"},
        LookUpCase{"InstallLocationLargerThanItsRoom", launcherRegistry("5.0", "/" + std::string(259, 'i'))}),
    [](const testing::TestParamInfo<LookUpCase>& info) { return std::string(info.param.name); });

}  // namespace
