// TZoomControl is the zoom of the page view in the status bar: a slider over
// the zooms from 1/e^2 to e^2, with 1:1 in its middle, and the zoom as a
// readout. It shows every zoom of the view and reports only the user's moves
// of the slider.
#ifndef PLOTBOARD_ZOOMCONTROL_H
#define PLOTBOARD_ZOOMCONTROL_H

#include <QWidget>

class QLabel;
class QSlider;

class TZoomControl : public QWidget
{
    Q_OBJECT

public:
    explicit TZoomControl(QWidget* parent);

    void Show_Zoom(double factor);

signals:
    void Zoom_Chosen(double factor);

private:
    double Zoom_For_Slider_Value(int value) const;
    int Slider_Value_For_Zoom(double factor) const;

    QSlider* d_slider;
    QLabel* d_readout;
};

#endif
