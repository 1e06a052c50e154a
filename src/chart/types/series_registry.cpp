/*
 * Keeps the gallery entries in a vector in registration order; Register overwrites an entry with
 * the same tab and name where it stands, so the order of names and pages stays the same. Every
 * lookup is a linear scan of that vector. Instance builds one registry on first use and fills it
 * with the standard types before handing it out. Create pairs an entry's series factory with its
 * function factory.
 */
#include "chart/types/series_registry.h"

#include "chart/series/chart_series.h"

#include <QMetaObject>

#include <algorithm>

namespace kyr {

TSeriesRegistry &TSeriesRegistry::Instance()
{
    // Function-local statics are initialised once, even with threads, so the standard types are
    // registered exactly once, before any caller sees the registry.
    static TSeriesRegistry *registry = [] {
        static TSeriesRegistry instance;
        RegisterStandardSeriesTypes(instance);
        return &instance;
    }();
    return *registry;
}

void TSeriesRegistry::Register(TSeriesGalleryEntry entry)
{
    const auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const TSeriesGalleryEntry &each) {
        return each.Tab == entry.Tab && each.GalleryName == entry.GalleryName;
    });
    // Replacing in place keeps the entry's position, and with it the order of pages and entries.
    if (same != m_entries.end())
        *same = std::move(entry);
    else
        m_entries.push_back(std::move(entry));
}

QList<const TSeriesGalleryEntry *> TSeriesRegistry::Entries(TGalleryTab tab, const QString &page) const
{
    QList<const TSeriesGalleryEntry *> found;
    // The pointers point into m_entries; a later Register that appends can reallocate the vector
    // and leave them dangling.
    for (const TSeriesGalleryEntry &entry : m_entries) {
        if (entry.Tab == tab && entry.GalleryPage == page)
            found.append(&entry);
    }
    return found;
}

QStringList TSeriesRegistry::Pages(TGalleryTab tab) const
{
    QStringList pages;
    for (const TSeriesGalleryEntry &entry : m_entries) {
        if (entry.Tab == tab && !pages.contains(entry.GalleryPage))
            pages.append(entry.GalleryPage);
    }
    // Only an index above 0 moves: -1 (no Standard page) and 0 (already first) leave the list as
    // it is.
    if (const qsizetype standard = pages.indexOf(QString(StandardPage)); standard > 0)
        pages.move(standard, 0);
    return pages;
}

const TSeriesGalleryEntry *TSeriesRegistry::Find(TGalleryTab tab, const QString &galleryName) const
{
    for (const TSeriesGalleryEntry &entry : m_entries) {
        if (entry.Tab == tab && entry.GalleryName == galleryName)
            return &entry;
    }
    return nullptr;
}

const TSeriesGalleryEntry *TSeriesRegistry::FindSeriesClass(const QMetaObject &seriesClass) const
{
    for (const TSeriesGalleryEntry &entry : m_entries) {
        // Only Series-tab entries match, so function entries that use the same series class are
        // passed over, and a subclass does not match its base's entry.
        if (entry.Tab == TGalleryTab::Series && entry.SeriesClass == &seriesClass)
            return &entry;
    }
    return nullptr;
}

QString TSeriesRegistry::GalleryName(const TChartSeries &series) const
{
    const TSeriesGalleryEntry *entry = FindSeriesClass(*series.metaObject());
    return entry ? entry->GalleryName : QString::fromLatin1(series.metaObject()->className());
}

QString TSeriesRegistry::FunctionName(const TSeriesFunction *function) const
{
    if (!function)
        return {};
    for (const TSeriesGalleryEntry &entry : m_entries) {
        // typeid of the dereferenced function gives its dynamic type, and the first entry of
        // exactly that type supplies the name.
        if (entry.FunctionType && *entry.FunctionType == typeid(*function))
            return entry.GalleryName;
    }
    return {};
}

std::unique_ptr<TChartSeries> TSeriesRegistry::CreateSeries(const QMetaObject &seriesClass) const
{
    const TSeriesGalleryEntry *entry = FindSeriesClass(seriesClass);
    return entry ? entry->CreateSeries() : nullptr;
}

std::unique_ptr<TChartSeries> TSeriesRegistry::Create(const TSeriesGalleryEntry &entry) const
{
    std::unique_ptr<TChartSeries> series = entry.CreateSeries();
    // Function entries give the new series a fresh function of their type.
    if (entry.CreateFunction)
        series->SetSeriesFunction(entry.CreateFunction());
    return series;
}

} // namespace kyr
