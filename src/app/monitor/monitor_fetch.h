#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <chrono>

namespace kyr {

class THttpClient;

// Reply texts that stand for a failed exchange.
inline constexpr QStringView ConnectErrorText = u"Connect Error";
inline constexpr QStringView GetErrorText = u"Get Error";

// Time limit of the connect made before every GET.
inline constexpr std::chrono::milliseconds PollConnectTimeLimit{50};
// The reading document every monitor serves.
inline constexpr QLatin1StringView ReadingDocumentPath{"/api/v1/json_data.asp"};

// What asking a monitor brought back.
struct FetchedReply
{
    // The body, bytes taken as Windows-1252 text, or ConnectErrorText, or GetErrorText.
    QString text;
    // Whether a GET failed, which the poll counts. A body that happens to read "Get Error" is no
    // failed GET.
    bool getFailed = false;
};

// Asks the monitor at `address` ("host" or "host:port") for its reading document through
// `client`: connect within `connectLimit`, GET, disconnect. Blocks for as long as the exchange
// lasts and touches nothing but the client, so it may run on any thread that has the client to
// itself.
FetchedReply TMdatain(THttpClient &client, const QString &address,
                      std::chrono::milliseconds connectLimit = PollConnectTimeLimit);

} // namespace kyr
