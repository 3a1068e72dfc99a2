#pragma once

#include <QDateTime>

#include <functional>

namespace veldo::analytics
{

// The one source of "now" for queue times and hit ages, so that the four-hour
// expiry and the queue time can be checked without waiting.
QDateTime currentDateTime();

// Replaces the source of "now"; an empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);

} // namespace veldo::analytics
