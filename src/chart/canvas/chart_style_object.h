#pragma once

#include "chart/canvas/repaint_target.h"

#include <QObject>

namespace kyr {

// Base of every published style object (pens, brushes, fonts, gradients, framed shapes). A setter
// stores a new value only when it differs from the old one and then calls RequestRepaint(), which
// emits Changed() and asks the owner to repaint.
class TChartStyleObject : public QObject, public TChartRepaintTarget
{
    Q_OBJECT

public:
    explicit TChartStyleObject(TChartRepaintTarget *owner = nullptr);

    TChartRepaintTarget *Owner() const { return m_owner; }
    void SetOwner(TChartRepaintTarget *owner) { m_owner = owner; }

    void RequestRepaint() override;

    // Copies every published property of `source` that this object also publishes.
    virtual void CopyFrom(const QObject &source);

signals:
    void Changed();

protected:
    template <typename T>
    bool Change(T &field, const T &value)
    {
        return ChangeAndRepaint(*this, field, value);
    }

private:
    TChartRepaintTarget *m_owner;
};

} // namespace kyr
