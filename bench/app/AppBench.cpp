#include "Bench.h"
#include "support/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QtEndian>

#include <unistd.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kScreenWidth = 1280;
/// Light in an empty window, and amber on the home screen's front item; black on the bare display.
constexpr QPoint kWatched{470, 450};
constexpr int kStarts = 9;

/// An X server whose picture lies in a file.
class Display {
public:
    Display() {
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", QString("%1x1100x24").arg(kScreenWidth),
                               "-fbdir", test::scratchPath({})});
        if (!server_.waitForReadyRead() || !dump_.open(QIODevice::ReadOnly))
            qFatal("Xvfb does not start");
        qputenv("DISPLAY", ':' + server_.readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        const uchar* file = dump_.map(0, dump_.size());
        const uchar* pixels = file + qFromBigEndian<quint32>(file) + 12 * qFromBigEndian<quint32>(file + 76);
        red_ = pixels + 4 * (kWatched.y() * kScreenWidth + kWatched.x()) + 2;
    }

    ~Display() {
        server_.terminate();
        server_.waitForFinished();
    }

    void waitUntilLit(bool lit) const {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while ((*red_ > 200) != lit) {
            if (std::chrono::steady_clock::now() > deadline)
                qFatal("The window does not come or go");
            std::this_thread::sleep_for(200us);
        }
    }

private:
    QProcess server_;
    QFile dump_{test::scratchPath("Xvfb_screen0")};
    const volatile uchar* red_ = nullptr;
};

/// Starts a program, and ends it after a look at it. Returns the seconds to its first frame.
double visit(const Display& display, const QString& name, const std::function<void(qint64 pid)>& look = {}) {
    QProcess program;
    const double seconds = bench::seconds([&] {
        program.start(QCoreApplication::applicationDirPath() + '/' + name, {});
        display.waitUntilLit(true);
    });
    if (look)
        look(program.processId());
    program.terminate();
    program.waitForFinished();
    display.waitUntilLit(false);
    return seconds;
}

double processorSeconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    stat.open(QIODevice::ReadOnly);
    const auto fields = stat.readAll().split(' ');
    return (fields.value(13).toDouble() + fields.value(14).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void run() {
    const Display display;
    // The first start makes the home and fills the caches.
    visit(display, "glimmora");
    visit(display, "empty-window");

    std::vector<double> ours;
    std::vector<double> empty;
    for (int i = 0; i < kStarts; ++i) {
        ours.push_back(visit(display, "glimmora"));
        empty.push_back(visit(display, "empty-window"));
    }
    bench::report("app.start", bench::median(ours) / bench::median(empty));
    bench::report("app.start_ms", 1000 * bench::median(ours));

    visit(display, "glimmora", [](qint64 pid) {
        std::this_thread::sleep_for(1s);
        const double before = processorSeconds(pid);
        const double elapsed = bench::seconds([] { std::this_thread::sleep_for(10s); });
        bench::report("app.idle_cpu", (processorSeconds(pid) - before) / elapsed);
    });
}

const bench::Suite suite("app", run);

}  // namespace
