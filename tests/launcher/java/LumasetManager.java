import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;

/**
 * Stands in for the manager application in the launcher's tests. It writes
 * how it was started to the file named by LUMASET_TEST_REPORT, one
 * "key=value" line per item (backslashes and line feeds in values escaped as
 * \\ and \n): each argument ("arg"), its working folder ("cwd"), the
 * processors it may run on ("cpus", Cpus_allowed_list of /proc/self/status),
 * its process id and process group ("pid", "pgid") and what each of its open
 * descriptors refers to ("fd"). It writes the file only after half a second,
 * so that a launcher that did not wait would find no file, and exits with 42.
 */
public class LumasetManager {
  public static void main(String[] args) throws Exception {
    StringBuilder out = new StringBuilder();
    for (String arg : args) line(out, "arg", arg);
    line(out, "cwd", Files.readSymbolicLink(Paths.get("/proc/self/cwd")).toString());
    for (String status : Files.readAllLines(Paths.get("/proc/self/status"), StandardCharsets.UTF_8)) {
      if (status.startsWith("Cpus_allowed_list:")) line(out, "cpus", status.substring(18).trim());
    }
    String stat = new String(Files.readAllBytes(Paths.get("/proc/self/stat")), StandardCharsets.UTF_8);
    String[] afterName = stat.substring(stat.lastIndexOf(')') + 2).split(" ");  // state, ppid, pgrp, ...
    line(out, "pid", Long.toString(ProcessHandle.current().pid()));
    line(out, "pgid", afterName[2]);
    try (DirectoryStream<Path> fds = Files.newDirectoryStream(Paths.get("/proc/self/fd"))) {
      for (Path fd : fds) {
        try {
          line(out, "fd", Files.readSymbolicLink(fd).toString());
        } catch (IOException gone) {
          // the directory stream's own descriptor
        }
      }
    }
    Thread.sleep(500);
    Path report = Paths.get(System.getenv("LUMASET_TEST_REPORT"));
    Path partial = Paths.get(report + ".partial");
    Files.write(partial, out.toString().getBytes(StandardCharsets.UTF_8));
    Files.move(partial, report, StandardCopyOption.ATOMIC_MOVE);
    System.exit(42);
  }

  private static void line(StringBuilder out, String key, String value) {
    out.append(key).append('=').append(value.replace("\\", "\\\\").replace("\n", "\\n")).append('\n');
  }
}
