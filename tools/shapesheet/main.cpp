// shapesheet: draws every figure, gradient and caption of the shape control into one PNG, to
// look at after changing the control.
//
//     shapesheet [file.png]        (default: shapesheet.png)
#include "shape_sheet.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString fileName = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("shapesheet.png");
    QTextStream err(stderr);
    if (!kyr::tools::ShapeSheet().save(fileName)) {
        err << "shapesheet: cannot write " << fileName << "\n";
        return 1;
    }
    err << "shapesheet: wrote " << fileName << "\n";
    return 0;
}
