#pragma once

#include <QByteArray>
#include <QString>

namespace kyr {

// The parts of an http URL a GET needs.
struct THttpUrl
{
    QString host;
    quint16 port = 80;
    QByteArray target; // path, document and parameters, as sent in the request line
};

// Splits "http://[user[:password]@]host[:port][/path][?parameters][#fragment]". Backslashes count
// as slashes, the fragment is dropped, an empty path becomes "/". Throws EHttpError for another
// scheme, a malformed host or port, or a target with spaces, controls or non-ASCII characters.
THttpUrl ParseHttpUrl(const QString &url);

} // namespace kyr
