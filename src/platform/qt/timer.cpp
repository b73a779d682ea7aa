/*
 * Wraps a QTimer that calls the given function on each timeout, once or repeatedly depending on
 * which start method ran last.
 */
#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>

namespace varlow {

struct Timer::State {
    QTimer timer{QCoreApplication::instance()};
};

Timer::Timer(std::function<void()> onTimer) : Clock(std::make_unique<State>())
{
    QObject::connect(&Clock->timer, &QTimer::timeout, std::move(onTimer));
}

Timer::~Timer() = default;

void Timer::StartOnce(std::chrono::milliseconds delay)
{
    // Set on each start, since the mode of an earlier StartRepeating would otherwise remain.
    Clock->timer.setSingleShot(true);
    Clock->timer.start(delay);
}

void Timer::StartRepeating(std::chrono::milliseconds period)
{
    Clock->timer.setSingleShot(false);
    Clock->timer.start(period);
}

bool Timer::IsRunning() const
{
    return Clock->timer.isActive();
}

void Timer::Stop()
{
    Clock->timer.stop();
}

} // namespace varlow
