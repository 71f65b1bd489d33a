// The window on a screen of twice the pixel density, as QT_SCALE_FACTOR=2
// makes one: the page view draws at the screen's pixel ratio, and a marker's
// outline is painted at that resolution, its edges sharp in the device
// pixels instead of a picture of half the resolution blurred up; and the
// icons show in their forms painted at twice the resolution.
#include <memory>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "displaywidget.h"
#include "documentsession.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "testhome.h"
#include "windowfixture.h"

namespace {

// A device pixel neither of the page's white nor of the outline's blue.
bool Is_Blended(QRgb pixel)
{
    return qRed(pixel) > 40 && qRed(pixel) < 215;
}

// The blended pixels met from the start going right until the first pixel of
// the outline's own colour.
int Blur_Band(const QImage& shown, int y, int from_x)
{
    int blended = 0;
    for (int x = from_x; x < shown.width() && qRed(shown.pixel(x, y)) > 40; ++x)
        blended += Is_Blended(shown.pixel(x, y)) ? 1 : 0;
    return blended;
}

} // namespace

class TPlotboardTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Marker_Edges_Are_Sharp_At_Twice_The_Density_data();
    void Test_Marker_Edges_Are_Sharp_At_Twice_The_Density();
    void Test_Icons_Show_In_Their_Forms_Of_Twice_The_Density_data();
    void Test_Icons_Show_In_Their_Forms_Of_Twice_The_Density();
};

void TPlotboardTest::Test_Marker_Edges_Are_Sharp_At_Twice_The_Density_data()
{
    QTest::addColumn<int>("border_type");
    QTest::newRow("square") << int(Border_Square);
    QTest::newRow("diamond's point") << int(Border_Diamond);
}

void TPlotboardTest::Test_Marker_Edges_Are_Sharp_At_Twice_The_Density()
{
    QFETCH(int, border_type);
    auto window = Make_Shown_Window();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int page_id = window->d_data.Add_Page(page);
    window->d_page_widget->Add_Page_Entry(page_id);
    window->d_session->Show_Page(page_id);
    window->d_session->Set_Label_Color(QColor(0, 0, 255));
    window->d_label_widget->Set_Border_Type(border_type);
    window->Add_Item(QPointF(100, 100));
    TDisplayWidget* view = window->d_display_widget;
    view->Set_Zoom(1.0);
    view->centerOn(QPointF(100, 100));
    QApplication::processEvents();

    const QPixmap grab = view->viewport()->grab();
    QCOMPARE(grab.devicePixelRatio(), 2.0);
    const QImage shown = grab.toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint centre = view->mapFromScene(QPointF(100, 100)) * 2;
    const int band = Blur_Band(shown, centre.y(), centre.x() - 2 * 20);
    QVERIFY2(band <= 1, qPrintable(QStringLiteral("%1 blended device pixels at the edge").arg(band)));
}

void TPlotboardTest::Test_Icons_Show_In_Their_Forms_Of_Twice_The_Density_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("size");
    QTest::newRow("tool bar") << ":/menu/file_open" << 32;
    QTest::newRow("outline") << ":/gui/outline_square" << 20;
}

void TPlotboardTest::Test_Icons_Show_In_Their_Forms_Of_Twice_The_Density()
{
    QFETCH(QString, icon);
    QFETCH(int, size);
    const QPixmap shown = QIcon(icon + ".png").pixmap(QSize(size, size));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(icon + "@2x.png").convertToFormat(QImage::Format_ARGB32));
}

int main(int argc, char* argv[])
{
    const TTestHome home;
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    TPlotboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
