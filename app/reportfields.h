#pragma once

#include "model/globals.h"

// The one place that says which fields of the wall's records each of the processor's reports
// writes: its handler writes those and no other (Globals::beginNamedFields), and they stand as
// that report's against the writes before and after it.
namespace ReportFields {

// "webscreennum": the wall's layout; and, where its rows or columns are new, what belonged to
// the layout before (the shield widths start again, as the screens do).
const Globals::NamedFields &layout();
const Globals::NamedFields &newLayout();
// "webpiccfg", "webbannercfg": the background picture and the banner.
const Globals::NamedFields &picture();
const Globals::NamedFields &banner();
// "webscreenctrl": the display units' control.
const Globals::NamedFields &screenControl();
// "webcbdproperty": one CBD area.
const Globals::NamedFields &area();
// "webscrproperty": one screen.
const Globals::NamedFields &screen();
// "webinputmain": one input.
const Globals::NamedFields &input();

// Every report above, by the key that brings it (a key may bring more than one).
QList<QPair<QByteArray, Globals::NamedFields>> all();

} // namespace ReportFields
