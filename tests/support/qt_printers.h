#pragma once

#include <QString>
#include <QStringView>

#include <ostream>

// Lets test failures show Qt strings as text rather than as bytes.
inline void PrintTo(QStringView text, std::ostream *out)
{
    *out << '"' << text.toString().toStdString() << '"';
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    PrintTo(QStringView(text), out);
}
