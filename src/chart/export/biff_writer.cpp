/*
 * Appends spreadsheet records to one byte buffer, in the order they are called. Each public method
 * writes a header of type and length through Record; cell records add row, column and three zero
 * attribute bytes through CellStart, then their own data. The caller orders the calls, with Bof
 * first and Eof last, and reads the result from Bytes.
 */
#include "chart/export/biff_writer.h"

#include "platform/code_page.h"

#include <QtEndian>

namespace kyr {
namespace {

constexpr std::uint16_t BlankRecord = 0x0001;
constexpr std::uint16_t NumberRecord = 0x0003;
constexpr std::uint16_t LabelRecord = 0x0004;
constexpr std::uint16_t EofRecord = 0x000A;
constexpr std::uint16_t DimensionsRecord = 0x0200;
constexpr std::uint16_t BofRecord = 0x0809;
// Row, column and the three attribute bytes every cell starts with.
constexpr std::uint16_t CellHeaderLength = 7;
constexpr int MaxLabelLength = 255;

} // namespace

void TBiffWriter::Bof()
{
    Record(BofRecord, 8);
    // These eight literal bytes are the record's whole data and must stay as long as the 8 given
    // in the header above.
    m_bytes.append("\x00\x00\x10\x00\x00\x00\x00\x00", 8);
}

void TBiffWriter::Dimensions(int rowCount, int columnCount)
{
    Record(DimensionsRecord, 10);
    Word(0);
    // Counts are cut to 16 bits, so a count above 65535 wraps.
    Word(static_cast<std::uint16_t>(rowCount));
    Word(0);
    Word(static_cast<std::uint16_t>(columnCount));
    Word(0);
}

void TBiffWriter::Number(int row, int column, double value)
{
    CellStart(NumberRecord, CellHeaderLength + 8, row, column);
    char bytes[8];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 8);
}

void TBiffWriter::Label(int row, int column, const QString &text)
{
    const QByteArray bytes = ToCp1252(text).left(MaxLabelLength);
    // The length is the 7 header bytes plus one count byte plus the text: "Sales" gives 7 + 1 + 5
    // = 13. The cut to 255 keeps the count within its single byte.
    CellStart(LabelRecord, static_cast<std::uint16_t>(CellHeaderLength + 1 + bytes.size()), row, column);
    m_bytes.append(static_cast<char>(bytes.size()));
    m_bytes.append(bytes);
}

void TBiffWriter::Blank(int row, int column)
{
    CellStart(BlankRecord, CellHeaderLength, row, column);
}

void TBiffWriter::Eof()
{
    Record(EofRecord, 0);
}

void TBiffWriter::Record(std::uint16_t type, std::uint16_t length)
{
    Word(type);
    Word(length);
}

void TBiffWriter::CellStart(std::uint16_t type, std::uint16_t length, int row, int column)
{
    Record(type, length);
    Word(static_cast<std::uint16_t>(row));
    Word(static_cast<std::uint16_t>(column));
    m_bytes.append(3, '\0');
}

void TBiffWriter::Word(std::uint16_t value)
{
    // Low byte first: 0x0809 is written as 09 then 08.
    m_bytes.append(static_cast<char>(value & 0xFF));
    m_bytes.append(static_cast<char>(value >> 8));
}

} // namespace kyr
