// Grabs the X screen and prints, for each rectangle "x y w h" given, how many
// of its pixels are not black. With "watch" first it grabs again and again
// until it is ended, a line each time: the time (milliseconds since the
// epoch), then the counts; a running probe sees a change that lasts only a
// moment, where one started anew each time would take too long to start.
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const bool watch = argc > 1 && std::strcmp(argv[1], "watch") == 0;
    const int first = watch ? 2 : 1;
    do {
        const QImage img = app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (watch)
            std::printf("%lld ", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        for (int i = first; i + 3 < argc; i += 4) {
            const QRect r(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
            const QRect inside = r.intersected(img.rect());
            int count = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = inside.left(); x <= inside.right(); ++x)
                    count += (row[x] & 0xFFFFFF) != 0;
            }
            std::printf("%s%d", i > first ? " " : "", count);
        }
        std::printf("\n");
        std::fflush(stdout);
        // A breath between grabs, so that the probe does not crowd out the
        // program it watches.
        if (watch)
            QThread::msleep(20);
    } while (watch);
    return 0;
}
