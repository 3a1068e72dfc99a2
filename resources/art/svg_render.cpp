// Renders an SVG file to a PNG of the given size with Qt SVG (used by render.sh):
//   svg_render <in.svg> <out.png> <width> <height>
// Build: g++ -std=c++17 -fPIC svg_render.cpp -o svg_render $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
// Run with QT_QPA_PLATFORM=offscreen.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 5) return 2;
    QSvgRenderer r(QString::fromLocal8Bit(argv[1]));
    if (!r.isValid()) { std::fprintf(stderr, "invalid %s\n", argv[1]); return 1; }
    QImage img(atoi(argv[3]), atoi(argv[4]), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img); p.setRenderHint(QPainter::Antialiasing); p.setRenderHint(QPainter::SmoothPixmapTransform);
    r.render(&p); p.end();
    return img.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
