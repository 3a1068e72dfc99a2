/*
 * Keeps one replaceable source of the current time in a function-local static; currentDateTime
 * calls it when set and the system clock otherwise.
 */
#include "analytics_clock.h"

#include <utility>

namespace veldo::analytics
{

namespace
{
std::function<QDateTime()> &clockSource()
{
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime currentDateTime()
{
    const auto &source = clockSource();
    return source ? source() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock)
{
    clockSource() = std::move(clock);
}

} // namespace veldo::analytics
