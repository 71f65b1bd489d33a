/*
 * Turns a seed into pictures and lists of items by drawing from a generator that starts anew in
 * each call, so no state is carried from one call to the next. A picture is the sum of a profile
 * down its rows and one along its columns for each colour channel, with noise from a second,
 * cheaper generator on top. Items draw their ids and positions at random, while value, text and
 * outline follow from their index.
 */
#include "syntheticinput.h"

#include <cmath>
#include <random>
#include <unordered_set>

#include <QColor>
#include <QString>

namespace {

constexpr double pi = 3.14159265358979323846;
// Keeps the largest marker (128 + 5 pixels) inside the picture.
constexpr int item_margin = 70;
constexpr int text_every = 10;

// A brightness profile along one axis: a ramp and two waves of the seed's
// own frequencies and phases.
std::vector<int> Profile(int length, std::mt19937& random)
{
    // Each draw advances the shared generator, so changing the order of these lines changes every
    // picture. The slow wave runs 1 to 4 cycles over the length, the fast one 8 to 38.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double ramp = 40.0 + 60.0 * unit(random);
    const double slow = 1.0 + 3.0 * unit(random);
    const double fast = 8.0 + 30.0 * unit(random);
    const double phase_slow = 2.0 * pi * unit(random);
    const double phase_fast = 2.0 * pi * unit(random);
    std::vector<int> profile(static_cast<std::size_t>(length));
    for (int index = 0; index < length; ++index) {
        const double t = static_cast<double>(index) / length;
        profile[static_cast<std::size_t>(index)] =
            static_cast<int>(ramp * t + 30.0 * std::sin(2.0 * pi * slow * t + phase_slow)
                             + 10.0 * std::sin(2.0 * pi * fast * t + phase_fast));
    }
    return profile;
}

// The sums in Make_Picture can leave the channel range at both ends: the base of at most 109 plus
// two profiles of up to 140 already passes 255, and two profiles near -40 pull a base of 50 below
// 0.
int Clamp_Channel(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

} // namespace

QImage TSyntheticInput::Make_Picture(const QSize& size, quint32 seed)
{
    std::mt19937 random(seed);
    QImage picture(size, QImage::Format_RGB32);
    // Working out the sines once per row and column leaves only additions for each pixel.
    std::vector<int> rows[3];
    std::vector<int> columns[3];
    int base[3];
    for (int channel = 0; channel < 3; ++channel) {
        rows[channel] = Profile(size.height(), random);
        columns[channel] = Profile(size.width(), random);
        base[channel] = 50 + static_cast<int>(random() % 60);
    }

    // A per-pixel xorshift keeps the noise cheap for 12-megapixel pictures.
    quint32 noise = seed * 2654435761u + 1u;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A state of 0 would stay 0 through these shifts; the 1 added to the start value keeps
            // seed 0 from beginning there.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Luminance noise shared by the channels plus a little colour noise.
            const int shared = static_cast<int>(noise & 15u) - 8;
            int value[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Takes bits 8 and 9, 12 and 13, or 16 and 17, clear of the four low bits used for
                // the shared part, and gives -2 to 1.
                const int own = static_cast<int>((noise >> (8 + 4 * channel)) & 3u) - 2;
                value[channel] = Clamp_Channel(base[channel] + rows[channel][static_cast<std::size_t>(y)]
                                               + columns[channel][static_cast<std::size_t>(x)] + shared + own);
            }
            line[x] = qRgb(value[0], value[1], value[2]);
        }
    }
    return picture;
}

std::vector<TDataItem> TSyntheticInput::Make_Items(int count, const QSize& page_size, quint32 seed)
{
    static const int borders[] = {Border_None, Border_Square, Border_Ellipse, Border_Triangle, Border_Diamond};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> ids(1, RAND_MAX);
    // The page must be more than 140 pixels wide and high, twice the margin, or the range is
    // empty.
    std::uniform_real_distribution<double> xs(item_margin, page_size.width() - item_margin);
    std::uniform_real_distribution<double> ys(item_margin, page_size.height() - item_margin);

    std::unordered_set<int> used_ids;
    std::vector<TDataItem> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        TDataItem item;
        // Draws again until the id is new on this page, because TData::Add_Item refuses an id that
        // is already there.
        do {
            item.id = ids(random);
        } while (!used_ids.insert(item.id).second);
        item.value = index + 1;
        if ((index + 1) % text_every == 0)
            item.text = QStringLiteral("P%1").arg(index + 1);
        item.border_type = borders[index % 5];
        // Two decimals, as the document file keeps positions.
        item.position = QPointF(std::round(xs(random) * 100.0) / 100.0, std::round(ys(random) * 100.0) / 100.0);
        items.push_back(item);
    }
    return items;
}
