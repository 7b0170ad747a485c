// Reads the picture on the clipboard as another program would and prints
// its size and the colours at the given points: "w h c1 c2 ...".
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage img = QGuiApplication::clipboard()->image();
    std::printf("%d %d", img.width(), img.height());
    for (int i = 1; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
        const bool inside = x >= 0 && y >= 0 && x < img.width() && y < img.height();
        std::printf(" %06x", inside ? img.pixel(x, y) & 0xFFFFFF : 0xFFFFFFFFu & 0xFFFFFF);
    }
    std::printf("\n");
    return 0;
}
