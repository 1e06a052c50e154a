#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

struct QMetaObject;

namespace kyr {

class TChartSeries;
class TSeriesFunction;

// The two upper tabs of the chart editor's gallery.
enum class TGalleryTab { Series, Functions };

// One choice of the gallery: a series type, or a function with the series type that shows it.
struct TSeriesGalleryEntry
{
    QString GalleryName;
    // The lower tab of the gallery the entry sits on ("Standard").
    QString GalleryPage;
    TGalleryTab Tab = TGalleryTab::Series;
    const QMetaObject *SeriesClass = nullptr;
    std::function<std::unique_ptr<TChartSeries>()> CreateSeries;
    // Functions only.
    std::function<std::unique_ptr<TSeriesFunction>()> CreateFunction;
    const std::type_info *FunctionType = nullptr;

    bool IsFunction() const { return Tab == TGalleryTab::Functions; }
};

// The series types and functions the chart editor offers, for the whole program. The twelve
// standard types and the seven functions are registered when it is first used.
class TSeriesRegistry
{
public:
    // The program's registry.
    static TSeriesRegistry &Instance();
    // An empty registry (the program uses Instance()).
    TSeriesRegistry() = default;

    // Adds the series type (name on the "Series" tab) on the gallery page.
    template <typename Series>
    void RegisterSeries(const QString &galleryName, const QString &galleryPage = QString(StandardPage))
    {
        Register({galleryName,
                  galleryPage,
                  TGalleryTab::Series,
                  &Series::staticMetaObject,
                  [] { return std::make_unique<Series>(); },
                  {},
                  nullptr});
    }
    // Adds a function on the "Functions" tab, shown and created with a series of type Series.
    template <typename Series, typename Function>
    void RegisterFunction(const QString &galleryName, const QString &galleryPage = QString(StandardPage))
    {
        Register({galleryName, galleryPage, TGalleryTab::Functions, &Series::staticMetaObject,
                  [] { return std::make_unique<Series>(); }, [] { return std::make_unique<Function>(); },
                  &typeid(Function)});
    }
    // An entry with the name on the same tab is replaced.
    void Register(TSeriesGalleryEntry entry);

    const std::vector<TSeriesGalleryEntry> &Entries() const { return m_entries; }
    // The entries of one tab and page, in registration order.
    QList<const TSeriesGalleryEntry *> Entries(TGalleryTab tab, const QString &page) const;
    // The pages of the tab, "Standard" first, then in registration order.
    QStringList Pages(TGalleryTab tab) const;

    const TSeriesGalleryEntry *Find(TGalleryTab tab, const QString &galleryName) const;
    // The "Series" entry of exactly this class.
    const TSeriesGalleryEntry *FindSeriesClass(const QMetaObject &seriesClass) const;
    // The gallery name of the series' type; the class name for an unregistered type.
    QString GalleryName(const TChartSeries &series) const;
    // The name of the function's entry; empty for none or an unregistered one.
    QString FunctionName(const TSeriesFunction *function) const;

    // A new series of the registered class; null for a class that is not registered.
    std::unique_ptr<TChartSeries> CreateSeries(const QMetaObject &seriesClass) const;
    // A new series of the entry, with its function when it is one.
    std::unique_ptr<TChartSeries> Create(const TSeriesGalleryEntry &entry) const;

    // A constant, so that registering from static initialisers is safe.
    static constexpr QLatin1String StandardPage = QLatin1String("Standard");

private:
    std::vector<TSeriesGalleryEntry> m_entries;
};

// Registers the twelve series types and the seven functions (standard_series_types.cpp).
void RegisterStandardSeriesTypes(TSeriesRegistry &registry);

} // namespace kyr
