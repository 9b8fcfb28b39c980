#include <QTest>

#include "model/recordfields.h"

#include <QDataStream>

#include <QSet>

#include <algorithm>
#include <type_traits>
#include <utility>

// The records' field lists (model/recordfields.h) are what the store stores, stamps and copies:
// each record's list holds every member of the record, once.
class TestRecordFields : public QObject
{
    Q_OBJECT

private slots:
    void everyMemberIsListed_data();
    void everyMemberIsListed();
    void everyNestedRecordIsCounted();
    void streamIsTheList_data();
    void streamIsTheList();
};

namespace {

struct Span
{
    size_t offset;
    size_t size;
    size_t align;
    QString record; // the nested record's prefix, empty for the record's own members
    QString name;
};

template<typename T>
QList<Span> spansOf()
{
    static T r;
    QList<Span> out;
    RecordFields::ListOf<T>::visit([&](const char *prefix, const char *name, auto get, unsigned) {
        const auto &field = get(r);
        out.append({size_t(reinterpret_cast<const char *>(&field) - reinterpret_cast<const char *>(&r)), sizeof(field),
                    alignof(std::remove_cv_t<std::remove_reference_t<decltype(field)>>), QLatin1String(prefix),
                    QLatin1String(prefix) + QLatin1String(name)});
    });
    return out;
}

// The members the list leaves out: the bytes of the record no listed field covers, beyond the
// padding the next field's alignment asks for.
template<typename T>
QStringList gapsOf()
{
    QList<Span> spans = spansOf<T>();
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.offset < b.offset; });
    QStringList gaps;
    size_t end = 0;
    QString after = QStringLiteral("the start");
    QString record;
    for (const Span &s : qAsConst(spans)) {
        // A nested record starts where its own alignment (a pointer's at most) puts it.
        const size_t align = s.record != record ? qMax(s.align, alignof(void *)) : s.align;
        record = s.record;
        const size_t aligned = (end + align - 1) / align * align;
        if (s.offset < end)
            gaps << QStringLiteral("%1 overlaps %2").arg(s.name, after);
        else if (s.offset > aligned)
            gaps << QStringLiteral("%1 bytes between %2 and %3").arg(s.offset - end).arg(after, s.name);
        end = qMax(end, s.offset + s.size);
        after = s.name;
    }
    const size_t tail = (end + alignof(T) - 1) / alignof(T) * alignof(T);
    if (tail != sizeof(T))
        gaps << QStringLiteral("%1 bytes after %2").arg(sizeof(T) - end).arg(after);
    return gaps;
}

// Any member's value. A record (an aggregate) initialised from N of them compiles while it has N
// places to initialise: a member takes one, a C array one for each element, a padding byte none.
struct AnyValue
{
    template<typename U>
    operator U() const;
};

template<typename T, typename Indexes, typename = void>
struct TakesValues : std::false_type
{
};

template<typename T, size_t... I>
struct TakesValues<T, std::index_sequence<I...>, std::void_t<decltype(T{(void(I), AnyValue())...})>> : std::true_type
{
};

// The places of the record as the compiler counts them.
template<typename T, size_t N = 0>
constexpr int placesOf()
{
    static_assert(std::is_aggregate_v<T>, "the records are aggregates");
    if constexpr (TakesValues<T, std::make_index_sequence<N + 1>>::value)
        return placesOf<T, N + 1>();
    else
        return int(N);
}

// The places a member of type F takes.
template<typename F>
constexpr int placesOfMember()
{
    if constexpr (std::is_array_v<F>)
        return int(std::extent_v<F>) * placesOfMember<std::remove_extent_t<F>>();
    else
        return 1;
}

// The places of the members T's list names within `within` ("" for T itself, "backpicInfo." for
// the record of that name inside T): a member named once however many of its fields the list
// names, a C array for each element.
template<typename T>
int listedPlaces(const QString &within = QString())
{
    static T r;
    QSet<QString> members;
    int places = 0;
    RecordFields::ListOf<T>::visit([&](const char *prefix, const char *name, auto get, unsigned) {
        const QString full = QLatin1String(prefix) + QLatin1String(name);
        if (!full.startsWith(within))
            return;
        const QString rest = full.mid(within.size());
        const QString member = rest.section(QLatin1Char('.'), 0, 0);
        if (members.contains(member))
            return;
        members.insert(member);
        using F = std::remove_reference_t<decltype(get(r))>;
        places += member == rest ? placesOfMember<F>() : 1;
    });
    return places;
}

