#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/boardinfo.h"

// Fixed tables shared by the whole program. Each is built once, on first use, and never
// changes afterwards.
namespace Constants {

// Baud-rate choices: the short list of the link-settings dialogs and the full list of the
// advanced-settings, through-fog and matrix-settings dialogs.
const QStringList &baudRateList();
const QStringList &baudRateListFull();

// Names of split modes 0 to 3, translated with the language in force at the call (context
// "QObject"). An unknown mode gives an empty text.
QStringList splitModeNames();
QString splitModeName(int mode);

// Icons of the source kinds, indexed by the source-type combo position.
const QStringList &sourceIconList();

// Refresh-rate choices of the output configuration.
const QStringList &refreshRateList();

// Hardware-address prefixes of virtual network adapters.
const QStringList &virtualMacPrefixes();
// Whether the first eight characters of the address contain one of the prefixes (by default
// case-sensitive): such adapters are left out of the network-card lists.
bool isVirtualAdapter(const QString &hardwareAddress, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Window colours by 0-based input channel index: "#RRGGBB" texts and "#AARRGGBB" texts.
constexpr int kWindowColorCount = 159;
constexpr int kNeutralWindowColor = 157; // a window whose colour does not follow its input
const QStringList &windowColorList();
const QStringList &windowColorListAlpha();
// One entry; an index outside the table gives the neutral colour, with a log line.
QString windowColor(int index);
QString windowColorAlpha(int index);

// Every resolution and timing preset row, in table order.
const QList<PanelInfo> &panelPresets();
// The preset lists that fill the resolution list: 17 rows with the full function set,
// 20 rows otherwise.
QList<PanelInfo> pixelPresetsFull();
QList<PanelInfo> pixelPresetsStandard();

// Resolution names of the fusion-sequence dialog.
const QStringList &resolutionNameList();

// Display-unit makers and their power commands (hexadecimal text), the content of the default
// screen-control file.
struct ScreenFactory
{
    QString name;
    QString openCmd;  // stored as "opencmd"
    QString closeCmd; // stored as "closecmd"
};
const QList<ScreenFactory> &screenFactoryList();

// The built-in chassis types, chassis indices 0 to 10.
const QList<BackboardInfo> &builtinBackboards();

} // namespace Constants
