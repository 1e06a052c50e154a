/*
 * Builds a series' Format form from a table of factories keyed by name. The table is a
 * function-local static, so it exists at its first use, whichever registration comes first.
 * NewSeriesEditorForm looks up the name the series reports and falls back to a property editor for
 * gallery types that name none.
 */
#include "chart/editor/series_editor_forms.h"

#include "chart/editor/series_format_editors.h"
#include "chart/series/chart_exception.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"
#include "chart/types/series_registry.h"

#include <QHash>

namespace kyr {

namespace {

QHash<QString, TSeriesEditorFactory> &Forms()
{
    static QHash<QString, TSeriesEditorFactory> forms;
    return forms;
}

template <typename Series, typename Editor>
TSeriesEditorFactory EditorOf()
{
    // The series is checked with qobject_cast, so a series under this name that is not of the
    // expected class gets the property editor instead of a wrong cast.
    return [](TChartSeries &series) -> QWidget * {
        auto *typed = qobject_cast<Series *>(&series);
        if (!typed)
            return new TSeriesPropertyEditor(series);
        return new Editor(*typed);
    };
}

} // namespace

void RegisterSeriesEditorForm(const QString &name, TSeriesEditorFactory factory)
{
    // Registering a name again replaces its factory.
    if (factory)
        Forms().insert(name, std::move(factory));
    else
        Forms().remove(name);
}

void RegisterStandardSeriesEditorForms()
{
    RegisterSeriesEditorForm(QStringLiteral("TFastLineSeriesEditor"),
                             EditorOf<TFastLineSeries, TFastLineSeriesEditor>());
    RegisterSeriesEditorForm(QStringLiteral("TLineSeriesEditor"), EditorOf<TCustomSeries, TLineSeriesEditor>());
}

QWidget *NewSeriesEditorForm(TChartSeries &series)
{
    const QString name = series.EditorFormName();
    // The gallery's types without a form of their own edit their published properties.
    if (name.isEmpty() && TSeriesRegistry::Instance().FindSeriesClass(*series.metaObject()))
        return new TSeriesPropertyEditor(series);
    if (name.isEmpty())
        throw ChartException(QStringLiteral("%1: has no Editor Dialog").arg(series.objectName()));
    const auto found = Forms().constFind(name);
    if (found == Forms().constEnd())
        throw ChartException(QStringLiteral("%1: Invalid Editor Class: %2").arg(series.objectName(), name));
    return (*found)(series);
}

} // namespace kyr