// The records nested in T's list, by their members' names ("bannerInfo").
template<typename T>
QStringList nestedOf()
{
    QStringList out;
    RecordFields::ListOf<T>::visit([&](const char *prefix, const char *name, auto, unsigned) {
        const QString full = QLatin1String(prefix) + QLatin1String(name);
        if (full.contains(QLatin1Char('.')) && !out.contains(full.section(QLatin1Char('.'), 0, 0)))
            out << full.section(QLatin1Char('.'), 0, 0);
    });
    return out;
}

// Each listed field of a sample gets a value of its own, so that two fields swapped in the stream
// change its bytes; a field of a kind not filled here keeps its default.
struct Filler
{
    int next = 1;

    void fill(int &v) { v = next++; }
    void fill(bool &v) { v = (next++ % 2) != 0; }
    void fill(QString &v) { v = QStringLiteral("f%1").arg(next++); }
    void fill(QStringList &v) { v = QStringList{QStringLiteral("l%1").arg(next++)}; }
    void fill(QRect &v) { v = QRect(next, next + 1, next + 2, next + 3), next += 4; }
    void fill(QPoint &v) { v = QPoint(next, next + 1), next += 2; }
    void fill(QColor &v) { v = QColor(next % 256, 3, 5), ++next; }
    void fill(BoardBasicInfo &v) { fill(v.data); }
    void fill(BoardWindowInfo &v)
    {
        fill(v.data);
        std::fill(v.data.begin() + BoardWindowInfo::StreamedCount, v.data.end(), 0);
    }
    template<typename T, size_t N>
    void fill(std::array<T, N> &a)
    {
        for (T &item : a)
            fill(item);
    }
    template<typename T, size_t N>
    void fill(T (&a)[N])
    {
        for (T &item : a)
            fill(item);
    }
    template<typename T>
    void fill(T &) {}
};

template<typename T>
T filledSample()
{
    T r;
    Filler filler;
    RecordFields::ListOf<T>::visit([&](const char *, const char *, auto get, unsigned) { filler.fill(get(r)); });
    return r;
}

// The record's stream operator against its stored fields put one after another in list order.
template<typename T>
void addStreamRow(const char *name)
{
    const T r = filledSample<T>();
    QByteArray streamed, listed;
    {
        QDataStream s(&streamed, QIODevice::WriteOnly);
        StreamUtil::prepare(s);
        s << r;
    }
    QStringList order;
    {
        QDataStream s(&listed, QIODevice::WriteOnly);
        StreamUtil::prepare(s);
        RecordFields::ListOf<T>::visit([&](const char *prefix, const char *field, auto get, unsigned flags) {
            if (flags & RecordFields::NotStored)
                return;
            RecordFields::put(s, get(r));
            order << QLatin1String(prefix) + QLatin1String(field);
        });
    }
    QTest::newRow(name) << streamed << listed << order;
}

} // namespace

