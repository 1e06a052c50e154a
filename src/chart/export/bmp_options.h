#pragma once

#include <QWidget>

namespace kyr {

class TBMPExportFormat;

// The bitmap format's options: "&Colors:" and "&Monochrome", which disables the colour list.
class TBMPOptions : public QWidget
{
    Q_OBJECT

public:
    TBMPOptions(TBMPExportFormat &format, QWidget *parent);
};

} // namespace kyr
