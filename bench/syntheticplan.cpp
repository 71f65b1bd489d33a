/*
 * Draws a made-up floor plan as vector graphics into a PDF of A3 pages. Write_Pdf sets the page up
 * so that one painter unit is one point, then draws the axes, rooms and dimension lines of each
 * page, and last a frame and a level label. The rooms and dimensions take their numbers from one
 * generator in turn, so changing how many the rooms draw also moves the dimension lines. Pen,
 * brush and font stay set on the shared painter from one step to the next.
 */
#include "syntheticplan.h"

#include <random>

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRectF>

#include "benchfailure.h"

namespace {

// A3 in points.
constexpr double page_width = 842;
constexpr double page_height = 1191;
// With a step of 24, the axes inside this margin come to 33 vertical lines, at x from 36 to 804,
// and 47 horizontal ones, at y from 36 to 1140.
constexpr double margin = 36;
constexpr int axis_step = 24;
constexpr int rooms = 90;
constexpr int dimensions = 160;

void Draw_Axes(QPainter& painter)
{
    painter.setPen(QPen(QColor(150, 150, 150), 0.3, Qt::DashLine));
    for (double x = margin; x < page_width - margin; x += axis_step)
        painter.drawLine(QPointF(x, margin), QPointF(x, page_height - margin));
    for (double y = margin; y < page_height - margin; y += axis_step)
        painter.drawLine(QPointF(margin, y), QPointF(page_width - margin, y));
}

// Rooms with walls, a door swing, a name and an area.
void Draw_Rooms(QPainter& painter, std::mt19937& random)
{
    // Holding the corner 160 points from the far edges keeps the rooms, less than 150 points wide
    // and high, on the page, though they may cross the margin.
    std::uniform_real_distribution<double> xs(margin, page_width - 160);
    std::uniform_real_distribution<double> ys(margin, page_height - 160);
    std::uniform_real_distribution<double> sizes(40, 150);
    QFont font = painter.font();
    font.setPointSizeF(5);
    painter.setFont(font);
    for (int room = 0; room < rooms; ++room) {
        const QRectF walls(xs(random), ys(random), sizes(random), sizes(random));
        painter.setPen(QPen(Qt::black, 1.6));
        painter.setBrush(QColor(235, 240, 245, 80));
        painter.drawRect(walls);
        painter.setPen(QPen(Qt::black, 0.4));
        // The empty brush outlasts the loop, so the frame that Write_Pdf draws later does not fill
        // over the plan.
        painter.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock, so this
        // quarter circle runs from straight down to the right, inside the room around its top left
        // corner.
        painter.drawArc(QRectF(walls.left() - 12, walls.top() - 12, 24, 24), 270 * 16, 90 * 16);
        painter.drawText(walls.center(), QStringLiteral("R %1.%2").arg(room / 10).arg(room % 10));
        // Twenty points stand for a metre: walls of 100 by 80 points give 8000 / 400, 20.0 m².
        painter.drawText(walls.center() + QPointF(0, 7),
                         QStringLiteral("%1 m²").arg(walls.width() * walls.height() / 400.0, 0, 'f', 1));
    }
}

// Dimension lines with ticks and their lengths.
void Draw_Dimensions(QPainter& painter, std::mt19937& random)
{
    std::uniform_real_distribution<double> xs(margin, page_width - margin);
    std::uniform_real_distribution<double> ys(margin, page_height - margin);
    painter.setPen(QPen(QColor(0, 70, 160), 0.3));
    for (int dimension = 0; dimension < dimensions; ++dimension) {
        const QPointF from(xs(random), ys(random));
        const QPointF to(from.x() + 60, from.y());
        painter.drawLine(from, to);
        painter.drawLine(from + QPointF(-2, 2), from + QPointF(2, -2));
        painter.drawLine(to + QPointF(-2, 2), to + QPointF(2, -2));
        // The number is not measured from the line, which is 60 points long each time; it varies
        // from 100 to 999, such as 310 for dimension 30.
        painter.drawText(from + QPointF(20, -2), QStringLiteral("%1").arg(dimension * 37 % 900 + 100));
    }
}

} // namespace

void TSyntheticPlan::Write_Pdf(const QString& file_name, int page_count)
{
    QPdfWriter writer(file_name);
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch a unit is a point, which the page constants rely on. The layout is set
    // before the painter starts, so that the first page has it too.
    writer.setResolution(72);
    QPainter painter(&writer);
    TBenchFailure::Require(painter.isActive(), QStringLiteral("cannot write ") + file_name);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < page_count; ++page) {
        // The painter starts on a first page of its own, so a new one is asked for from the second
        // on.
        if (page > 0)
            writer.newPage();
        // Seeding by page number makes a page's content independent of how many pages are written.
        std::mt19937 random(static_cast<quint32>(page + 1));
        Draw_Axes(painter);
        Draw_Rooms(painter, random);
        Draw_Dimensions(painter, random);
        painter.setPen(QPen(Qt::black, 2.5));
        painter.drawRect(QRectF(margin, margin, page_width - 2 * margin, page_height - 2 * margin));
        painter.drawText(QPointF(margin + 4, page_height - margin - 6), QStringLiteral("Level %1").arg(page + 1));
    }
    // The PDF is completed when the painter ends, so the result is checked here as well as at the
    // start.
    TBenchFailure::Require(painter.end(), QStringLiteral("cannot write ") + file_name);
}
