// Calls a function from the message loop, once or at intervals.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace varlow {

class Timer {
public:
    explicit Timer(std::function<void()> onTimer);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void StartOnce(std::chrono::milliseconds delay);
    void StartRepeating(std::chrono::milliseconds period);
    void Stop();
    bool IsRunning() const;

private:
    struct State;
    std::unique_ptr<State> Clock;
};

} // namespace varlow
