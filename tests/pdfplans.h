#ifndef PDFPLANS_H
#define PDFPLANS_H

// PDF plans for the tests of their import, written by QPdfWriter: pages of a
// black square in the top left corner, a thin diagonal line and the text
// "Level N", and the same plan protected by a password (with qpdf).

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "phototools.h"

// Pages of the size in points, 144 x 72 (2 x 1 inches) unless given.
inline QString Write_Plan(const QString& file_name, int page_count, const QSizeF& points = QSizeF(144, 72))
{
    QPdfWriter writer(file_name);
    writer.setPageSize(QPageSize(points, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < page_count; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRectF(0, 0, 18, 18), Qt::black);
        painter.setPen(QPen(Qt::black, 0.7));
        painter.drawLine(QPointF(30, 5), QPointF(130, 60));
        painter.drawText(QPointF(20, 60), QStringLiteral("Level %1").arg(page + 1));
    }
    painter.end();
    return file_name;
}

// A plan of one page that opens only with the password "user"; false when
// qpdf failed.
inline bool Write_Encrypted_Plan(const QString& plain_name, const QString& file_name)
{
    return Run_Quietly(QStringLiteral("qpdf"),
                       {QStringLiteral("--encrypt"), QStringLiteral("user"), QStringLiteral("owner"),
                        QStringLiteral("256"), QStringLiteral("--"), Write_Plan(plain_name, 1), file_name});
}

#endif
