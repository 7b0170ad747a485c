// Puts a picture of one colour on the clipboard, as another program would,
// and serves it until it is ended: "clip_put <w> <h> <rrggbb>".
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QImage img(std::atoi(argv[1]), std::atoi(argv[2]), QImage::Format_RGB32);
    img.fill(QColor(QStringLiteral("#") + QString::fromLatin1(argv[3])));
    QGuiApplication::clipboard()->setImage(img);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
