// Grabs the X screen and prints, for each rectangle "x y w h" given, how many
// of its pixels are not black.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage img = app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 1; i + 3 < argc; i += 4) {
        const QRect r(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
        const QRect inside = r.intersected(img.rect());
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                count += (img.pixel(x, y) & 0xFFFFFF) != 0;
        std::printf("%s%d", i > 1 ? " " : "", count);
    }
    std::printf("\n");
    return 0;
}
