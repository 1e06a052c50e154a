#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kyr {

// The records of a minimal spreadsheet stream (BIFF): 16-bit little-endian record type and
// length, then the record's data.
class TBiffWriter
{
public:
    void Bof();
    void Dimensions(int rowCount, int columnCount);
    void Number(int row, int column, double value);
    // Windows-1252 text, cut to 255 bytes.
    void Label(int row, int column, const QString &text);
    void Blank(int row, int column);
    void Eof();

    const QByteArray &Bytes() const { return m_bytes; }

private:
    void Record(std::uint16_t type, std::uint16_t length);
    void CellStart(std::uint16_t type, std::uint16_t length, int row, int column);
    void Word(std::uint16_t value);

    QByteArray m_bytes;
};

} // namespace kyr
