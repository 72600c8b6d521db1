// The service's own clock: real time, optionally sped up, optionally pushed forward by tests.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

class ServiceClock {
public:
    // `start` is the service time at construction; `scale` multiplies the real time that passes.
    ServiceClock(QDateTime start, double scale);

    QDateTime now() const;
    QDate today() const { return now().date(); }
    // Seconds of service time between `from` and now.
    double secondsSince(const QDateTime& from) const;
    void advance(double seconds);

private:
    QDateTime m_start;
    double m_scale;
    double m_advancedMs = 0;
    QElapsedTimer m_real;
};
