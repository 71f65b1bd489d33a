#include "markerpainter.h"

#include "displaywidget.h"

namespace {

constexpr int marker_border = 5;

} // namespace

TMarkerPainter::TMarkerPainter(int label_size, const QColor& color)
    : d_view(std::make_unique<TDisplayWidget>(nullptr)),
      d_size(label_size + marker_border, label_size + marker_border)
{
    // The main window's rule for the marker font: n * 0.4, rounded half up.
    d_view->Set_Label_Size(QSize(label_size, label_size), static_cast<int>(label_size * 0.4 + 0.5));
    d_view->Set_Label_Color(color);
}

TMarkerPainter::~TMarkerPainter() = default;

QSize TMarkerPainter::Marker_Size() const
{
    return d_size;
}

std::vector<QPixmap> TMarkerPainter::Paint_All(const std::vector<TDataItem>& items) const
{
    std::vector<QPixmap> pixmaps;
    pixmaps.reserve(items.size());
    for (const TDataItem& item : items)
        pixmaps.push_back(Paint(item));
    return pixmaps;
}

// The view shows the text when there is one and the value otherwise.
QPixmap TMarkerPainter::Paint(const TDataItem& item) const
{
    if (item.text.isEmpty())
        return d_view->Create_Item_Pixmap(item.value, item.border_type, false);
    return d_view->Create_Item_Pixmap(item.text, item.border_type, false);
}
