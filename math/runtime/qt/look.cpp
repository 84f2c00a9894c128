/*
 * Converts the layout's units, colour numbers, face names and point sizes into Qt pixels, colours
 * and fonts, and shrinks fonts so that text fits a width. Pixel rectangles come from rounded
 * edges, FontOf builds a list of fallback families that ends with a CJK face, and the fitting
 * works on pixel sizes.
 */
#include "look.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace rt::qt {

namespace {
constexpr const char* kCjkFace = "WenQuanYi Zen Hei";
}  // namespace

int PixelsX(double units) { return static_cast<int>(std::lround(units * kPixelsPerUnitX)); }
int PixelsY(double units) { return static_cast<int>(std::lround(units * kPixelsPerUnitY)); }

QRect PixelRect(double x, double y, double width, double height) {
  const int left = PixelsX(x), top = PixelsY(y);
  // Width and height are differences of rounded edges: x 35 with width 35 gives left 8 and width
  // 16 − 8 = 8.
  return QRect(left, top, PixelsX(x + width) - left, PixelsY(y + height) - top);
}

QColor ColourOf(long code) {
  switch (code) {
    case 33554432: return QColor(0, 0, 0);        // window text
    case 67108864: return QColor(240, 240, 240);  // button face
    case 134217728: return QColor(171, 171, 171); // application workspace
    case 1073741824: return QColor(255, 255, 255);// window background
    default: break;
  }
  // Any other code keeps only its low 24 bits, with red in the lowest byte: 255 gives pure red.
  const unsigned long v = static_cast<unsigned long>(code) & 0xFFFFFFul;
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

int PointsToPixels(double points) {
  return std::max(1, static_cast<int>(std::lround(std::fabs(points) * 96.0 / 72.0)));
}

QFont FontOf(const std::string& face, double points, bool bold) {
  const QString name = QString::fromStdString(face);
  QStringList families;
  if (name == QStringLiteral("Times New Roman")) {
    families << name << "Liberation Serif" << "DejaVu Serif";
  } else if (name == QStringLiteral("Arial")) {
    families << name << "Liberation Sans" << "DejaVu Sans";
  } else if (!name.isEmpty()) {
    families << name;
  }
  families << kCjkFace;  // every face falls back to one that has the Chinese glyphs
  QFont font;
  font.setFamilies(families);
  // A size of 0 is read as 10 points, and 12 points gives 16 pixels.
  font.setPixelSize(PointsToPixels(points == 0 ? 10 : points));
  font.setBold(bold);
  return font;
}

}  // namespace rt::qt

#include <QFontMetricsF>
#include <QPainter>

namespace rt::qt {

QFont FittedFont(QFont font, double width, const QString& text) {
  int size = font.pixelSize();
  while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) font.setPixelSize(--size);
  return font;
}

void DrawFittedText(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text) {
  if (text.isEmpty()) return;
  painter.setFont(FittedFont(font, rect.width(), text));
  // TextDontClip lets text that is still too wide at the 6-pixel floor run past the rectangle
  // instead of being cut off.
  painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
}

}  // namespace rt::qt
