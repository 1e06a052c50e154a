#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace kyr {

// Status line and header lines of a response, as read, with the lookups the exchange needs.
class THttpResponse
{
public:
    void Clear();
    void SetStatusLine(QByteArray line);
    void AddHeaderLine(QByteArray line);

    const QByteArray &StatusLine() const { return m_statusLine; }
    // The number after the first space of the status line; -1 when there is none.
    int StatusCode() const { return m_statusCode; }
    const QList<QByteArray> &HeaderLines() const { return m_headerLines; }

    // The value of the first header line with this name (compared without regard to case),
    // trimmed, with its continuation lines appended after one space each.
    std::optional<QByteArray> Header(QByteArrayView name) const;

    bool HasContentLength() const { return Header("Content-Length").has_value(); }
    // -1 when absent or not a decimal number; a number too large for 64 bits reads as the
    // largest value, so it is refused as too long rather than taken for "no body".
    qint64 ContentLength() const;
    QByteArray TransferEncoding() const { return Header("Transfer-Encoding").value_or(QByteArray()); }
    bool HasLocation() const { return Header("Location").has_value(); }

    // True when the Connection or the Proxy-Connection header says "close".
    bool AsksToClose() const;

private:
    QByteArray m_statusLine;
    int m_statusCode = -1;
    QList<QByteArray> m_headerLines;
};

} // namespace kyr
