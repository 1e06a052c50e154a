// Feeds arbitrary bytes to the response reading of the HTTP client, as a monitor could send them.
// The first input byte picks how the bytes arrive (piece size, and whether the peer closes or
// stalls at the end); the rest is the response.

#include "net/http_error.h"
#include "net/http_limits.h"
#include "net/http_response_reader.h"
#include "net/memory_byte_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace kyr;
    if (size == 0)
        return 0;

    const std::uint8_t delivery = data[0];
    const qsizetype piece = delivery & 0x7f ? delivery & 0x7f : kHttpRecvBufferSize;
    const auto atEnd = delivery & 0x80 ? TMemoryByteSource::TAtEnd::Stall : TMemoryByteSource::TAtEnd::Close;
    TMemoryByteSource source(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)), piece, atEnd);

    TInputBuffer input;
    THttpResponse head;
    THttpResponseReader reader(source, input, std::chrono::steady_clock::now() + std::chrono::hours(1));
    try {
        const TGetOutcome outcome = reader.ReadGetResponse(head);
        // What the reader promises whatever comes in.
        if (outcome.body.size() > kHttpMaxBodyBytes || (!outcome.accepted && !outcome.body.isEmpty())
            || (outcome.accepted && (head.StatusCode() < 200 || head.StatusCode() > 299)))
            std::abort();
        for (const QByteArray &line : head.HeaderLines()) {
            if (line.size() > kHttpMaxLineLength)
                std::abort();
        }
        (void)head.AsksToClose();
    } catch (const EHttpError &) {
        // A refused stream is an expected outcome.
    }
    return 0;
}
