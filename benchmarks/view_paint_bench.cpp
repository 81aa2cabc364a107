/*
 * Times painting one full page of chord diagrams into an offscreen 1920x1080 image. A document on
 * fake ports finds the voicings of one chord mask, and a view is built on that document. Each
 * iteration clears the image and has the view draw through a Qt surface with screen mapping. Qt
 * runs on its offscreen platform, so no display is needed.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "document/kvwin_doc.h"
#include "document/persistent_settings.h"
#include "platform/qt_surface.h"
#include "tests/support/fake_ports.h"
#include "view/kvwin_view.h"

namespace {

// A full screen page: 36 diagrams of A7 (52 shapes with full fret windows),
// six a row, painted as the view paints them.
void BM_PaintFullPage(benchmark::State& state)
{
    FakeUi ui;
    FakeMidi midi;
    PersistentSettings frame;
    frame.m_wExp = 1;  // full windows, six a row
    CKvwinDoc doc(CKvwinDoc::Ports{&ui, &midi, nullptr});
    doc.OnNewDocument();
    doc.InitDocument(frame);
    doc.m_wChordMask = 0x491;
    doc.FindVoicings(doc.m_wChordMask);
    // The page is meant to hold 36 diagrams, so with fewer the benchmark skips rather than time a
    // partly filled page.
    if (doc.m_nVoicingCount < 36) {
        state.SkipWithError("fewer than 36 voicings");
        return;
    }
    CKvwinView view(doc, nullptr, nullptr);
    QImage image(1920, 1080, QImage::Format_RGB32);

    for (auto _ : state) {
        // Filling the image first makes every paint start from the same blank image.
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::QtSurface surface(painter, platform::Mapping::screen());
        view.OnDraw(surface);
        painter.end();
        // Passing the pixels to DoNotOptimize keeps the painting from being dropped as unused
        // work.
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("36 diagrams, 1920x1080");
}
BENCHMARK(BM_PaintFullPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // This runs before QApplication is constructed, because the platform plugin is chosen then.
    // The last argument 1 overwrites any value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
