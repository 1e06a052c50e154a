/*
 * Sends a file by mail through xdg-email, looked up on the PATH and run to completion before
 * returning.
 */
#include "chart/export/mail_sender.h"

#include "chart/series/chart_exception.h"

#include <QProcess>
#include <QStandardPaths>

namespace kyr {
namespace {

const QString MailProgram = QStringLiteral("xdg-email");
const QString Subject = QStringLiteral("Plotwise");
// xdg-email's exit code when the program could not be run at all.
constexpr int NotStarted = -1;

} // namespace

bool MailClientAvailable()
{
    return !QStandardPaths::findExecutable(MailProgram).isEmpty();
}

void MailAttachment(const QString &fileName)
{
    QProcess process;
    process.start(MailProgram, {QStringLiteral("--subject"), Subject, QStringLiteral("--attach"), fileName});
    // waitForFinished(-1) blocks without a time limit until the mail client exits.
    const bool finished = process.waitForStarted() && process.waitForFinished(-1);
    // A failed start or a crash collapses to -1; any code other than 0 raises, carrying that code
    // in the message.
    const int code = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : NotStarted;
    if (code != 0)
        throw ChartException(QStringLiteral("Can not email Plotwise. Mapi Error: %1").arg(code));
}

} // namespace kyr