void TestRecordFields::everyMemberIsListed_data()
{
    QTest::addColumn<QStringList>("gaps");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("listed");
    QTest::newRow("wall") << gapsOf<WallInfo>() << placesOf<WallInfo>() << listedPlaces<WallInfo>();
    QTest::newRow("background picture, in the wall")
        << QStringList() << placesOf<BackpicInfo>() << listedPlaces<WallInfo>(QStringLiteral("backpicInfo."));
    QTest::newRow("banner") << gapsOf<BannerInfo>() << placesOf<BannerInfo>() << listedPlaces<BannerInfo>();
    QTest::newRow("display units' control")
        << gapsOf<ScreenCtrlInfo>() << placesOf<ScreenCtrlInfo>() << listedPlaces<ScreenCtrlInfo>();
    QTest::newRow("external matrix")
        << gapsOf<MatrixCtrlInfo>() << placesOf<MatrixCtrlInfo>() << listedPlaces<MatrixCtrlInfo>();
    QTest::newRow("screen") << gapsOf<ScreenInfo>() << placesOf<ScreenInfo>() << listedPlaces<ScreenInfo>();
    QTest::newRow("screen line") << gapsOf<ScreenLine>() << placesOf<ScreenLine>() << listedPlaces<ScreenLine>();
    QTest::newRow("screen character") << gapsOf<ScreenChar>() << placesOf<ScreenChar>() << listedPlaces<ScreenChar>();
    QTest::newRow("CBD area") << gapsOf<CBDInfo>() << placesOf<CBDInfo>() << listedPlaces<CBDInfo>();
    QTest::newRow("input") << gapsOf<InputInfo>() << placesOf<InputInfo>() << listedPlaces<InputInfo>();
    QTest::newRow("board, in the input")
        << QStringList() << placesOf<BoardInfo>() << listedPlaces<InputInfo>(QStringLiteral("boardInfo."));
    QTest::newRow("input overlay")
        << gapsOf<InputOsdInfo>() << placesOf<InputOsdInfo>() << listedPlaces<InputOsdInfo>();
}

// Every member of a record is listed: no bytes are left between the listed fields, and the list
// names as many members as the compiler counts, so a member in the padding before the next field
// is found too.
void TestRecordFields::everyMemberIsListed()
{
    QFETCH(QStringList, gaps);
    QFETCH(int, places);
    QFETCH(int, listed);
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1String("; "))));
    QCOMPARE(listed, places);
}

// The records nested in the lists are those the rows above count: a record added inside another
// has its members counted too.
void TestRecordFields::everyNestedRecordIsCounted()
{
    QCOMPARE(nestedOf<WallInfo>(), QStringList({"backpicInfo", "bannerInfo", "ctrlInfo", "matrixCtrlInfo"}));
    QCOMPARE(nestedOf<InputInfo>(), QStringList({"osdInfo", "boardInfo"}));
    for (const QStringList &none : {nestedOf<BannerInfo>(), nestedOf<ScreenCtrlInfo>(), nestedOf<MatrixCtrlInfo>(),
                                    nestedOf<ScreenInfo>(), nestedOf<ScreenLine>(), nestedOf<ScreenChar>(),
                                    nestedOf<CBDInfo>(), nestedOf<InputOsdInfo>()})
        QCOMPARE(none, QStringList());
}

// A record is stored as its list says: the stream operator writes the listed fields in list order
// and nothing else, so the store's stamps, copies and comparisons are of what is stored.
void TestRecordFields::streamIsTheList_data()
{
    QTest::addColumn<QByteArray>("streamed");
    QTest::addColumn<QByteArray>("listed");
    QTest::addColumn<QStringList>("order");
    addStreamRow<WallInfo>("wall");
    addStreamRow<BannerInfo>("banner");
    addStreamRow<ScreenCtrlInfo>("display units' control");
    addStreamRow<MatrixCtrlInfo>("external matrix");
    addStreamRow<ScreenInfo>("screen");
    addStreamRow<ScreenLine>("screen line");
    addStreamRow<ScreenChar>("screen character");
    addStreamRow<CBDInfo>("CBD area");
    addStreamRow<InputInfo>("input");
}

void TestRecordFields::streamIsTheList()
{
    QFETCH(QByteArray, streamed);
    QFETCH(QByteArray, listed);
    QFETCH(QStringList, order);
    int at = 0;
    while (at < qMin(streamed.size(), listed.size()) && streamed.at(at) == listed.at(at))
        ++at;
    QVERIFY2(streamed == listed, qPrintable(QStringLiteral("%1 bytes streamed, %2 listed; first differing byte %3 (list: %4)")
                                                .arg(streamed.size())
                                                .arg(listed.size())
                                                .arg(at)
                                                .arg(order.join(QLatin1String(", ")))));
}

QTEST_MAIN(TestRecordFields)
#include "tst_recordfields.moc"
