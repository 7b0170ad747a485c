// Grabs the X screen and prints the colour (rrggbb) at each point "x y" given.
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
    for (int i = 1; i + 1 < argc; i += 2) {
        const QPoint p(std::atoi(argv[i]), std::atoi(argv[i + 1]));
        const QRgb c = img.rect().contains(p) ? img.pixel(p) : 0;
        std::printf("%s%06x", i > 1 ? " " : "", c & 0xFFFFFF);
    }
    std::printf("\n");
    return 0;
}
