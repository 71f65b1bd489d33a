// How large a page's markers are drawn when the marker size follows the
// picture: the document's marker size is the size a marker shows at when the
// page is fitted to the page view, so a page's markers are that size times
// the picture's size over the view's, and read alike on a phone's photo and
// a small plan. A page's scale of 1 draws the document's marker size as it
// is, in picture pixels.
#ifndef PLOTBOARD_MARKERSCALE_H
#define PLOTBOARD_MARKERSCALE_H

#include <QSize>

#include "markerstyle.h"

class TPagePicture;

// The view a page is fitted to before the page view has a size of its own.
const QSize default_fitted_view(1000, 1000);

// The scale for a page of the picture fitted to a view of the size: the
// larger of its width over the view's and its height over the view's, within
// 1/4 and 64; 1 for a page without pixels.
double Marker_Scale_For(const TPagePicture& picture, const QSize& view = default_fitted_view);

// The style a page of the scale draws its markers in.
TMarkerStyle Page_Marker_Style(const TMarkerStyle& style, double scale);

#endif // PLOTBOARD_MARKERSCALE_H
