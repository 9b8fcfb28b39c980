#pragma once

#include "model/wallinfo.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>

// The banner drawn at wall resolution: the text in its display area on its background, over a
// grey picture of the whole wall with the screens outlined in red.
namespace BannerPicture {

constexpr int kRollHeight = 512; // highest picture of a scrolling banner

// Centring state that lives across drawings: the text x before horizontal centring.
struct Centring
{
    bool horizontal = false;
    bool vertical = false;
    int savedTextX = 0;
    bool saved = false;
};

struct Result
{
    QPixmap wallCanvas;  // the wall with the banner and the screen outlines
    QImage transfer;     // the picture that goes to the processor
    BannerInfo banner;   // the settings as drawn (display area grown, text centred)
};

// `generation` 2 transfers the banner alone (a scrolling one at most 512 high), 1 the wall.
Result render(const BannerInfo &banner, const QSize &wall, const QList<QRect> &screens, int generation,
              Centring &centring);

// The colour of a colour-list index; an index outside the list gives black, with a log line.
QColor listColour(int index);

} // namespace BannerPicture
