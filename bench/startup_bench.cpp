// Whole-process costs of starting the programs: each given program runs until its first
// wait for input, where an empty script ends it, several times; the medians of its CPU
// time, wall time and peak memory are printed. `--window` starts it with the window
// (a display is needed, for example `xvfb-run -a startup_bench --window build/bin/*`).
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 21;

struct Run {
    double cpu_ms = 0, wall_ms = 0, rss_mib = 0;
    int status = -1;
};

Run run_once(const char* program) {
    Run r;
    auto start = std::chrono::steady_clock::now();
    const char* argv[] = {program, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        return r;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    r.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.cpu_ms = (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 +
                double(u.ru_utime.tv_usec + u.ru_stime.tv_usec)) / 1e3;
    r.rss_mib = double(u.ru_maxrss) / 1024.0;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    char script[] = "/tmp/startup_bench.XXXXXX";
    int fd = ::mkstemp(script);
    if (fd < 0) return 1;
    ::close(fd);
    ::setenv("PC98_SCRIPT", script, 1);
    ::setenv("PC98_VIDEO", window ? "window" : "none", 1);
    std::printf("%-40s %10s %10s %10s %7s\n", "program", "cpu ms", "wall ms", "peak MiB", "status");
    for (int i = window ? 2 : 1; i < argc; ++i) {
        std::vector<double> cpu, wall, rss;
        int status = 0;
        for (int n = 0; n < kRuns; ++n) {
            Run r = run_once(argv[i]);
            cpu.push_back(r.cpu_ms);
            wall.push_back(r.wall_ms);
            rss.push_back(r.rss_mib);
            status = r.status;
        }
        std::printf("%-40s %10.2f %10.2f %10.1f %7d\n", argv[i], median(cpu), median(wall),
                    median(rss), status);
    }
    ::unlink(script);
    return 0;
}
