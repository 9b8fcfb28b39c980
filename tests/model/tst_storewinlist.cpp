// A window list finds a window by its number from places it keeps beside the windows: every
// writer must keep them, from any list (numbers held twice or not, places made or not yet),
// with any argument (places outside the list too). The writers are taken from the list's own
// STORE_WIN_LIST_WRITERS, and each argument is made from its type.
#include <QTest>

#include "model/globals.h"
#include "model/windowinfo.h"

#include <QRandomGenerator>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

namespace {

constexpr int kNumbers = 6; // numbers 1..6 on lists of up to 9: numbers held twice are common

StoreWinInfo window(QRandomGenerator &rng, int mark)
{
    StoreWinInfo w;
    w.winInfo.winId = 1 + rng.bounded(kNumbers);
    w.winInfo.inputINdex = mark;
    return w;
}

QVector<StoreWinInfo> windows(QRandomGenerator &rng, int &mark)
{
    QVector<StoreWinInfo> out;
    const int n = rng.bounded(10);
    for (int i = 0; i < n; ++i)
        out.append(window(rng, ++mark));
    return out;
}

// An argument of each type a writer takes: a place (one outside the list now and then), a
// window, a list of windows.
struct Args
{
    QRandomGenerator &rng;
    const StoreWinList &list;
    int &mark;
    template<typename T>
    T make()
    {
        if constexpr (std::is_same_v<T, int>)
            return int(rng.bounded(-1, list.size() + 2));
        else if constexpr (std::is_same_v<T, StoreWinInfo>)
            return window(rng, ++mark);
        else
            return windows(rng, mark);
    }
};

template<typename R, typename... A>
void call(StoreWinList &list, R (StoreWinList::*writer)(A...), Args args)
{
    // Arguments are made before the call, from the list as it stands.
    std::tuple<std::decay_t<A>...> made{args.make<std::decay_t<A>>()...};
    std::apply([&](auto &&...a) { (list.*writer)(a...); }, made);
}

using Writer = std::function<void(StoreWinList &, Args)>;

QList<QPair<QString, Writer>> writers()
{
    QList<QPair<QString, Writer>> out;
#define STORE_WIN_LIST_WRITER_ENTRY(name)                                                            \
    out.append({QStringLiteral(#name), [](StoreWinList &l, Args a) { call(l, &StoreWinList::name, a); }});
    STORE_WIN_LIST_WRITERS(STORE_WIN_LIST_WRITER_ENTRY)
#undef STORE_WIN_LIST_WRITER_ENTRY
    return out;
}

// Every number's place as found, against the first window carrying it.
QString disagreement(const StoreWinList &list)
{
    for (int id = 0; id <= kNumbers + 1; ++id) {
        int first = -1;
        for (int i = 0; i < list.size() && first < 0; ++i)
            if (list.at(i).winInfo.winId == id)
                first = i;
        if (list.placeOf(id) != first)
            return QStringLiteral("number %1 found at %2, held first at %3").arg(id).arg(list.placeOf(id)).arg(first);
    }
    return {};
}

QString numbers(const StoreWinList &list)
{
    QStringList out;
    for (const StoreWinInfo &w : list)
        out << QString::number(w.winInfo.winId);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestStoreWinList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyWriterKeepsThePlaces_data();
    void everyWriterKeepsThePlaces();
    void writeOverTheWindowUnder();
};

void TestStoreWinList::everyWriterKeepsThePlaces_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("placedBefore");
    const auto all = writers();
    for (int k = 0; k < all.size(); ++k) {
        QTest::newRow(qPrintable(all.at(k).first + QStringLiteral(", places made"))) << k << true;
        QTest::newRow(qPrintable(all.at(k).first + QStringLiteral(", places not made yet"))) << k << false;
    }
}

void TestStoreWinList::everyWriterKeepsThePlaces()
{
    QFETCH(int, writer);
    QFETCH(bool, placedBefore);
    const auto all = writers();
    QRandomGenerator rng(quint32(17 + writer));
    int mark = 0;
    for (int round = 0; round < 400; ++round) {
        // A list made by a few writers in turn, each followed by a look-up or not.
        StoreWinList list;
        const int steps = rng.bounded(6);
        for (int s = 0; s < steps; ++s) {
            all.at(rng.bounded(all.size())).second(list, Args{rng, list, mark});
            if (rng.bounded(2))
                list.placeOf(1);
        }
        if (placedBefore)
            list.placeOf(1);
        const QString before = numbers(list);
        // Writing to a copy leaves the list it was copied from as it was.
        const StoreWinList copy = list;
        all.at(writer).second(list, Args{rng, list, mark});
        const QString wrong = disagreement(list);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 on [%2] made [%3]: %4")
                                 .arg(all.at(writer).first, before, numbers(list), wrong)));
        QCOMPARE(numbers(copy), before);
        QCOMPARE(disagreement(copy), QString());
    }
}

// The store writes a canvas's window over the window under it, found by number: against the
// same list written by walking it (the window taken out, put back just over the one under it),
// for every window, every window under it (none: the bottom) and lists with numbers held twice.
void TestStoreWinList::writeOverTheWindowUnder()
{
    Globals::workinfo = {WallInfo{}};
    QRandomGenerator rng(5);
    int mark = 0;
    for (int round = 0; round < 2000; ++round) {
        StoreWinList start(windows(rng, mark));
        if (rng.bounded(2))
            start.placeOf(1);
        const StoreWinInfo win = window(rng, ++mark);
        std::optional<int> under;
        if (rng.bounded(4))
            under = 1 + rng.bounded(kNumbers);
        // The canvas never names a window as under itself.
        if (under == win.winInfo.winId)
            continue;

        QVector<StoreWinInfo> expected = start.windows();
        const auto find = [&expected](int id) {
            for (int i = 0; i < expected.size(); ++i)
                if (expected.at(i).winInfo.winId == id)
                    return i;
            return -1;
        };
        const int old = find(win.winInfo.winId);
        if (old >= 0)
            expected.removeAt(old);
        const int below = under ? find(*under) : -1;
        expected.insert(below + 1, win);

        Globals::workinfo[0].winList = start;
        Globals::storeWindowOver(0, win, under);
        const StoreWinList &got = Globals::workinfo.at(0).winList;
        const QString what = QStringLiteral("[%1] window %2 over %3")
                                 .arg(numbers(start))
                                 .arg(win.winInfo.winId)
                                 .arg(under ? QString::number(*under) : QStringLiteral("none"));
        QCOMPARE(numbers(got), numbers(StoreWinList(expected)));
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(got.at(i).winInfo.inputINdex == expected.at(i).winInfo.inputINdex, qPrintable(what));
        QVERIFY2(disagreement(got).isEmpty(), qPrintable(what + QStringLiteral(": ") + disagreement(got)));
    }
}

QTEST_GUILESS_MAIN(TestStoreWinList)
#include "tst_storewinlist.moc"
