#include <QTest>

#include "model/recordfields.h"

#include <algorithm>

// The records' field lists (model/recordfields.h) are what the store stores, stamps and copies:
// each record's list holds every member of the record, once.
class TestRecordFields : public QObject
{
    Q_OBJECT

private slots:
    void everyMemberIsListed_data();
    void everyMemberIsListed();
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
}

void TestRecordFields::everyMemberIsListed()
{
    QFETCH(QStringList, gaps);
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1String("; "))));
}

QTEST_MAIN(TestRecordFields)
#include "tst_recordfields.moc"
