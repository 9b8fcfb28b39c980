/*
 * Holds fixed tables of the program: choices for lists, window colours, panel timings, screen
 * makes and built-in chassis. The functions that return a reference build their table on the first
 * call and hand out the same object afterwards, while lists returned by value are built anew.
 * splitModeName, windowColor and windowColorAlpha check the index, log a bad one and give a
 * fallback; whoever indexes a returned list must check for himself. Panel data go from kPresets
 * through toPanel into panelPresets, or by code through presetsByCode into the two pixel preset
 * lists.
 */
#include "model/constants.h"
#include "model/logcategory.h"

#include <QCoreApplication>
#include <QtDebug>

namespace Constants {

// The static inside the function is made on first use, so other static objects can call this
// during their own set-up.
const QStringList &baudRateList()
{
    static const QStringList list{"9600", "19200", "115200"};
    return list;
}

const QStringList &baudRateListFull()
{
    // Positions differ from those of baudRateList: "19200" is 2 here and 1 there, "115200" 6 and
    // 2. Carry the text from one list to the other, not the index.
    static const QStringList list{"9600", "14400", "19200", "38400", "56000", "57600", "115200"};
    return list;
}

namespace {
// Source texts only; they are looked up in the translation tables each time they are shown.
const char *const kSplitModeNames[] = {
    QT_TRANSLATE_NOOP("QObject", "(Single)"),
    QT_TRANSLATE_NOOP("QObject", "(H Split)"),
    QT_TRANSLATE_NOOP("QObject", "(V Split)"),
    QT_TRANSLATE_NOOP("QObject", "(Four Split)"),
};
constexpr int kSplitModeCount = int(sizeof kSplitModeNames / sizeof kSplitModeNames[0]);
} // namespace

// Built on each call, so a change of language shows at the next one. The position of a name is the
// mode that splitModeName takes. The context "QObject" has to match the one in kSplitModeNames, or
// the source text comes back untranslated.
QStringList splitModeNames()
{
    QStringList names;
    for (const char *name : kSplitModeNames)
        names << QCoreApplication::translate("QObject", name);
    return names;
}

QString splitModeName(int mode)
{
    if (mode < 0 || mode >= kSplitModeCount) {
        qCWarning(lcModel) << LOG_WHERE("Constants::splitModeName") << "unknown split mode" << mode;
        return QString();
    }
    return QCoreApplication::translate("QObject", kSplitModeNames[mode]);
}

const QStringList &sourceIconList()
{
    // The HDMI picture stands at 4, 9 and 10. The repeats hold their positions: removing one would
    // shift the entries after it, such as Link.png at 13.
    static const QStringList list{
        ":/image/image/source_vga.png",     ":/image/image/source_av.png",
        ":/image/image/source_ypbpr.png",   ":/image/image/source_dvi.png",
        ":/image/image/source_hdmi.png",    ":/image/image/source_sdi.png",
        ":/image/image/source_svideo.png",  ":/image/image/source_ipstream.png",
        ":/image/image/source_dp.png",      ":/image/image/source_hdmi.png",
        ":/image/image/source_hdmi.png",    ":/image/image/Connection.png",
        ":/image/image/Disconnect.png",     ":/image/image/Link.png",
    };
    return list;
}

const QStringList &refreshRateList()
{
    static const QStringList list{"60Hz", "120Hz"};
    return list;
}

const QStringList &virtualMacPrefixes()
{
    // Each entry is three octets, eight characters with the colons, and isVirtualAdapter depends
    // on that length. The letters are in mixed case: "00:1c:14" beside "00:1C:42".
    static const QStringList list{"00:05:69", "00:0C:29", "00:50:56", "00:1c:14", "00:1C:42",
                                  "00:03:FF", "00:0F:4B", "00:16:3E", "08:00:27"};
    return list;
}

bool isVirtualAdapter(const QString &hardwareAddress, Qt::CaseSensitivity cs)
{
    // Eight characters are the three octets that name the vendor. As each prefix is eight long
    // too, contains can only match the whole of it; a shorter or empty address, or one written
    // with dashes, gives false.
    const QString head = hardwareAddress.left(8);
    for (const QString &prefix : virtualMacPrefixes()) {
        // The caller's cs decides on the letters: "00:1C:14" matches the entry "00:1c:14" only
        // with Qt::CaseInsensitive.
        if (head.contains(prefix, cs))
            return true;
    }
    return false;
}

const QStringList &windowColorList()
{
    // Colours are chosen by position, 0 to 158. A new entry in the middle would give another
    // colour to each index after it.
    static const QStringList list{
        "#A0BF7C", "#DCCD85", "#DCEEB4", "#DCCDB7", "#dcf2ec", "#DC98AE",
        "#DCD3EE", "#DCF7C5", "#F0D4B4", "#DCCBBD", "#DCE89F", "#DCB6DB",
        "#DCD8DB", "#DCD498", "#DCAEEE", "#DCF7CF", "#CAF0B4", "#DCF4BD",
        "#DCE8D5", "#DCD0B6", "#DCB4DB", "#DCE498", "#DCAEC9", "#DCE8F7",
        "#B4F0DE", "#DCF4D4", "#DCACE8", "#DCF1B6", "#DCB4D2", "#DCE4E1",
        "#DCD8AE", "#DCC5F7", "#B4C1F0", "#DCD9F4", "#DC9FE8", "#DCF1DA",
        "#DCC1B4", "#DC98E4", "#DCEEAE", "#DCC5E0", "#E8B4F0", "#DCBDF4",
        "#DC9FA0", "#DCC7F1", "#DCDBB4", "#DC98DB", "#DCEEE3", "#DCE0C5",
        "#D1DEF6", "#DCB6F1", "#DCDBC7", "#DCA798", "#DCB4EE", "#DC91C7",
        "#DCE8EB", "#DCE6BD", "#B7BFF4", "#DCC5DB", "#DCF7E8", "#DCB291",
        "#DCA7EB", "#DCD6E8", "#DCEEB6", "#DCE4B4", "#C7F8BA", "#DCA7DD",
        "#DCF4EF", "#DCF1B7", "#DCB4BE", "#DCC2E4", "#DCE1BF", "#DCBAA7",
        "#E8AEBF", "#DC9FCA", "#DCEAF1", "#DCD4B4", "#DCEEBD", "#DCC5C8",
        "#DCADE1", "#DCBDF0", "#B7F4C3", "#DC98B6", "#DCD9EE", "#DCEBC5",
        "#DCC5BD", "#DCB6E0", "#DCDBDB", "#DCCD98", "#C7CDEA", "#DCC7EB",
        "#DCE8CE", "#DCCBB6", "#DCAECF", "#DCEDF7", "#DCD991", "#DCF4CE",
        "#F4B7D9", "#DCB4D5", "#DCE4DA", "#DCD2AE", "#DCA7BC", "#DCDEF4",
        "#DCF1D4", "#DCBDB4", "#F2CDDA", "#DCC5E5", "#DCDCE1", "#DCDBA7",
        "#DC9FA7", "#DCCDF1", "#DC98E3", "#DCEEDC", "#C7EACC", "#DCBDD5",
        "#DCE69F", "#DCDBC3", "#DCA098", "#DCBAEE", "#DC91CF", "#DCEBE6",
        "#AEE8C2", "#DCE8A4", "#DCB6C3", "#DCC8DB", "#DCF7E3", "#DCAA91",
        "#DCDDE8", "#DCE8B6", "#CDCEF2", "#DCD5F7", "#DCA7E4", "#DCF4E9",
        "#DCB4C2", "#DCCAE4", "#DCE1B7", "#DCB3A7", "#E8AEC5", "#DC9FD1",
        "#DCF0F1", "#DCD0B4", "#DCEEB7", "#DCC5CD", "#DCB5E1", "#DCBB9F",
        "#EAF2CD", "#DCF3C5", "#DCEBBE", "#DCC0BD", "#DCB6E6", "#DCDBD7",
        "#DCC698", "#DCF7C6", "#D6F0B4", "#DCE8C7", "#DCC5B6", "#DCB5DB",
        "#DC8080", "#FFFFFF", "#dcbdb6",
    };
    return list;
}

const QStringList &windowColorListAlpha()
{
    // QColor reads eight digits as #AARRGGBB: "#DCFFFFFF" is white with alpha 0xDC, 220 of 255.
    // This table also has 159 entries, but an index need not name the same colour in both: 0 is
    // "#A0BF7C" in windowColorList and "#DCBDB66B" here.
    static const QStringList list{
        "#DCBDB66B", "#DCEEC591", "#DCEEB422", "#DCD2F0F4", "#dcf2ecde", "#DC98AEE4",
        "#DCD3EEAE", "#DCF7C5F1", "#DC91E1D4", "#DCCBBDF4", "#DCE89FB7", "#DCB6DBF1",
        "#DCD8DBB4", "#DCD498E4", "#DCAEEECE", "#DCF7CFC5", "#DC9198E1", "#DCF4BDE2",
        "#DCE8D59F", "#DCD0B6F1", "#DCB4DBBA", "#DCE498A2", "#DCAEC9EE", "#DCE8F7C5",
        "#DCE191E1", "#DCF4D4BD", "#DCACE89F", "#DCF1B6D1", "#DCB4D2DB", "#DCE4E198",
        "#DCD8AEEE", "#DCC5F7D7", "#DCE19891", "#DCD9F4BD", "#DC9FE8E1", "#DCF1DAB6",
        "#DCC1B4DB", "#DC98E49B", "#DCEEAEBE", "#DCC5E0F7", "#DCD5E191", "#DCBDF4DD",
        "#DC9FA0E8", "#DCC7F1B6", "#DCDBB4CB", "#DC98DBE4", "#DCEEE3AE", "#DCE0C5F7",
        "#DCEBA7AA", "#DCB6F1E4", "#DCDBC7B4", "#DCA798E4", "#DCB4EEAE", "#DC91C7E1",
        "#DCE8EBA7", "#DCE6BDF4", "#DCE8AB9F", "#DCC5DBB4", "#DCF7E8C5", "#DCB291E1",
        "#DCA7EBAE", "#DCD6E89F", "#DCEEB6F1", "#DCE4B498", "#DCB3AEEE", "#DCA7DDEB",
        "#DCF4EFBD", "#DCF1B7B6", "#DCB4BEDB", "#DCC2E498", "#DCE1BF91", "#DCBAA7EB",
        "#DCBEF4BD", "#DC9FCAE8", "#DCEAF1B6", "#DCD4B4DB", "#DCEEBDAE", "#DCC5C8F7",
        "#DCADE191", "#DCBDF0F4", "#DCC29FE8", "#DC98B6E4", "#DCD9EEAE", "#DCEBC5A7",
        "#DCC5BDF4", "#DCB6E0F1", "#DCDBDBB4", "#DCCD98E4", "#DCF7CAC5", "#DCC7EBA7",
        "#DCE8CE9F", "#DCCBB6F1", "#DCAECFEE", "#DCEDF7C5", "#DCD991E1", "#DCF4CEBD",
        "#DCB3E89F", "#DCB4D5DB", "#DCE4DA98", "#DCD2AEEE", "#DCA7BCEB", "#DCDEF4BD",
        "#DCF1D4B6", "#DCBDB4DB", "#DC9DE498", "#DCC5E5F7", "#DCDCE191", "#DCDBA7EB",
        "#DC9FA7E8", "#DCCDF1B6", "#DC98E3E4", "#DCEEDCAE", "#DCDBC5F7", "#DCBDD5F4",
        "#DCE69FE8", "#DCDBC3B4", "#DCA098E4", "#DCBAEEAE", "#DC91CFE1", "#DCEBE6A7",
        "#DCE0BDF4", "#DCE8A49F", "#DCB6C3F1", "#DCC8DBB4", "#DCF7E3C5", "#DCAA91E1",
        "#DCDDE89F", "#DCE8B6F1", "#DCE4AD98", "#DCD5F7C5", "#DCA7E4EB", "#DCF4E9BD",
        "#DCB4C2DB", "#DCCAE498", "#DCE1B791", "#DCB3A7EB", "#DCC3F4BD", "#DC9FD1E8",
        "#DCF0F1B6", "#DCD0B4DB", "#DCEEB7AE", "#DCC5CDF7", "#DCB5E191", "#DCBB9FE8",
        "#DC98BDE4", "#DCF3C5F7", "#DCEBBEA7", "#DCC0BDF4", "#DCB6E6F1", "#DCDBD7B4",
        "#DCC698E4", "#DCF7C6C5", "#DC91A8E1", "#DCE8C79F", "#DCC5B6F1", "#DCB5DBB4",
        "#DC808080", "#DCFFFFFF", "#dcbdb66b",
    };
    return list;
}

static QString colorAt(const QStringList &table, int index, const char *who)
{
    if (index < 0 || index >= table.size()) {
        qCWarning(lcModel) << LOG_WHERE(who) << "colour index out of range" << index;
        // Index -1 or 159 ends here, and the caller still gets a colour to paint with.
        // kNeutralWindowColor itself is not checked, so it must stay a valid index in both tables
        // if they are shortened.
        return table.at(kNeutralWindowColor);
    }
    return table.at(index);
}

QString windowColor(int index)
{
    return colorAt(windowColorList(), index, "Constants::windowColor");
}

QString windowColorAlpha(int index)
{
    return colorAt(windowColorListAlpha(), index, "Constants::windowColorAlpha");
}

namespace {

// One preset as plain data, filled by position from the braces in kPresets: a field moved or added
// here must be moved or added in each row.
struct PresetRow
{
    const char *name;
    int code;
    // In the first row 2200 by 1125 in total surrounds 1920 by 1080 active; times 60 Hz that is a
    // pixel clock of 148.5 MHz.
    int hTotal, hActive, hSyncBack, hSync, hFlag;
    int vTotal, vActive, vSyncBack, vSync, vFlag;
    float refresh;
};

// Several rows carry the timing numbers of another mode (e.g. 1280x1024 those of 1280x800);
// they are kept as the device's tables have them.
const PresetRow kPresets[] = {
    {"1920x1080 60.00Hz",   1, 2200, 1920, 192,  44, 0, 1125, 1080, 42,  6, 0, 60},
    {"1280x720 60.00Hz",    2, 1650, 1280, 260,  40, 1,  750,  720, 25,  5, 0, 60},
    {"1024x768 60.00Hz",    3, 1344, 1024, 296, 136, 0,  806,  768, 35,  6, 1, 60},
    {"1280x800 60.00Hz",    4, 1440, 1280, 112,  32, 0,  832,  800, 20,  6, 1, 60},
    {"1280x1024 60.00Hz",   5, 1440, 1280, 112,  32, 0,  832,  800, 20,  6, 1, 60},
    {"1360x768 60.00Hz",    6, 1792, 1360, 378, 113, 0,  795,  768, 24,  6, 1, 60},
    {"1400x1050 60.00Hz",   7, 1792, 1360, 378, 113, 0,  795,  768, 24,  6, 1, 60},
    {"1440x900 60.00Hz",    8, 1792, 1360, 378, 113, 0,  795,  768, 24,  6, 1, 60},
    {"1600x900 60.00Hz",    9, 1792, 1360, 378, 113, 0,  795,  768, 24,  6, 1, 60},
    {"1600x1200 60.00Hz",  10, 1792, 1360, 378, 113, 0,  795,  768, 24,  6, 1, 60},
    {"1680x1050 60.00Hz",  11, 1792, 1360, 378, 113, 0,  795,  768, 24,  6, 1, 60},
    {"1920x1200 60.00Hz",  12, 2080, 1920, 192,  44, 1, 1235, 1200, 42,  6, 1, 60},
    {"2048x768 60.00Hz",   15, 2688, 2048, 352, 112, 0,  795,  768, 23,  3, 1, 60},
    {"1536x1280 60.00Hz",  31, 1540, 1536,  80,  32, 0, 1275, 1280, 14, 10, 0, 60},
    {"1920x768 60.00Hz",   32, 2200, 1920, 192,  44, 0,  795,  768, 23,  3, 1, 60},
    {"2560x768 60.00Hz",   34, 2720, 2560, 112,  32, 0,  795,  768, 23,  3, 1, 60},
    {"3072x768 60.00Hz",   35, 3200, 3072,  88,  32, 1,  795,  768, 23,  3, 0, 60},
    {"2048x1080 60.00Hz",  36, 2208, 2048,  80,  32, 0, 1111, 1080, 18, 10, 0, 60},
    {"2560x1080 30.00Hz",  37, 2720, 2560, 112,  32, 0, 1099, 1080, 16,  5, 0, 30},
    {"3500x1080 30.00Hz",  38, 3664, 3500,  88,  32, 0, 1099, 1080, 16,  5, 0, 30},
    {"4000x1080 30.00Hz",  39, 4094, 4000,  88,  32, 0, 1099, 1080, 16,  5, 0, 30},
    {"1080x1920 60.00Hz",  40, 1240, 1080,  80,  32, 0, 1975, 1920, 14, 10, 0, 60},
    {"1280x720 120.00Hz",  98, 1648, 1280, 264,  40, 0,  750,  720, 25,  5, 0, 120},
    {"1024x768 120.00Hz",  99, 1408, 1024, 304, 112, 1,  823,  768, 52,  3, 0, 120},
    {"1280x800 120.00Hz", 100, 1440, 1280,  48,  32, 1,  847,  800, 42,  6, 0, 120},
};

PanelInfo toPanel(const PresetRow &r)
{
    PanelInfo p;
    p.name = QString::fromLatin1(r.name);
    p.resolutionCode = r.code;
    setPanelTiming(p, r);
    p.refresh = r.refresh;
    return p;
}

// The result follows the order of `codes`, not of the table. A code without a row is left out with
// no log line, so the list can be shorter than `codes`; a code given twice appears twice.
QList<PanelInfo> presetsByCode(std::initializer_list<int> codes)
{
    QList<PanelInfo> list;
    for (int code : codes) {
        for (const PresetRow &r : kPresets) {
            if (r.code == code) {
                list.append(toPanel(r));
                break;
            }
        }
    }
    return list;
}

} // namespace

const QList<PanelInfo> &panelPresets()
{
    // The lambda runs once, when the static is first reached. A position does not give the code:
    // code 12 is at 11, but code 15 at 12 and code 100 at 24.
    static const QList<PanelInfo> list = [] {
        QList<PanelInfo> l;
        for (const PresetRow &r : kPresets)
            l.append(toPanel(r));
        return l;
    }();
    return list;
}

QList<PanelInfo> pixelPresetsFull()
{
    // These are 17 of the 25 presets: codes 15, 32 and 34 to 39 are only in pixelPresetsStandard.
    // Codes 40 and 31 stand last, after the 120 Hz modes.
    return presetsByCode({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 98, 99, 100, 40, 31});
}

QList<PanelInfo> pixelPresetsStandard()
{
    // The first twelve positions match pixelPresetsFull, but position 12 is code 32 here and 98
    // there, so an index is good for one list only. Together the two lists cover each row of
    // kPresets.
    return presetsByCode({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 32, 15, 34, 35, 36, 37, 38, 39});
}

const QStringList &resolutionNameList()
{
    // Positions do not follow the preset codes to the end: "1920*1200@60" is at 10 while its
    // preset has code 12. With "*" and "@60" the texts do not equal the preset names either.
    static const QStringList list{"1920*1080@60", "1280*720@60",  "1024*768@60",
                                  "1280*800@60",  "1280*1024@60", "1360*768@60",
                                  "1400*1050@60", "1400*900@60",  "1600*900@60",
                                  "1600*1200@60", "1920*1200@60"};
    return list;
}

const QList<ScreenFactory> &screenFactoryList()
{
    // The names do not pass through translate, so they read the same in each language. Entries 1
    // and 4 carry the same two strings, so a string does not lead back to a single entry.
    static const QList<ScreenFactory> list{
        {QStringLiteral("长虹"), QStringLiteral("e00a80800201011e2802"),
         QStringLiteral("e00a80800201011e2801")},
        {QStringLiteral("中达"), QStringLiteral("02042a2a504f4603"),
         QStringLiteral("02042a2a504f4e03")},
        {QStringLiteral("数字芯王牌"), QStringLiteral("d5eeb01001a8"),
         QStringLiteral("d5eeb01001a8")},
        {QStringLiteral("三星460UX协议"), QStringLiteral("aa11fe010110"),
         QStringLiteral("aa11fe010111")},
        {QStringLiteral("台达屏幕协议"), QStringLiteral("02042a2a504f4603"),
         QStringLiteral("02042a2a504f4e03")},
        {QStringLiteral("三菱"), QStringLiteral("3030765020300d"),
         QStringLiteral("3030765020310d")},
        {QStringLiteral("王牌"), QStringLiteral("d5119e1000aa"),
         QStringLiteral("d5119e1001aa")},
        {QStringLiteral("DLP"), QStringLiteral("0214b0040034020100ff"),
         QStringLiteral("0214b0040034020000fe")},
        {QStringLiteral("大道(DLP)"),
         QStringLiteral("4a203939203939393920323138343520323138343520323138343520353534333820300d"),
         QStringLiteral("4a203939203939393920343336393020343336393020343336393020353534333820310d")},
        {QStringLiteral("嘉河"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("晶日盛"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("河南康威"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("LCD"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("康冠科技"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("等离子"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("绿能彩屏"), QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("三星原装"), QStringLiteral(""), QStringLiteral("")},
    };
    return list;
}

const QList<BackboardInfo> &builtinBackboards()
{
    // The position is the chassis number that Globals::getBackboardChannel takes. Chassis from the
    // file start at 11, right after these, so adding or removing an entry renumbers them. The
    // first channel here, 9, is also its answer for an unknown chassis. Channels do not identify a
    // type: both 6.5U entries have 49 to 52.
    static const QList<BackboardInfo> list{
        {QStringLiteral("2U 2Wins-1"), {9, 10, 0, 0}},
        {QStringLiteral("2U 2Wins-2"), {13, 14, 0, 0}},
        {QStringLiteral("3U 2Wins"), {25, 26, 27, 28}},
        {QStringLiteral("4U 2Wins"), {17, 18, 19, 20}},
        {QStringLiteral("6.5U 2Wins"), {49, 50, 51, 52}},
        {QStringLiteral("11U 2Wins"), {89, 90, 91, 92}},
        {QStringLiteral("20U 2Wins"), {165, 166, 167, 168}},
        {QStringLiteral("2.5U 4Wins"), {21, 22, 23, 24}},
        {QStringLiteral("4U 4Wins"), {41, 42, 43, 44}},
        {QStringLiteral("6.5U 4Wins"), {49, 50, 51, 52}},
        {QStringLiteral("11U 4Wins"), {89, 90, 91, 92}},
    };
    return list;
}

} // namespace Constants
