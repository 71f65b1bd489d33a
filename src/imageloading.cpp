#include "imageloading.h"

#include <QBuffer>
#include <QImageReader>
#include <QSize>

namespace {

// The reader knows the declared size from the header alone, before any pixel
// is allocated. A handler that cannot tell the size beforehand is left to
// read the image, as QImage::load would.
QImage Read_Within_Bound(QImageReader& reader)
{
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > max_image_pixels)
        return QImage();
    return reader.read();
}

} // namespace

QImage Load_Image_File(const QString& file_name, const char* format)
{
    QImageReader reader(file_name, format);
    return Read_Within_Bound(reader);
}

QImage Load_Image_Data(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Read_Within_Bound(reader);
}
