#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace kyr {

// Measures how late the thread's event loop answers: a timer asks for a beat every few
// milliseconds, and a beat that comes later than asked was held up by whatever ran before it.
// Once a second the worst delay of that second is appended to a text file as one line,
// "<seconds since start> <worst delay in ms>", so that a test or a person can see whether the
// window stayed responsive.
class EventLoopHeartbeat : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds BeatInterval{10};
    static constexpr std::chrono::milliseconds ReportInterval{1000};

    // Starts beating at once. The file is created, or emptied if it exists; if it cannot be
    // opened nothing is reported.
    explicit EventLoopHeartbeat(const QString &reportPath, QObject *parent = nullptr);

private:
    void Beat();

    QFile m_report;
    QTimer m_timer;
    QElapsedTimer m_sinceStart;
    qint64 m_lastBeatMs = 0;
    qint64 m_periodStartMs = 0;
    qint64 m_worstDelayMs = 0;
};

} // namespace kyr
