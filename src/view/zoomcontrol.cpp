#include "zoomcontrol.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {

// The slider's range is spread over the zooms from 1/e^2 to e^2.
const double smallest_slider_zoom = 0.1353352832366127;

} // namespace

TZoomControl::TZoomControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(tr("Zoom:"), this));
    d_slider = new QSlider(Qt::Horizontal, this);
    d_readout = new QLabel(QStringLiteral("1.00 X"), this);
    d_slider->setRange(-100, 100);
    d_slider->setValue(0);
    d_slider->setToolTip(tr("Image Magnification"));
    layout->addWidget(d_slider);
    layout->addWidget(d_readout);
    // Reported before the slider takes the position as its value.
    connect(d_slider, &QSlider::actionTriggered, this,
            [this]() { emit Zoom_Chosen(Zoom_For_Slider_Value(d_slider->sliderPosition())); });
}

void TZoomControl::Show_Zoom(double factor)
{
    d_readout->setText(QStringLiteral("%1 X").arg(factor, 0, 'f', 2));
    d_slider->setValue(Slider_Value_For_Zoom(factor));
}

double TZoomControl::Zoom_For_Slider_Value(int value) const
{
    const double x = static_cast<double>(value - d_slider->minimum()) / d_slider->maximum();
    return std::exp(2.0 * x) * smallest_slider_zoom;
}

// The nearest slider value; zooms beyond its range put it at its end.
int TZoomControl::Slider_Value_For_Zoom(double factor) const
{
    const double x = std::log(factor / smallest_slider_zoom) / 2.0;
    return qBound(d_slider->minimum(), static_cast<int>(std::lround(x * d_slider->maximum())) + d_slider->minimum(),
                  d_slider->maximum());
}
