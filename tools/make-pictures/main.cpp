// Draws the pictures the program loads by name. Everything here is our own drawing.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>

namespace {

// Writes the image into dir under the given name and picks the format from the name's ending. On
// success it prints the written path to standard output. On failure it reports to standard error
// and returns false rather than stopping, so main can still try the remaining pictures.
bool save(const QImage& image, const QDir& dir, const char* name) {
  const QString path = dir.filePath(QString::fromUtf8(name));
  // The desktop's icon themes take PNG; the program's own pictures are JPEG.
  const bool png = path.endsWith(QLatin1String(".png"));
  // -1 lets Qt choose its default PNG compression; 95 is the JPEG quality on Qt's 0 to 100 scale.
  if (!image.save(path, png ? "PNG" : "JPG", png ? -1 : 95)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// A sitting, smiling dog on a night meadow, under the greeting of the splash window.
QImage dog() {
  // Format_RGB32 has no alpha channel, and the sky gradient below paints every pixel before
  // anything else is drawn.
  QImage img(1000, 324, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 324);
  sky.setColorAt(0.0, QColor(20, 34, 74));
  sky.setColorAt(0.7, QColor(58, 62, 120));
  sky.setColorAt(1.0, QColor(96, 70, 110));
  p.fillRect(img.rect(), sky);
  // Stars.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  for (int i = 0; i < 60; ++i) {
    // The multipliers and remainders spread the 60 stars over the full width and the top 180 rows
    // without randomness, so every run gives the same picture. For i = 3: x = 1191 % 1000 = 191, y
    // = 393 % 180 = 33, and since 3 % 3 = 0 the radius is 1.0.
    const int x = (i * 397) % 1000, y = (i * 131) % 180;
    const double r = 1.0 + (i % 3) * 0.6;
    p.drawEllipse(QPointF(x, y), r, r);
  }
  // Moon.
  QRadialGradient glow(QPointF(330, 60), 60);
  glow.setColorAt(0, QColor(255, 248, 210));
  glow.setColorAt(0.5, QColor(255, 248, 210, 120));
  // The glow fades to alpha 0 at its 60-pixel edge, so the halo blends into the sky; the solid
  // 26-pixel disc drawn next sits on top of it.
  glow.setColorAt(1, QColor(255, 248, 210, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(330, 60), 60, 60);
  p.setBrush(QColor(255, 250, 225));
  p.drawEllipse(QPointF(330, 60), 26, 26);
  // Meadow.
  QPainterPath hill;
  hill.moveTo(0, 270);
  hill.cubicTo(250, 230, 600, 300, 1000, 250);
  // Closing the path down to both bottom corners makes the fill cover everything under the curve.
  hill.lineTo(1000, 324);
  hill.lineTo(0, 324);
  hill.closeSubpath();
  p.setBrush(QColor(30, 70, 50));
  p.drawPath(hill);

  // The dog, sitting, seen from the side, near the right edge.
  p.save();
  // Every dog coordinate below is shifted by 440. The shapes span x 296 to at most 560, so the
  // figure lands between 736 and 1000. The save and restore pair around this keeps the shift from
  // reaching later drawing.
  p.translate(440, 0);
  const QColor fur(196, 140, 82), dark(120, 78, 40), light(236, 206, 160);
  p.setPen(QPen(dark, 3));
  p.setBrush(fur);
  // Tail.
  QPainterPath tail;
  // Shapes are painted in order, each over the last: the tail goes first so the body hides its
  // base, and the head and muzzle cover the top of the body.
  tail.moveTo(470, 260);
  tail.cubicTo(540, 250, 560, 200, 540, 170);
  tail.cubicTo(535, 200, 515, 235, 468, 240);
  p.drawPath(tail);
  // Body and haunch.
  p.drawEllipse(QRectF(370, 170, 120, 110));
  p.drawEllipse(QRectF(420, 215, 80, 70));
  // Chest and front legs.
  p.drawRoundedRect(QRectF(365, 200, 28, 90), 12, 12);
  p.drawRoundedRect(QRectF(395, 205, 28, 85), 12, 12);
  p.setBrush(light);
  p.drawEllipse(QRectF(360, 283, 38, 16));
  p.drawEllipse(QRectF(392, 283, 38, 16));
  p.drawEllipse(QRectF(455, 272, 48, 18));
  // Head.
  p.setBrush(fur);
  p.drawEllipse(QRectF(320, 95, 100, 92));
  // Muzzle.
  p.setBrush(light);
  p.drawEllipse(QRectF(300, 138, 62, 44));
  // Ear.
  p.setBrush(dark);
  QPainterPath ear;
  ear.moveTo(380, 102);
  ear.cubicTo(420, 90, 430, 140, 412, 168);
  ear.cubicTo(396, 150, 380, 130, 380, 102);
  p.drawPath(ear);
  // Nose, eye, smile, tongue.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 28, 20));
  p.drawEllipse(QRectF(296, 144, 20, 15));
  p.drawEllipse(QRectF(348, 124, 12, 13));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(352, 126, 4, 4));
  p.setBrush(QColor(230, 90, 110));
  p.drawRoundedRect(QRectF(320, 170, 14, 20), 7, 7);
  p.setPen(QPen(QColor(40, 28, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath smile;
  smile.moveTo(308, 166);
  smile.quadTo(325, 180, 345, 168);
  p.drawPath(smile);
  // Collar with a tag.
  p.setPen(QPen(QColor(180, 30, 40), 8, Qt::SolidLine, Qt::RoundCap));
  // Arc angles are in sixteenths of a degree. This one starts at 200° and sweeps 110°
  // counterclockwise to 310°, which is the lower part of the ellipse under the head.
  p.drawArc(QRectF(350, 160, 70, 50), 200 * 16, 110 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 210, 60));
  p.drawEllipse(QRectF(366, 200, 12, 12));
  p.restore();
  return img;
}

// Axes and a wavy curve on warm paper: the application's icon.
QImage icon128() {
  QImage img(128, 128, QImage::Format_RGB32);
  img.fill(QColor(255, 243, 203));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(230, 40, 40), 2));
  p.drawLine(10, 64, 118, 64);
  p.drawLine(64, 10, 64, 118);
  // Ticks every 16 pixels from 16 to 112 give seven marks per axis, one of them at the crossing
  // point 64.
  for (int t = 16; t <= 112; t += 16) {
    p.drawLine(t, 61, t, 67);
    p.drawLine(61, t, 67, t);
  }
  QPainterPath curve;
  for (int x = 8; x <= 120; ++x) {
    // u maps x from 8..120 onto -3.5..3.5. Screen y grows downward, so subtracting from 64 makes
    // positive values rise. At x = 64: u = 0, and the sum is 0 + 0.2 + 0.1·sin 1 ≈ 0.284, giving y
    // ≈ 59.5.
    const double u = (x - 64) / 16.0;
    const double y = 64 - 16 * (std::sin(u) + 0.2 * std::cos(4 * u) + 0.1 * std::sin(7 * u + 1));
    if (x == 8)
      curve.moveTo(x, y);
    else
      curve.lineTo(x, y);
  }
  p.setPen(QPen(Qt::black, 3));
  p.drawPath(curve);
  p.setPen(QPen(QColor(120, 90, 40), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2, 2, 124, 124), 10, 10);
  return img;
}

QImage arrow(bool up) {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF shape;
  shape << QPointF(16, 3) << QPointF(29, 17) << QPointF(21, 17) << QPointF(21, 29)
        << QPointF(11, 29) << QPointF(11, 17) << QPointF(3, 17);
  // The shape is defined pointing up. Replacing y with 32 - y mirrors it about the middle row, so
  // the tip (16, 3) becomes (16, 29).
  if (!up)
    for (QPointF& pt : shape) pt.setY(32 - pt.y());
  QLinearGradient g(0, 0, 32, 32);
  g.setColorAt(0, QColor(255, 176, 60));
  g.setColorAt(1, QColor(232, 110, 10));
  p.setPen(QPen(QColor(170, 70, 0), 1.5));
  p.setBrush(g);
  p.drawPolygon(shape);
  return img;
}

QImage stopIcon() {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF octagon;
  for (int k = 0; k < 8; ++k) {
    // The π/8 offset turns the eight vertices so the top and bottom edges lie flat; they sit on a
    // circle of radius 14 around (16, 16).
    const double a = M_PI / 8 + k * M_PI / 4;
    octagon << QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a));
  }
  p.setPen(QPen(QColor(120, 0, 0), 1.5));
  p.setBrush(QColor(210, 30, 30));
  p.drawPolygon(octagon);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(11, 16, 21, 16);
  return img;
}

