#pragma once

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <vector>

// Something sequences (task.h) wait for: `co_await occasion.wait()` goes on
// when `happen()` is next called. Each call of `happen()` resumes, in order,
// the sequences that waited when it was called; a sequence dropped while it
// waits is forgotten. The occasion outlives whatever waits for it.
class Occasion {
public:
    class [[nodiscard]] Wait {
    public:
        explicit Wait(Occasion& occasion) : occasion_(occasion) {}
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
        ~Wait() { std::erase(occasion_.waiting_, this); }

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            waiting_ = waiting;
            round_ = occasion_.round_;
            occasion_.waiting_.push_back(this);
        }
        void await_resume() const noexcept {}

    private:
        friend class Occasion;
        Occasion& occasion_;
        std::coroutine_handle<> waiting_;
        std::uint64_t round_ = 0;
    };

    Occasion() = default;
    Occasion(const Occasion&) = delete;
    Occasion& operator=(const Occasion&) = delete;

    Wait wait() { return Wait(*this); }

    void happen()
    {
        const std::uint64_t round = round_++;
        // A resumed sequence may drop other waits, or wait again (for the
        // next time): each is looked up afresh.
        while (!waiting_.empty() && waiting_.front()->round_ <= round) {
            Wait* first = waiting_.front();
            waiting_.erase(waiting_.begin());
            first->waiting_.resume();
        }
    }

private:
    std::vector<Wait*> waiting_;
    std::uint64_t round_ = 0;
};
