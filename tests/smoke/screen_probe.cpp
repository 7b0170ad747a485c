// Grabs the X screen and prints the longest horizontal and the longest
// vertical run of pure black pixels: the size of a black canvas.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage img = app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    auto black = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0; };
    int longestRow = 0, longestColumn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0, run = 0; x < img.width(); ++x) {
            run = black(x, y) ? run + 1 : 0;
            longestRow = std::max(longestRow, run);
        }
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0, run = 0; y < img.height(); ++y) {
            run = black(x, y) ? run + 1 : 0;
            longestColumn = std::max(longestColumn, run);
        }
    std::printf("%d %d\n", longestRow, longestColumn);
    return 0;
}