QImage newFileIcon() {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF page;
  page << QPointF(7, 3) << QPointF(20, 3) << QPointF(26, 9) << QPointF(26, 29) << QPointF(7, 29);
  p.setPen(QPen(QColor(60, 60, 90), 1.5));
  p.setBrush(QColor(240, 244, 255));
  p.drawPolygon(page);
  // The page's cut corner from (20, 3) to (26, 9) gets its fold drawn as this separate polyline.
  p.drawPolyline(QPolygonF() << QPointF(20, 3) << QPointF(20, 9) << QPointF(26, 9));
  p.setPen(QPen(QColor(250, 190, 30), 2));
  p.drawLine(QPointF(23, 19), QPointF(23, 27));
  p.drawLine(QPointF(19, 23), QPointF(27, 23));
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-pictures <resources folder>\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  // mkpath also creates missing parent folders; a folder that already exists skips it.
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = save(dog(), dir, "A Dog.jpg");
  // Placing save before && makes every picture be attempted even after a failure; writing ok &&
  // save(...) would skip the rest.
  ok = save(icon128(), dir, "Icon128.jpg") && ok;
  // This is the same drawing saved a second time, as PNG because of the name's ending.
  ok = save(icon128(), dir, "ordinata.png") && ok;  // the desktop entry's icon
  ok = save(arrow(true), dir, "ArrowUpOrange32x32.jpg") && ok;
  ok = save(arrow(false), dir, "ArrowDownOrange32x32.jpg") && ok;
  ok = save(stopIcon(), dir, "IconeArret32x32.jpg") && ok;
  ok = save(newFileIcon(), dir, "FileNew32x32.jpg") && ok;
  return ok ? 0 : 1;
}
