// The program's start against a bare Qt window's: each started as a process
// on a virtual X server of its own until its window is mapped (the server's
// MapNotify, not a sleep), the two alternated pair by pair, with the peak
// memory the kernel counted for each. Cases: the default start, a kept place
// (its chart in the cache), a kept place and moment following the clock,
// night colours, another language (German) and the deep sky shown. Prints the medians and their ratios and writes them
// as Google Benchmark JSON for bench_ratios. Usage: bench_startup [PAIRS [RESULTS.json]]   (9 pairs by default);
// QUORVEL_STARTUP_PROGRAM names another build of the program to start, so
// that two builds can be measured in one sitting.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// After the window is mapped each process runs this long more before it is
// stopped, so that what it does just after showing counts in its peak.
constexpr auto kSettle = std::chrono::milliseconds(700);

struct Case {
    const char *name;
    const char *settings; // the kept settings, or none
    const char *locale = "C.UTF-8";
};

const Case kCases[] = {
    {"default", nullptr},
    {"kept_place", "[place]\nlatitude=-34\nlongitude=151\ncity=Sydney\nzone=Australia/Sydney\n"},
    {"kept_moment_follow",
     "[place]\nlatitude=-34\nlongitude=151\ncity=Sydney\nzone=Australia/Sydney\n[moment]\nfollow=true\n"},
    {"night", "[display]\nnight=true\n"},
    {"another_language", nullptr, "de_DE.UTF-8"},
    {"deep_sky", "[display]\ndeepsky=true\n"},
};

struct Start {
    double seconds;
    double peakMegabytes;
};

// A virtual X server on a free display, until the run ends.
struct Server {
    pid_t pid = -1;
    std::string display;

    bool Open()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes the number and then a newline: both are read
        // before the pipe closes, or the server fails writing to it.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return false;
        display = ":" + number;
        return true;
    }
    ~Server()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

long WindowPid(Display *display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// Starts `program` with `environment` and waits for its top-level window to
// be mapped; negative seconds when it was not within 30 s.
Start StartOnce(Display *display, const std::string &program, const std::vector<std::string> &environment)
{
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string &variable : environment)
            putenv(const_cast<char *>(variable.c_str()));
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    double seconds = -1;
    while (seconds < 0 && Clock::now() - begin < std::chrono::seconds(30)) {
        if (!XPending(display)) {
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
            WindowPid(display, event.xmap.window) == pid)
            seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    }
    std::this_thread::sleep_for(kSettle);
    kill(pid, SIGTERM);
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {seconds, usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Result {
    std::string name;
    double seconds, megabytes;
};

} // namespace

int main(int argc, char **argv)
{
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 9;
    const std::string json = argc > 2 ? argv[2] : "";
    const char *other = std::getenv("QUORVEL_STARTUP_PROGRAM");
    const char *program = other && *other ? other : QUORVEL_PROGRAM;
    Server server;
    if (pairs < 1 || !server.Open()) {
        std::fprintf(stderr, "bench_startup: %s\n", pairs < 1 ? "PAIRS must be 1 or more" : "Xvfb did not start");
        return 2;
    }
    Display *display = XOpenDisplay(server.display.c_str());
    if (!display) {
        std::fprintf(stderr, "bench_startup: cannot open display %s\n", server.display.c_str());
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<Result> results;
    std::printf("%-20s %10s %10s %7s %10s %10s %8s\n", "case", "start (s)", "bare (s)", "ratio", "peak (MB)",
                "bare (MB)", "over");
    for (const Case &c : kCases) {
        const fs::path home = fs::temp_directory_path() / ("quorvel-startup-" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "config/Quorvel");
        fs::create_directories(home / "runtime");
        fs::permissions(home / "runtime", fs::perms::owner_all);
        if (c.settings)
            std::ofstream(home / "config/Quorvel/Quorvel800x600.conf") << c.settings;
        const std::vector<std::string> environment = {
            "DISPLAY=" + server.display,
            "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_CACHE_HOME=" + (home / "cache").string(),
            "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
            std::string("LC_ALL=") + c.locale,
            std::string("LANG=") + c.locale,
            "LANGUAGE=",
            "QT_QPA_PLATFORM=xcb",
        };
        // One start of each first, unmeasured: the files in the page cache,
        // and the kept place's chart in the cache folder.
        StartOnce(display, program, environment);
        StartOnce(display, QUORVEL_BARE_WINDOW, environment);
        std::vector<double> ours, bare, ourPeak, barePeak;
        for (int pair = 0; pair < pairs; ++pair)
            for (int turn = 0; turn < 2; ++turn) {
                const bool ourTurn = (pair + turn) % 2 == 0;
                const Start start = StartOnce(display, ourTurn ? program : QUORVEL_BARE_WINDOW, environment);
                if (start.seconds < 0) {
                    std::fprintf(stderr, "bench_startup: %s: no window was mapped within 30 s\n",
                                 ourTurn ? "the program" : "the bare window");
                    return 1;
                }
                (ourTurn ? ours : bare).push_back(start.seconds);
                (ourTurn ? ourPeak : barePeak).push_back(start.peakMegabytes);
            }
        fs::remove_all(home);
        const Result us{std::string("BM_Startup/") + c.name, Median(ours), Median(ourPeak)};
        const Result floor{std::string("BM_Startup/") + c.name + "_bare", Median(bare), Median(barePeak)};
        std::printf("%-20s %10.3f %10.3f %7.2f %10.1f %10.1f %+8.1f\n", c.name, us.seconds, floor.seconds,
                    us.seconds / floor.seconds, us.megabytes, floor.megabytes, us.megabytes - floor.megabytes);
        std::fflush(stdout);
        results.push_back(us);
        results.push_back(floor);
    }
    XCloseDisplay(display);

    if (!json.empty()) {
        std::ofstream out(json);
        out << "{\n  \"benchmarks\": [\n";
        for (std::size_t i = 0; i < results.size(); ++i)
            out << "    {\"name\": \"" << results[i].name << "_median\", \"run_name\": \"" << results[i].name
                << "\", \"aggregate_name\": \"median\", \"real_time\": " << results[i].seconds * 1e3
                << ", \"time_unit\": \"ms\", \"peak_memory_MB\": " << results[i].megabytes << "}"
                << (i + 1 < results.size() ? ",\n" : "\n");
        out << "  ]\n}\n";
        if (!out) {
            std::fprintf(stderr, "bench_startup: cannot write %s\n", json.c_str());
            return 1;
        }
    }
    return 0;
}
