/*
 * Copies one chart into another property by property, through Qt's meta-object system.
 */
#include "chart/render/chart.h"

#include <QMetaProperty>

namespace kyr {

TChart::TChart(QWidget *parent) : TCustomChart(parent)
{
}

void TChart::CopyFrom(const TChart &source)
{
    if (&source == this)
        return;
    // Starting at propertyOffset skips the base classes' properties, so only the properties TChart
    // declares are written.
    const QMetaObject &meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        property.write(this, property.read(&source));
    }
}

} // namespace kyr
