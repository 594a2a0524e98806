/*
 * Starts a program with posix_spawn, its output and errors sent to /dev/null, and keeps its pid
 * and whether it has been reaped. end() asks it to stop with SIGTERM and waits up to five seconds;
 * finished() blocks until it exits; the destructor falls back to SIGKILL. residentBytes reads its
 * memory from /proc, and environmentWith builds the environment the constructor takes.
 */
#include "child_process.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& environment,
                           const std::vector<std::string>& arguments)
{
    // argv[0] is the program path; the casts only fit posix_spawn's char* arrays.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // When the spawn fails pid_ stays -1, so started() is false and end() and finished() do
    // nothing.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess()
{
    // end() runs first so the program gets its normal SIGTERM; SIGKILL and a blocking wait follow
    // only when it has not exited within five seconds.
    if (started() && !reaped_ && !end()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

long long ChildProcess::residentBytes() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long long kib = 0;
            status >> kib;
            return kib * 1024;
        }
        // Skips the rest of the line so the next read is a key; VmRSS is given in kB, hence the
        // multiply by 1024.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

bool ChildProcess::end()
{
    if (!started() || reaped_)
        return reaped_;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG waitpid returns 0 while the child still runs; it is polled every 20 ms.
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            reaped_ = true;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool ChildProcess::finished()
{
    if (!started() || reaped_)
        return false;
    int status = 0;
    // reaped_ is set even on a nonzero exit, so the destructor never signals a pid already reaped.
    reaped_ = ::waitpid(pid_, &status, 0) == pid_;
    return reaped_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides)
{
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& o : overrides)
            replaced = replaced || nameOf(o) == nameOf(entry);
        if (!replaced)
            result.push_back(entry);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}
