/*
 * Runs one blocking connect-GET-disconnect exchange with a monitor. Any exception is turned into
 * one of the two error texts.
 */
#include "app/monitor/monitor_fetch.h"

#include "net/http_client.h"
#include "platform/code_page.h"

#include <exception>

namespace kyr {

FetchedReply TMdatain(THttpClient &client, const QString &address, std::chrono::milliseconds connectLimit)
{
    client.SetHost(address);
    try {
        client.Connect(connectLimit);
    } catch (const std::exception &) {
        // No GET was tried, so getFailed stays false and Disconnect is not called.
        return {ConnectErrorText.toString()};
    }

    FetchedReply reply;
    try {
        reply.text = FromCp1252(client.Get(QLatin1StringView("http://") + address + ReadingDocumentPath));
    } catch (const std::exception &) {
        reply = {GetErrorText.toString(), true};
    }
    // Reached after both a good GET and a failed one.
    client.Disconnect();
    return reply;
}

} // namespace kyr
