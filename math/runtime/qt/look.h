// How the runtime's layout units, colour codes and font names become Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <string>

namespace rt::qt {

// Layout units to pixels. The design (3470 x 2100 units, frame included)
// fits an 800 x 600 screen: 8/35 pixel across and 1/4 pixel down per unit.
// Edges are mapped, not sizes, so neighbouring controls never gain gaps.
inline constexpr double kPixelsPerUnitX = 8.0 / 35.0;
inline constexpr double kPixelsPerUnitY = 0.25;
// The frame and title bar that the window's width and height include, in
// units (8 pixels across, 31 down).
inline constexpr long kFrameUnitsX = 35;
inline constexpr long kFrameUnitsY = 124;
int PixelsX(double units);
int PixelsY(double units);
QRect PixelRect(double x, double y, double width, double height);

// A colour number red + 256 x green + 65536 x blue, or one of the system
// codes (33554432 window text, 67108864 button face, 134217728 app background).
QColor ColourOf(long code);

// A font of the design by face name and size in points (negative sizes are
// read as their magnitude). Faces this machine lacks are replaced by the
// nearest face of the same kind; Chinese text always has a CJK face to fall
// back on, so no character draws as a box.
QFont FontOf(const std::string& face, double points, bool bold);

// Point size to pixels at the 96-dots-per-inch the layout units assume.
int PointsToPixels(double points);

}  // namespace rt::qt

class QPainter;
class QRectF;
class QString;

namespace rt::qt {

// The font, made smaller when needed so that text fits within width.
QFont FittedFont(QFont font, double width, const QString& text);
// Draws text centred in rect; a text wider than the rect is drawn in a
// smaller size of the same font, so narrow columns stay readable.
void DrawFittedText(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text);

}  // namespace rt::qt
