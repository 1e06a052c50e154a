#pragma once

#include <QProcess>
#include <QString>

namespace kyr::e2e {

// An X server of the test's own (Xvfb) on a display number it picks itself, so that tests can
// run side by side. It stops with the object.
class VirtualDisplay
{
public:
    // Throws std::runtime_error when the server does not come up.
    VirtualDisplay();
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // ":<number>", for DISPLAY.
    const QString &Name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace kyr::e2e
