// How large a page's markers are drawn when the marker size follows the
// picture: the document's marker size is the size a marker shows at when the
// page is fitted to a view of some thousand pixels, so a page's markers are
// that size times the page's picture over a thousand pixels, and read alike
// on a phone's photo and a small plan. A page's scale of 1 draws the
// document's marker size as it is, in picture pixels.
#ifndef PLOTBOARD_MARKERSCALE_H
#define PLOTBOARD_MARKERSCALE_H

#include "markerstyle.h"

class TPagePicture;

// The scale for a page of the picture: its longer side over 1000 pixels,
// within 1/4 and 64; 1 for a page without pixels.
double Marker_Scale_For(const TPagePicture& picture);

// The style a page of the scale draws its markers in.
TMarkerStyle Page_Marker_Style(const TMarkerStyle& style, double scale);

#endif // PLOTBOARD_MARKERSCALE_H
