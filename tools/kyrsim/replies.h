#pragma once

#include "kyrsim/fault_mode.h"
#include "kyrsim/reading.h"

#include <QByteArray>

#include <random>

namespace kyr::sim {

inline constexpr char kDocumentPath[] = "/api/v1/json_data.asp";
inline constexpr qsizetype kOversizedPadding = 4 * 1024 * 1024;
inline constexpr qsizetype kGarbageSize = 256;
inline constexpr qsizetype kChunkSize = 16;

struct Reply
{
    enum class Delivery {
        AtOnce,
        Drip, // one byte every 300 ms
        Never, // the connection stays open without an answer
    };
    QByteArray bytes;
    Delivery delivery = Delivery::AtOnce;
    bool closeAfter = false; // the server closes the connection once the reply is out
};

// The answer of a monitor with the given fault to a GET of its reading document. Garbage bodies
// are drawn from random.
Reply documentReply(FaultMode fault, const Reading &reading, int monitorNumber, std::mt19937_64 &random);

enum class RequestError {
    BadRequest, // 400, and the connection closes
    NotFound, // 404
    MethodNotAllowed, // 405
};

// The answer to a request that is not a GET of the reading document.
Reply errorReply(RequestError error);

} // namespace kyr::sim
