/*
 * Loads images by their resource paths and compares their pixel sizes with a table, then looks at
 * the colours of the placeholder picture. The menu and outline icons are listed under their plain
 * name and their @2x name, the second twice as wide and high.
 */
#include <QImage>
#include <QtTest>

// Every embedded image the program refers to must be compiled in with its size.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void Test_Embedded_Image_Loads_With_Its_Size_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");

        QTest::newRow("application icon") << ":/icons/plotboard.png" << QSize(64, 64);
        // Each icon also in its form for screens of twice the density.
        for (const char* name : {"file_new", "file_open", "file_save", "file_import", "file_export_image",
                                 "file_export_pdf", "edit_undo", "edit_redo"}) {
            QTest::newRow(name) << QString(":/menu/%1.png").arg(name) << QSize(32, 32);
            // The @2x file is loaded by its own path, so its size counts in real pixels: 64 for a
            // 32-pixel icon.
            QTest::newRow(qPrintable(QString("%1@2x").arg(name)))
                << QString(":/menu/%1@2x.png").arg(name) << QSize(64, 64);
        }
        for (const char* name :
             {"outline_none", "outline_square", "outline_ellipse", "outline_triangle", "outline_diamond"}) {
            QTest::newRow(name) << QString(":/gui/%1.png").arg(name) << QSize(20, 20);
            QTest::newRow(qPrintable(QString("%1@2x").arg(name)))
                << QString(":/gui/%1@2x.png").arg(name) << QSize(40, 40);
        }
        QTest::newRow("background placeholder") << ":/images/background_default.png" << QSize(415, 141);
    }

    void Test_Embedded_Image_Loads_With_Its_Size()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);

        const QImage image(path);
        // An image that is not compiled in loads as a null image; this check comes first so that
        // the failure names the path.
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
    }

    void Test_Placeholder_Shows_Grey_On_White()
    {
        const QImage image(":/images/background_default.png");
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        bool has_grey = false;
        for (int y = 0; y < image.height() && !has_grey; ++y) {
            for (int x = 0; x < image.width() && !has_grey; ++x) {
                const QColor color = image.pixelColor(x, y);
                // Grey means three equal channels below 180, which leaves out the white ground;
                // the search ends at the first such pixel.
                has_grey = color.red() < 180 && color.red() == color.green() && color.green() == color.blue();
            }
        }
        QVERIFY(has_grey);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
