// How editor controls report a value the chart refuses.
#include "editor_test_support.h"

#include "chart/axes/chart_axis.h"
#include "chart/editor/editor_errors.h"
#include "chart/file/property_write.h"
#include "chart/render/chart.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kyr::test {
namespace {

// With no handler set, the report opens a critical message box at 350,300. The driver is armed
// first: `shown` is read right after the call returns, so the box must already have been accepted
// by then.
TEST(EditorErrorsTest, WithoutAHandlerAMessageBoxShowsTheText)
{
    QString shown;
    QPoint position;
    WhenModalOpens([&](QWidget &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        position = box->pos();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    ReportEditorError(QStringLiteral("Axis increment must be >= 0"));
    EXPECT_EQ(shown, QStringLiteral("Axis increment must be >= 0"));
    EXPECT_EQ(position, QPoint(350, 300));
}

TEST(EditorErrorsTest, ARefusedPropertyIsReportedAndKept)
{
    // While `errors` lives, reports go into its list instead of opening message boxes.
    EditorErrors errors;
    TChart chart;
    TChartAxis &axis = *chart.LeftAxis();

    // The setter refuses -5, so WriteOrReport records the refusal's text and returns false; the
    // axis keeps its prior separation of 10.
    EXPECT_FALSE(WriteOrReport([&] { WritePublishedProperty(axis, "LabelsSeparation", -5); }));
    EXPECT_EQ(errors.Messages, QStringList{QStringLiteral("Labels Separation % must be greater than 0")});
    EXPECT_EQ(axis.LabelsSeparation(), 10);

    // A setter's own rule, through a sub-object: an angle is kept modulo 360.
    EXPECT_TRUE(WriteOrReport([&] { WritePublishedProperty(axis, "Title.Angle", 450); }));
    // 450 modulo 360 is 90, and reading the published property back gives the same 90.
    EXPECT_EQ(axis.Title()->Angle(), 90);
    EXPECT_EQ(ReadPublishedProperty(axis, "Title.Angle").toInt(), 90);
    // The accepted angle write added no message to the one from the refused separation.
    EXPECT_EQ(errors.Messages.size(), 1);
}

TEST(EditorErrorsTest, WriteOrReportTellsWhetherTheWriteWentThrough)
{
    EditorErrors errors;
    EXPECT_TRUE(WriteOrReport([] {}));
    // A thrown exception's text becomes the message and the result is false.
    EXPECT_FALSE(WriteOrReport([] { throw std::invalid_argument("refused"); }));
    EXPECT_EQ(errors.Messages, QStringList{QStringLiteral("refused")});
}

} // namespace
} // namespace kyr::test
