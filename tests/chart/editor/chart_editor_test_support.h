#pragma once

#include "chart/editor/editor_errors.h"
#include "chart/render/chart.h"
#include "chart/series/fast_line_series.h"
#include "support/qt_printers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kyr::test {

// A chart like the program's voltage chart: flat, with a line of one-second date-time points
// from a midnight on, a bottom axis stepping by the second and a left axis by 0.02.
inline std::unique_ptr<TChart> NewVoltageLikeChart(int points = 60)
{
    auto chart = std::make_unique<TChart>();
    chart->setObjectName(QStringLiteral("ctVoltage"));
    chart->resize(600, 400);
    chart->SetView3D(false);
    chart->BottomAxis()->SetIncrement(1.0 / 86400);
    chart->LeftAxis()->SetIncrement(0.02);
    auto *line = new TFastLineSeries;
    line->XValues()->SetDateTime(true);
    line->SetParentChart(chart.get());
    for (int i = 0; i < points; ++i)
        line->AddPoint(45000 + i / 86400.0, 1.0 + i / 1000.0);
    return chart;
}

// Collects the messages editor controls report while it lives.
class ReportedErrors
{
public:
    ReportedErrors()
    {
        SetEditorErrorHandler([this](const QString &message) { m_messages << message; });
    }
    ~ReportedErrors() { SetEditorErrorHandler(nullptr); }
    ReportedErrors(const ReportedErrors &) = delete;
    ReportedErrors &operator=(const ReportedErrors &) = delete;

    const QStringList &Messages() const { return m_messages; }

private:
    QStringList m_messages;
};

// The page of the tab captioned `caption` among the tab widgets inside `root`.
inline QWidget *TabPage(QWidget &root, const QString &caption)
{
    for (QTabWidget *tabs : root.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption)
                return tabs->widget(i);
    return nullptr;
}

// A control found as a person finds it: "Tab/Caption" walks into tabs first; a caption names a
// button by its text, or a field by the text of its label; "#name" names it by object name.
template <typename Control = QWidget>
Control *Locate(QWidget &root, const QString &where)
{
    QWidget *scope = &root;
    QStringList steps = where.split(u'/');
    const QString last = steps.takeLast();
    for (const QString &tab : steps) {
        scope = TabPage(*scope, tab);
        if (!scope)
            return nullptr;
    }
    if (last.startsWith(u'#'))
        return scope->findChild<Control *>(last.mid(1));
    for (QAbstractButton *button : scope->findChildren<QAbstractButton *>())
        if (button->text() == last)
            if (auto *control = qobject_cast<Control *>(button))
                return control;
    for (QLabel *label : scope->findChildren<QLabel *>())
        if (label->text() == last && label->buddy())
            if (auto *control = qobject_cast<Control *>(label->buddy()))
                return control;
    return nullptr;
}

} // namespace kyr::test
