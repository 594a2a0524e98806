#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

// A sequence that waits: a coroutine that starts when it is awaited and, when
// it ends, resumes the coroutine that awaited it. Its waits (an HttpGet, see
// http_get.h, or anything that resumes it from a scheduler's alarm) suspend
// it and return to the event loop, and are ended by their answer or alarm.
// A sequence whose waits are all over at once runs to its end without ever
// suspending, so it keeps the order of events of a plain call. Dropping a
// Task that has not ended destroys it where it waits, which cancels that
// wait. The game throws no exceptions: one that escapes a sequence ends the
// program.
template <typename T = void>
class Task;

namespace taskdetail {

struct PromiseBase {
    std::coroutine_handle<> continuation = std::noop_coroutine();

    std::suspend_always initial_suspend() noexcept { return {}; }
    // Hands over to the awaiting coroutine, if any, without growing the stack.
    struct ResumeContinuation {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept
        {
            return ended.promise().continuation;
        }
        void await_resume() noexcept {}
    };
    ResumeContinuation final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    void return_value(T v) { value.emplace(std::move(v)); }
    T take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() noexcept {}
};

} // namespace taskdetail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = taskdetail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

private:
    void reset()
    {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

template <typename T>
Task<T> taskdetail::Promise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> taskdetail::Promise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

// A sequence started from an event handler: it runs at once up to its first
// wait and returns there; it goes on as its waits end, and `whenDone` is
// called when it has ended (at once when it never waited). Dropping the Job
// while the sequence waits cancels it there: nothing after that wait runs
// and `whenDone` is not called. `whenDone` may drop the Job once it waited
// (not when the sequence ends within the Job's making).
class [[nodiscard]] Job {
public:
    Job() = default;
    template <typename T>
    explicit Job(Task<T> task, std::function<void()> whenDone = {})
    {
        handle_ = run(std::move(task)).handle;
        handle_.promise().whenDone = std::move(whenDone);
        handle_.resume();
    }
    Job(Job&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Job& operator=(Job&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Job() { reset(); }

    // Started and not yet ended.
    bool running() const { return handle_ && !handle_.done(); }

private:
    struct Runner {
        struct promise_type {
            std::function<void()> whenDone;

            Runner get_return_object() noexcept
            {
                return {std::coroutine_handle<promise_type>::from_promise(*this)};
            }
            std::suspend_always initial_suspend() noexcept { return {}; }
            // Tells of the end once the runner is suspended for good, so that
            // the call may destroy it.
            struct TellEnd {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> ended) noexcept
                {
                    if (std::function<void()> told = std::move(ended.promise().whenDone))
                        told();
                }
                void await_resume() noexcept {}
            };
            TellEnd final_suspend() noexcept { return {}; }
            void return_void() noexcept {}
            void unhandled_exception() noexcept { std::terminate(); }
        };
        std::coroutine_handle<promise_type> handle;
    };

    template <typename T>
    static Runner run(Task<T> task)
    {
        co_await std::move(task);
    }

    void reset()
    {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    std::coroutine_handle<Runner::promise_type> handle_;
};
