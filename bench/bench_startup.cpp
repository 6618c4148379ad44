// bench_startup.cpp: the game program's start-up, from creating it to its
// first frame on screen (offscreen platform), on the program folder's data.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <chrono>
#include <filesystem>

#include <unistd.h>

#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "shared/ui/qt_host.h"

namespace {

namespace fs = std::filesystem;

// Notes the first paint of the board picture.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// A program folder of its own, so no settings file of a real run is read.
fs::path DataFolder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("qarn-bench-startup-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        for (const char* name : {"CELL.DAT", "PATH.DAT", "GAME.DAT", "QARN.CFG"})
            fs::copy_file(fs::path(QARN_PROGRAM_DIR) / name, d / name);
        return d;
    }();
    return dir;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    qarn::QtHost host;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto program = std::make_unique<qarn::GameProgram>(host, DataFolder(), "Qarn", QStringList{});
        PaintWatch watch;
        program->Window().PictureWidget(qarn::Picture::Base)->installEventFilter(&watch);
        program->StartUp();
        while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        program.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(DataFolder(), ec);
    return 0;
}
