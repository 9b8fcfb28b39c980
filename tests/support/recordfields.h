#pragma once

#include <QStringList>

#include "model/inputinfo.h"
#include "model/modeinfo.h"
#include "model/screeninfo.h"
#include "model/wallinfo.h"
#include "model/windowinfo.h"

// Every field of a record as "name=value" lines, nested records with their path. Tests compare
// these lists, so a mismatch names the field that differs.
namespace RecordFields {

QStringList of(const ScreenInfo &r);
QStringList of(const CBDInfo &r);
QStringList of(const FusionInfo &r);
QStringList of(const SwitcherInfo &r);
QStringList of(const WindowInfo &r);
QStringList of(const SubWindowInfo &r);
QStringList of(const StoreWinInfo &r);
QStringList of(const BackpicInfo &r);
QStringList of(const BannerInfo &r);
QStringList of(const ScreenCtrlInfo &r);
QStringList of(const MatrixCtrlInfo &r);
QStringList of(const WallInfo &r);
QStringList of(const IPCStreamInfo &r);
QStringList of(const StreamDecInfo &r);
QStringList of(const ExternInfo &r);
QStringList of(const ModeInfo &r);
QStringList of(const ExternModeInfo &r);

} // namespace RecordFields
