#include <QTest>

#include "model/recordfields.h"

#include <QDataStream>

#include <algorithm>

// The records' field lists (model/recordfields.h) are what the store stores, stamps and copies:
// each record's list holds every member of the record, once.
class TestRecordFields : public QObject
{
    Q_OBJECT

private slots:
    void everyMemberIsListed_data();
    void everyMemberIsListed();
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
    QTest::newRow("wall") << gapsOf<WallInfo>();
    QTest::newRow("banner") << gapsOf<BannerInfo>();
    QTest::newRow("display units' control") << gapsOf<ScreenCtrlInfo>();
    QTest::newRow("external matrix") << gapsOf<MatrixCtrlInfo>();
    QTest::newRow("screen") << gapsOf<ScreenInfo>();
    QTest::newRow("screen line") << gapsOf<ScreenLine>();
    QTest::newRow("screen character") << gapsOf<ScreenChar>();
    QTest::newRow("CBD area") << gapsOf<CBDInfo>();
    QTest::newRow("input") << gapsOf<InputInfo>();
    QTest::newRow("input overlay") << gapsOf<InputOsdInfo>();
}

void TestRecordFields::everyMemberIsListed()
{
    QFETCH(QStringList, gaps);
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1String("; "))));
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
