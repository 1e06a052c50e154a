#pragma once

#include <QObject>

#include <cstdint>
#include <initializer_list>

// The enumerations of the chart editor. They live in a namespace of their own because a namespace
// can carry only one meta-object, and are brought into kyr below.
namespace kyr::editor_enums {
Q_NAMESPACE

// The pages of the chart editor, in the order the editor's settings number them. cetMain is the
// series list of the "Chart" page, cetGeneral ... cet3D its other sub-pages, cetAllSeries the
// "Series" page, and the last four the "Data", "Export", "Tools" and "Print" pages.
enum TChartEditorTab {
    cetMain,
    cetGeneral,
    cetAxis,
    cetTitles,
    cetLegend,
    cetPanel,
    cetPaging,
    cetWalls,
    cet3D,
    cetSeriesGeneral,
    cetSeriesMarks,
    cetAllSeries,
    cetSeriesData,
    cetExport,
    cetTools,
    cetPrintPreview
};
Q_ENUM_NS(TChartEditorTab)

// The series commands the editor allows.
enum TChartEditorOption { ceAdd, ceDelete, ceChange, ceClone, ceDataSource, ceTitle, ceHelp };
Q_ENUM_NS(TChartEditorOption)

} // namespace kyr::editor_enums

namespace kyr {
using namespace editor_enums;

// A set of enumeration values (at most 32), stored as bits numbered by the values.
template <typename Enum>
class TEnumSet
{
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<Enum> values)
    {
        for (Enum value : values)
            m_bits |= Bit(value);
    }
    static constexpr TEnumSet FromBits(std::uint32_t bits)
    {
        TEnumSet set;
        set.m_bits = bits;
        return set;
    }

    constexpr bool Contains(Enum value) const { return (m_bits & Bit(value)) != 0; }
    constexpr void Include(Enum value) { m_bits |= Bit(value); }
    constexpr void Exclude(Enum value) { m_bits &= ~Bit(value); }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr std::uint32_t Bits() const { return m_bits; }
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

private:
    static constexpr std::uint32_t Bit(Enum value) { return std::uint32_t(1) << unsigned(value); }

    std::uint32_t m_bits = 0;
};

using TChartEditorHiddenTabs = TEnumSet<TChartEditorTab>;
using TChartEditorOptions = TEnumSet<TChartEditorOption>;

// Every series command: ceAdd to ceHelp.
inline constexpr TChartEditorOptions AllChartEditorOptions = TChartEditorOptions::FromBits(0x7f);

} // namespace kyr
