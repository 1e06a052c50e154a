/*
 * Turns an http URL into the host, port and request target a GET needs, by slicing the text. The
 * scheme is checked first. The authority runs to the first '/', '?' or '#', loses its user part,
 * and goes to ParseHostPort. What follows the authority, minus the fragment, becomes the target.
 */
#include "net/http_url.h"

#include "net/host_port.h"
#include "net/http_error.h"

#include <algorithm>

namespace kyr {
namespace {

constexpr QStringView kSchemeSeparator = u"://";

bool IsPrintableAscii(QChar c)
{
    return c.unicode() > u' ' && c.unicode() < 0x7f;
}

} // namespace

THttpUrl ParseHttpUrl(const QString &url)
{
    QString text = url;
    text.replace(u'\\', u'/');

    const qsizetype schemeEnd = text.indexOf(kSchemeSeparator);
    if (schemeEnd < 0 || QStringView(text).first(schemeEnd).compare(u"http", Qt::CaseInsensitive) != 0)
        throw EHttpError("Only http URLs are supported: " + url.toStdString());

    const QStringView rest = QStringView(text).sliced(schemeEnd + kSchemeSeparator.size());
    qsizetype authorityEnd = 0;
    while (authorityEnd < rest.size() && rest[authorityEnd] != u'/' && rest[authorityEnd] != u'?'
           && rest[authorityEnd] != u'#')
        ++authorityEnd;

    QStringView authority = rest.first(authorityEnd);
    // The last '@' ends the user part, so an '@' inside the password stays out of the host.
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority = authority.sliced(at + 1);
    const std::optional<THostPort> hostPort = ParseHostPort(authority);
    if (!hostPort)
        throw EHttpError("Malformed host or port in URL: " + url.toStdString());

    QStringView target = rest.sliced(authorityEnd);
    if (const qsizetype hash = target.indexOf(u'#'); hash >= 0)
        target = target.first(hash);
    // Checked after the fragment is cut, so spaces or non-ASCII characters in a fragment never
    // fail the URL.
    if (!std::all_of(target.begin(), target.end(), IsPrintableAscii))
        throw EHttpError("Malformed path in URL: " + url.toStdString());

    THttpUrl result{hostPort->host, hostPort->port, target.toLatin1()};
    if (!result.target.startsWith('/'))
        result.target.prepend('/');
    return result;
}

} // namespace kyr
