/*
 * Translates board classes and source kinds between numbers, names and combo rows by linear search
 * in constant tables. Two templates serve the name lookups, with each caller supplying the
 * fallback for a miss. Source kinds have two tables: one fixes the row order, the other the order
 * in which names are tested.
 */
#include "model/typenames.h"

namespace TypeNames {

namespace {

struct CodeName
{
    int code;
    const char *name;
};

const CodeName kInputClasses[] = {
    {1, "MX_IN"}, {2, "MIN"}, {3, "SDI"}, {4, "HDBASET"}, {5, "FIBRE"}, {6, "H26x"},
    {7, "DP/HDMI1.4"},
};

const CodeName kOutputClasses[] = {
    {129, "MX-OUT"}, {130, "MOUT"}, {131, "SDI"}, {132, "HDBASET"}, {133, "FIBRE"},
    {134, "H26x"}, {135, "PJ"},
};

// In combo order: the position is the row index.
const CodeName kSources[] = {
    {1, "VGA"}, {2, "AV"}, {3, "YPbPr"}, {4, "DVI"}, {5, "HDMI"}, {6, "SDI"}, {10, "S-Video"},
    {7, "IP Stream"}, {8, "DP/HDMI1.4"}, {11, "Ethernet"}, {12, "Fiber"},
};
constexpr int kSourceCount = int(sizeof kSources / sizeof kSources[0]);

// Name to kind is tested in this order; the first equal name decides.
const CodeName kSourceLookupOrder[] = {
    {5, "HDMI"}, {4, "DVI"}, {1, "VGA"}, {2, "AV"}, {3, "YPbPr"}, {6, "SDI"}, {10, "S-Video"},
    {7, "IP Stream"}, {8, "DP/HDMI1.4"}, {12, "Fiber"}, {11, "Ethernet"},
};

// N is deduced from the array, so a table can grow without a separate count to maintain.
template<std::size_t N>
QString nameOf(const CodeName (&table)[N], int code, const char *fallback)
{
    for (const CodeName &row : table) {
        if (row.code == code)
            return QString::fromLatin1(row.name);
    }
    return QString::fromLatin1(fallback);
}

template<std::size_t N>
int codeOf(const CodeName (&table)[N], const QString &name, int fallback)
{
    for (const CodeName &row : table) {
        if (name == QLatin1String(row.name))
            return row.code;
    }
    return fallback;
}

} // namespace

QString getInputTypeName(int code)
{
    return nameOf(kInputClasses, code, "ERROR");
}

int getInputTypeByName(const QString &name)
{
    return codeOf(kInputClasses, name, 1);
}

QString getOutputTypeName(int code)
{
    return nameOf(kOutputClasses, code, "error");
}

QString getSourceTypeName(int kind)
{
    return nameOf(kSources, kind, "error");
}

int getSourceTypeByName(const QString &name)
{
    return codeOf(kSourceLookupOrder, name, 2);
}

// Row and kind differ once S-Video sits between SDI and IP Stream: kind 10 is row 6, kind 7 is row
// 7 and kind 11 is row 9. Reordering kSources therefore changes what a row number means.
int getSourceToIndex(int kind)
{
    for (int i = 0; i < kSourceCount; ++i) {
        if (kSources[i].code == kind)
            return i;
    }
    return 0;
}

int getIndexToSource(int position)
{
    // Also catches -1, which a Qt combo box reports when nothing is selected.
    if (position < 0 || position >= kSourceCount)
        return 5;
    return kSources[position].code;
}

} // namespace TypeNames
