/*
 * Reads the Qt Linguist .ts files as XML and checks their wording directly, without loading a
 * translator. readCatalogue flattens a file into a list of messages, each with its context, and
 * the tests walk that list. They gather the offending entries before failing, so one run names
 * them all. The refusal test also looks up the title within the same context, since text and title
 * must agree there.
 */
#include <QTest>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

// The catalogues as the translators keep them: every text of the program has a finished
// translation, and English shows English words where the program has placeholders.
class TestCatalogues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void englishReadsAsEnglish();
    void rightsRefusalInEnglish();
};

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

QList<Message> readCatalogue(const QString &name)
{
    QList<Message> out;
    // WALL_TRANSLATION_SOURCES must expand to a string literal, because it is joined to "/" at
    // compile time.
    QFile file(QStringLiteral(WALL_TRANSLATION_SOURCES "/") + name);
    // A file that cannot be opened or parsed gives an empty list, not an error; the size check in
    // everyTextIsTranslated() turns that into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return out;
    const QDomNodeList contexts = doc.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString contextName = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement m = context.firstChildElement(QStringLiteral("message")); !m.isNull();
             m = m.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement t = m.firstChildElement(QStringLiteral("translation"));
            const QString type = t.attribute(QStringLiteral("type"));
            // Texts the program no longer uses.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            Message message;
            message.context = contextName;
            message.source = m.firstChildElement(QStringLiteral("source")).text();
            message.translation = t.text();
            // A finished entry has no type attribute; after the skip above, any remaining type,
            // such as "unfinished", marks it as open. A message without a translation element also
            // counts as finished here, but its text is empty and is caught by that.
            message.finished = type.isEmpty();
            out << message;
        }
    }
    return out;
}

// This is the source text, used as the lookup key, so it must match the catalogue letter for
// letter. English must translate it into one of the two wordings below.
const QString kRefusal = QStringLiteral("I'm sorry you do not have the function of operating authority!");
const QString kCanvasTitle = QStringLiteral("Tips");
// Compared character by character with the catalogue, spacing and punctuation included, so a
// change of wording has to be made in both places.
const QString kCanvasRefusal = QStringLiteral("Sorry,you are not authorized to operate this, please contact administrator!!!");
const QString kMainTitle = QStringLiteral("Caution");
const QString kMainRefusal = QStringLiteral("Sorry, you are not authorized to operate this, please contact the administrator!");

// The classes that refuse on the wall canvas.
const QStringList kCanvasClasses = {QStringLiteral("WorkArea"), QStringLiteral("WorkWin"),
                                    QStringLiteral("WorkWinStyle"), QStringLiteral("WorkWinGroup"),
                                    QStringLiteral("cbdWidget")};

// Returns the first match in the given context, or a null string when that context lacks the
// source text.
QString translationOf(const QList<Message> &catalogue, const QString &context, const QString &source)
{
    for (const Message &m : catalogue) {
        if (m.context == context && m.source == source)
            return m.translation;
    }
    return QString();
}

} // namespace

void TestCatalogues::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("English") << QStringLiteral("English.ts");
    QTest::newRow("Simplified Chinese") << QStringLiteral("Simplified.ts");
    QTest::newRow("Traditional Chinese") << QStringLiteral("Traditional.ts");
}

void TestCatalogues::everyTextIsTranslated()
{
    QFETCH(QString, catalogue);
    const QList<Message> messages = readCatalogue(catalogue);
    // Guards against a pass on nothing: an unread catalogue would have no open entries either.
    QVERIFY(messages.size() > 100);
    QStringList open;
    for (const Message &m : messages) {
        // Both conditions are needed: an entry may be marked finished yet hold only blanks, or
        // hold text that is still marked unfinished.
        if (!m.finished || m.translation.trimmed().isEmpty())
            open << m.context + QLatin1String(": ") + m.source;
    }
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1String("\n"))));
}

// No Chinese word and no placeholder title reaches the English screen; the languages are named
// in their own script.
void TestCatalogues::englishReadsAsEnglish()
{
    // Covers the block U+4E00 to U+9FFF; one such character anywhere in a translation is a match.
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    const QStringList ownNames = {QStringLiteral("Simplified Chinese"), QStringLiteral("Traditional Chinese")};
    QStringList wrong;
    for (const Message &m : readCatalogue(QStringLiteral("English.ts"))) {
        // The exemption goes by source text, so only the two language names may contain Chinese
        // characters. The placeholder title and the refusal count as wrong only when they are the
        // whole translation.
        if ((m.translation.contains(han) && !ownNames.contains(m.source))
            || m.translation == QLatin1String("Primit") || m.translation == kRefusal)
            wrong << m.context + QLatin1String(": ") + m.source + QLatin1String(" -> ") + m.translation;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
}

// The refusal of a missing right reads as the canvas words it in the canvas classes and as the
// main window words it elsewhere, with the title that goes with it.
void TestCatalogues::rightsRefusalInEnglish()
{
    const QList<Message> english = readCatalogue(QStringLiteral("English.ts"));
    QStringList wrong;
    QStringList canvasSeen;
    for (const Message &m : english) {
        if (m.source != kRefusal)
            continue;
        // This one flag picks both the text and the title, so a canvas class with the main
        // window's title fails even if its text is right.
        const bool canvas = kCanvasClasses.contains(m.context);
        if (canvas)
            canvasSeen << m.context;
        // The placeholder title is itself a source text, translated separately in each context.
        const QString title = translationOf(english, m.context, QStringLiteral("Primit"));
        const QString wantText = canvas ? kCanvasRefusal : kMainRefusal;
        const QString wantTitle = canvas ? kCanvasTitle : kMainTitle;
        // An empty title means the class has no such entry, or a blank one, and is accepted; only
        // a title that is present must match.
        if (m.translation != wantText || (!title.isEmpty() && title != wantTitle))
            wrong << m.context + QLatin1String(": ") + title + QLatin1String(" | ") + m.translation;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    canvasSeen.sort();
    QStringList canvasClasses = kCanvasClasses;
    canvasClasses.sort();
    // Both lists are sorted, so catalogue order does not matter. Each canvas class must appear
    // exactly once: a class without the refusal, or with two entries for it, makes the lists
    // differ.
    QCOMPARE(canvasSeen, canvasClasses);
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
