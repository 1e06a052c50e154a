/*
 * On each timer beat, records how far past the 10 ms interval the beat arrived and keeps the
 * largest delay. Once the report interval has passed, it writes the elapsed seconds and that
 * largest delay as one line, then starts a new period.
 */
#include "platform/event_loop_heartbeat.h"

#include <algorithm>

namespace kyr {

EventLoopHeartbeat::EventLoopHeartbeat(const QString &reportPath, QObject *parent)
    : QObject(parent)
    , m_report(reportPath)
{
    // If the file cannot be opened, the timer never starts, so Beat never runs.
    if (!m_report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(BeatInterval);
    connect(&m_timer, &QTimer::timeout, this, &EventLoopHeartbeat::Beat);
    m_sinceStart.start();
    m_timer.start();
}

void EventLoopHeartbeat::Beat()
{
    const qint64 nowMs = m_sinceStart.elapsed();
    // A beat at 57 ms after one at 30 ms gives 57 - 30 - 10 = 17 ms of delay.
    m_worstDelayMs = std::max(m_worstDelayMs, nowMs - m_lastBeatMs - BeatInterval.count());
    m_lastBeatMs = nowMs;
    if (nowMs - m_periodStartMs < ReportInterval.count())
        return;
    m_report.write(QByteArray::number(double(nowMs) / 1000.0, 'f', 3) + ' ' + QByteArray::number(m_worstDelayMs)
                   + '\n');
    m_report.flush();
    m_periodStartMs = nowMs;
    m_worstDelayMs = 0;
}

} // namespace kyr
