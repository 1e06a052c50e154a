// The most one received reply costs the window's thread: the largest body the HTTP client
// accepts, taken in by the poll cycle as it takes in every reply (the reply box emptied by the
// tick, the body flattened into the box, its displayed lines read back for the parse) and the
// box repainted. Bodies of every shape the flattening and the box's wrapping treat differently.
#include "voltage_readings.h"

#include "app/monitor/poll_cycle.h"
#include "app/window/reply_box.h"
#include "app/window/window_fonts.h"
#include "net/http_limits.h"
#include "support/fake_poll_view.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <array>

namespace kyr::bench {
namespace {

enum BodyShape { CommaDense, Readings, OneLongWord, ColonDense };

const char *BodyShapeName(BodyShape shape)
{
    switch (shape) {
    case CommaDense:
        return "commas: a line each";
    case Readings:
        return "reading members over and over";
    case OneLongWord:
        return "one word the box wraps anywhere";
    case ColonDense:
        return "colons: each grows a space";
    }
    return "";
}

// A body of exactly the largest accepted size.
QString LargestBody(BodyShape shape)
{
    QByteArray unit;
    switch (shape) {
    case CommaDense:
        unit = ",";
        break;
    case Readings:
        unit = R"("Voltage":1.0123,"Range":1,"Activity":0.000812,"Units":0,)";
        break;
    case OneLongWord:
        unit = "x";
        break;
    case ColonDense:
        unit = ":";
        break;
    }
    return QString::fromLatin1(unit.repeated(kHttpMaxBodyBytes / unit.size() + 1).left(kHttpMaxBodyBytes));
}

// The setup page's reply box of monitor 1 on the screen, and a poll cycle taking replies into it.
class ReplyBoxOnScreen
{
public:
    ReplyBoxOnScreen()
    {
        m_page.setFont(WindowFont());
        m_page.resize(1137, 577);
        m_page.show();
        QApplication::processEvents();
    }

    void TakeIn(const QString &body)
    {
        m_box->Clear();
        m_cycle.TakeReply(1, body);
        m_box->render(&m_picture);
    }

private:
    ApplicationReady m_application;
    QWidget m_page;
    TReplyBox *m_box = new TReplyBox(QStringLiteral("MemoKyr1"), QRect(472, 100, 145, 317), &m_page);
    std::array<test::FakeReplyBox, Devices::Count - 1> m_otherBoxes;
    test::FakeErrorLabel m_errorLabel;
    test::CountingPlotter m_plotter;
    Devices m_devices;
    PollCycle m_cycle{m_devices,
                      FormatSettings::Posix(),
                      {m_box, &m_otherBoxes[0], &m_otherBoxes[1], &m_otherBoxes[2]},
                      m_errorLabel,
                      m_plotter};
    QImage m_picture{145, 317, QImage::Format_ARGB32_Premultiplied};
};

void BM_LargestReplyTakenIn(benchmark::State &state)
{
    const auto shape = BodyShape(state.range(0));
    state.SetLabel(BodyShapeName(shape));
    ReplyBoxOnScreen screen;
    const QString body = LargestBody(shape);
    for (auto _ : state)
        screen.TakeIn(body);
}
BENCHMARK(BM_LargestReplyTakenIn)->DenseRange(CommaDense, ColonDense)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
