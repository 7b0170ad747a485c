// Grabs the X screen and prints, for each rectangle "x y w h" given, a
// checksum of its pixels: equal areas give equal sums.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage img = app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 1; i + 3 < argc; i += 4) {
        const QRect r(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
        const QRect inside = r.intersected(img.rect());
        std::uint64_t sum = 1469598103934665603ull;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = inside.left(); x <= inside.right(); ++x)
                sum = (sum ^ (row[x] & 0xFFFFFF)) * 1099511628211ull;
        }
        std::printf("%s%016llx", i > 1 ? " " : "", static_cast<unsigned long long>(sum));
    }
    std::printf("\n");
    return 0;
}
