// Runs commands one after another, each as a process of its own, and tells their wall time, their CPU
// time (user + system, with the processes they waited for) and the largest peak memory among them.
//
//   bench_process_usage RESULT-FILE < COMMANDS
//
// COMMANDS: a command a line, its arguments separated by tabs. RESULT-FILE receives
// "<wall seconds> <CPU seconds> <peak KB>". The commands' output goes where this program's goes. Ends
// at the first command that fails, with its status.
//
// Why a program of its own: a process is charged the peak memory of the process it was started from as
// it stood at the start, so a script's own memory would count in every peak it measured. This one
// holds next to nothing when it starts a command.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::vector<char*> Arguments(char* line)
{
    std::vector<char*> arguments;
    for (char* field = std::strtok(line, "\t\n"); field; field = std::strtok(nullptr, "\t\n"))
        arguments.push_back(field);
    arguments.push_back(nullptr);
    return arguments;
}

double Seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESULT-FILE < COMMANDS\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    double cpu = 0;
    long peak = 0;
    char* line = nullptr;
    size_t room = 0;
    int status = 0;
    while (status == 0 && getline(&line, &room, stdin) > 0) {
        std::vector<char*> arguments = Arguments(line);
        if (arguments.size() < 2)
            continue;
        pid_t child = 0;
        if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", arguments[0]);
            status = 127;
            break;
        }
        int waited = 0;
        rusage usage{};
        if (wait4(child, &waited, 0, &usage) < 0) {
            status = 1;
            break;
        }
        cpu += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
        peak = std::max(peak, usage.ru_maxrss);
        status = WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
    }
    std::free(line);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    FILE* result = std::fopen(argv[1], "w");
    if (!result)
        return 2;
    std::fprintf(result, "%.6f %.6f %ld\n", wall, cpu, peak);
    std::fclose(result);
    return status;
}
