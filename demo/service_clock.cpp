/*
 * Service time is the start instant plus real elapsed milliseconds times the scale, plus advanced
 * milliseconds. At scale 60, two real seconds read as two minutes later.
 */
#include "service_clock.h"

#include <cmath>

ServiceClock::ServiceClock(QDateTime start, double scale)
    : m_start(std::move(start)), m_scale(scale) {
    m_real.start();
}

QDateTime ServiceClock::now() const {
    const double ms = double(m_real.elapsed()) * m_scale + m_advancedMs;
    return m_start.addMSecs(qint64(std::llround(ms)));
}

double ServiceClock::secondsSince(const QDateTime& from) const {
    return double(from.msecsTo(now())) / 1000.0;
}

void ServiceClock::advance(double seconds) {
    // Zero or negative advances are ignored, so advance cannot move the clock back.
    if (seconds > 0)
        m_advancedMs += seconds * 1000.0;
}
