#pragma once

#include <chrono>
#include <string>
#include <vector>

// A program started by the benchmark, with its output thrown away. The
// destructor ends it with SIGTERM (its normal end), and with SIGKILL when it
// has not ended five seconds later.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& environment,
                 const std::vector<std::string>& arguments = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The resident memory now, in bytes; 0 when it cannot be read.
    long long residentBytes() const;
    // Sends SIGTERM and waits for the end; true when it ended by itself.
    bool end();
    // Waits for it to end by itself; true when it ended with status 0.
    bool finished();

private:
    int pid_ = -1;
    bool reaped_ = false;
};

// The environment of this process with the given entries (NAME=value) put
// in place of those of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides);
