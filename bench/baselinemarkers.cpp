#include "baselinemarkers.h"

#include "markerstyle.h"

namespace {

TMarkerStyle Style(int label_size, const QColor& color)
{
    TMarkerStyle style;
    style.label_size = label_size;
    style.color = color;
    return style;
}

} // namespace

TBaselineMarkers::TBaselineMarkers(int label_size, const QColor& color) : d_painter(Style(label_size, color)) {}

QSize TBaselineMarkers::Marker_Size() const
{
    return d_painter.Style().Marker_Size();
}

std::vector<QImage> TBaselineMarkers::Paint_All(const std::vector<TDataItem>& items) const
{
    std::vector<QImage> pictures;
    pictures.reserve(items.size());
    for (const TDataItem& item : items)
        pictures.push_back(Paint(item));
    return pictures;
}

// The view shows the text when there is one and the value otherwise.
QImage TBaselineMarkers::Paint(const TDataItem& item) const
{
    return d_painter.Marker_Picture(d_painter.Marker_Text(item.value, item.text), item.border_type, false);
}
