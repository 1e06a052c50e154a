#pragma once

#include <QPointer>
#include <QWidget>

namespace kyr {

class TChartSeries;
class TCustomSeries;
class TFastLineSeries;
class TPropertyBinder;

// The fast line's format: the pen editor on LinePen (a colour chosen there is the series colour
// too) and "Draw &All".
class TFastLineSeriesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TFastLineSeriesEditor(TFastLineSeries &series, QWidget *parent = nullptr);
};

// The line's format: the line pen, stairs, and the point markers.
class TLineSeriesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TLineSeriesEditor(TCustomSeries &series, QWidget *parent = nullptr);
};

// The format of any other series type, made from the properties its class publishes beyond those
// of every series: a check box for each switch, a number box for each number, a list for each
// choice, and a button for each pen, pattern, gradient, font and colour.
class TSeriesPropertyEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TSeriesPropertyEditor(TChartSeries &series, QWidget *parent = nullptr);

private:
    TPropertyBinder *m_binder;
};

} // namespace kyr
