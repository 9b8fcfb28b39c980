/*
 * Keeps the screen control protocols in one XML file and turns the one selected by protocolIndex
 * into a ScreenCtrlInfo. The namespace functions build, read, interpret, change and write the
 * document; the Globals methods at the end tie them to the program's state. Loading goes from read
 * (or the cached document) through apply to setScreenCtrlInfo, while a change reads the file
 * afresh, goes through storeCustom and is written whole. The layout is partly positional: apply
 * and storeCustom find some elements by their place rather than their tag, so defaultDocument,
 * apply and storeCustom have to change together.
 */
#include "model/screenctrlfile.h"

#include "model/globals.h"
#include "model/logcategory.h"
#include "model/logwhere.h"
#include "model/programroot.h"
#include "model/safefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QtDebug>

namespace {

// Log prefix for apply and storeCustom, which are not given a `where` by their callers.
const char *const kWhere = "Globals::ScreenCtrlInfo";

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Texts of every child element tagged `tag`, in order.
QStringList childTexts(const QDomElement &parent, const QString &tag)
{
    QStringList texts;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        texts << e.text();
    return texts;
}

// Empties the names of the spare commands, and their command lists too when `lists` is set. The
// custom branch of apply clears the names alone, so commands already read there survive.
void clearSpares(ScreenCtrlInfo &s, bool lists)
{
    for (int i = 0; i < ScreenCtrlInfo::kExpand; ++i) {
        s.expandName[i] = QStringLiteral("");
        if (lists)
            s.expandCmd[i].clear();
    }
}

// Replaces the text of `e`, keeping its attributes.
void setText(QDomElement e, const QString &value)
{
    // The element may hold several child nodes, so they are removed until none is left. `e` is
    // passed by value, but a QDomElement is a handle on a shared node: the caller's document
    // changes.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(e.ownerDocument().createTextNode(value));
}

// The element belongs to `doc` but has no parent yet; it shows up in the saved file only once the
// caller appends it.
QDomElement textElement(QDomDocument &doc, const QString &tag, const QString &value)
{
    QDomElement e = doc.createElement(tag);
    e.appendChild(doc.createTextNode(value));
    return e;
}

// Adds to whatever `parent` already holds. A caller that wants to replace the commands removes the
// old ones first, as storeCustom does.
void appendCmds(QDomDocument &doc, QDomElement parent, const QStringList &cmds)
{
    for (const QString &c : cmds)
        parent.appendChild(textElement(doc, QStringLiteral("cmd"), c));
}

} // namespace

namespace ScreenCtrlFile {

// The order matters: defaultDocument writes one factory element per entry in this order, and apply
// counts those elements to match protocolIndex.
const QList<Preset> &factoryPresets()
{
    return Constants::screenFactoryList();
}

// The name the custom block starts with in a default document; storeCustom puts the caller's name
// in its place.
QString customName() { return text("自定义"); }
// Apply gives this name to spare 0 when a yzkshowhall block has a tohdml command, and toDviName to
// spare 1 for todvi. Those names are not taken from the file.
QString toHtmlName() { return text("到HTML"); }
QString toDviName() { return text("到DVI"); }

QString filePath()
{
    return ProgramRoot::filePath(QStringLiteral("Document/ScreenCtrlInfo.xml"));
}

// Builds the document written when there is no usable file: the presets first, then one custom
// block. The root must be tagged "file", or read refuses the result.
QDomDocument defaultDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("file"));
    doc.appendChild(root);

    QDomElement factories = doc.createElement(QStringLiteral("ScreenFactory"));
    root.appendChild(factories);
    // Each preset becomes a factory element with its commands as single opencmd and closecmd
    // texts, which apply copies into both pairs of command lists.
    for (const Preset &p : factoryPresets()) {
        QDomElement f = doc.createElement(QStringLiteral("factory"));
        f.appendChild(textElement(doc, QStringLiteral("name"), p.name));
        f.appendChild(textElement(doc, QStringLiteral("sendhex"), QStringLiteral("1")));
        f.appendChild(textElement(doc, QStringLiteral("scctrldelay"), QStringLiteral("1")));
        f.appendChild(textElement(doc, QStringLiteral("opencmd"), p.openCmd));
        f.appendChild(textElement(doc, QStringLiteral("closecmd"), p.closeCmd));
        factories.appendChild(f);
    }

    QDomElement direct = doc.createElement(QStringLiteral("ScreenCtrlDirect"));
    root.appendChild(direct);
    // Has to stay the first child: storeCustom takes the second child element of ScreenCtrlDirect
    // as the custom block without looking at its tag.
    direct.appendChild(textElement(doc, QStringLiteral("wallID"), QStringLiteral("0")));
    QDomElement self = doc.createElement(QStringLiteral("screenCtrlSelf"));
    direct.appendChild(self);
    self.appendChild(textElement(doc, QStringLiteral("name"), customName()));
    QDomElement hex = textElement(doc, QStringLiteral("sendhex"), QStringLiteral("1"));
    hex.setAttribute(QStringLiteral("desc"), text("1:发送HEX，0:发送文本"));
    self.appendChild(hex);
    QDomElement delay = textElement(doc, QStringLiteral("scctrldelay"), QStringLiteral("1"));
    delay.setAttribute(QStringLiteral("desc"), text("命令间隔"));
    self.appendChild(delay);
    QDomElement ctrl = doc.createElement(QStringLiteral("screenCtrl"));
    self.appendChild(ctrl);
    QDomElement open = doc.createElement(QStringLiteral("open"));
    QDomElement close = doc.createElement(QStringLiteral("close"));
    // Open goes before close because both apply and storeCustom take the first child as the open
    // commands and the second as the close commands.
    ctrl.appendChild(open);
    ctrl.appendChild(close);
    appendCmds(doc, open, {QStringLiteral("ff ff")});
    appendCmds(doc, close, {QStringLiteral("ff ff")});
    // Written even though it is empty, since storeCustom fills only elements that exist. It comes
    // last because apply clears the spare names at each child of the custom block, so a child
    // after it would wipe the names it gave.
    self.appendChild(doc.createElement(QStringLiteral("expand")));
    return doc;
}

// Walks the whole document once, counting protocols in `k`, and fills `s` from the one whose
// position equals s.protocolIndex. Names are gathered from unselected protocols too, and returned
// as presets, then custom names, then yzkshowhall names. The command lists, the spares and
// ctrlFlagA are reset first; ctrlFlagB and ctrlDelay keep the caller's values when the selected
// protocol does not give them.
QStringList apply(const QDomElement &root, ScreenCtrlInfo &s)
{
    s.openCmd.clear();
    s.closeCmd.clear();
    s.openCmdB.clear();
    s.closeCmdB.clear();
    clearSpares(s, true);
    s.ctrlFlagA = false;
    // With three factories, one ScreenCtrlDirect and then a yzkshowhall, the factories are 0 to 2,
    // the custom block is 3 and yzkshowhall is 4. The count follows document order, so the
    // sections have to stand in that order for an index to match its place in the returned names.
    const int wanted = s.protocolIndex;
    int k = 0;
    QStringList presets, customs, extras;

    for (QDomElement top = root.firstChildElement(); !top.isNull(); top = top.nextSiblingElement()) {
        const QString tag = top.tagName();
        if (tag == QLatin1String("ScreenFactory")) {
            qDebug() << "xml ScreenFactory";
            // `k` advances for each factory, selected or not, and holds the number of factories
            // when the loop ends. That number is the index of the custom section that follows.
            for (QDomElement f = top.firstChildElement(QStringLiteral("factory")); !f.isNull();
                 f = f.nextSiblingElement(QStringLiteral("factory")), ++k) {
                for (QDomElement c = f.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                    const QString t = c.tagName();
                    if (t == QLatin1String("name"))
                        presets << c.text();
                    // Placed after the name check so that an unselected factory still adds its
                    // name to the list.
                    if (k != wanted)
                        continue;
                    qDebug() << "protocolIndex:" << k;
                    // Set for a factory or yzkshowhall protocol; it stays false when the custom
                    // block is the one selected.
                    s.ctrlFlagA = true;
                    if (t == QLatin1String("closecmd")) {
                        // A single opencmd or closecmd goes to both pairs of lists, while the
                        // nested open and close elements below feed only openCmdB and closeCmdB.
                        s.closeCmdB << c.text();
                        s.closeCmd << c.text();
                    } else if (t == QLatin1String("opencmd")) {
                        s.openCmdB << c.text();
                        s.openCmd << c.text();
                    } else if (t == QLatin1String("sendhex")) {
                        // A text that is not a number converts to 0, so it reads as false here and
                        // as a delay of 0 below.
                        s.ctrlFlagB = c.text().toInt() != 0;
                    } else if (t == QLatin1String("scctrldelay")) {
                        s.ctrlDelay = c.text().toInt();
                    } else if (t == QLatin1String("open")) {
                        s.openCmdB << childTexts(c, QStringLiteral("cmd"));
                    } else if (t == QLatin1String("close")) {
                        s.closeCmdB << childTexts(c, QStringLiteral("cmd"));
                    }
                }
            }
        } else if (tag == QLatin1String("ScreenCtrlDirect")) {
            for (QDomElement self = top.firstChildElement(QStringLiteral("screenCtrlSelf")); !self.isNull();
                 self = self.nextSiblingElement(QStringLiteral("screenCtrlSelf"))) {
                for (QDomElement c = self.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                    const QString t = c.tagName();
                    if (t == QLatin1String("name")) {
                        customs << c.text();
                        qDebug() << "seft name:" << c.text();
                    }
                    // Skips only when an earlier protocol was selected. With the custom block at
                    // 3, an index of 1 skips it, 3 reads it, and 4 reads it as well, after which
                    // yzkshowhall replaces the commands.
                    if (k > wanted)
                        continue;
                    clearSpares(s, false);
                    if (t == QLatin1String("screenCtrl")) {
                        // Taken by position: the first child element holds the open commands and
                        // the next one the close commands, whatever their tags. A missing element
                        // is null and yields no commands.
                        const QDomElement on = c.firstChildElement();
                        const QDomElement off = on.nextSiblingElement();
                        s.openCmd << childTexts(on, QStringLiteral("cmd"));
                        s.closeCmd << childTexts(off, QStringLiteral("cmd"));
                        qDebug() << "firOpen:" << s.openCmd.join(' ') << ", firClose:" << s.closeCmd.join(' ');
                    } else if (t == QLatin1String("expand")) {
                        for (QDomElement e = c.firstChildElement(QStringLiteral("expandcmd")); !e.isNull();
                             e = e.nextSiblingElement(QStringLiteral("expandcmd"))) {
                            // The index is the first child element and the name the one after it;
                            // only the commands are looked up by tag.
                            const QDomElement index = e.firstChildElement();
                            bool ok = false;
                            const int i = index.text().trimmed().toInt(&ok);
                            // The index comes from the file and is used directly on the fixed
                            // arrays, so text that is not a number, a negative value or one from
                            // kExpand up is skipped before it can reach them.
                            if (!ok || i < 0 || i >= ScreenCtrlInfo::kExpand) {
                                qWarning().noquote() << LOG_WHERE(kWhere) << "spare command index"
                                                     << index.text() << "outside 0-3, skipped";
                                continue;
                            }
                            // Assigned rather than appended: when two entries carry the same
                            // index, the later one wins.
                            s.expandCmd[i] = childTexts(e, QStringLiteral("cmd"));
                            s.expandName[i] = index.nextSiblingElement().text();
                            qDebug() << "exIndex:" << i << "excmd:" << s.expandCmd[i] << "seft prot name:"
                                     << s.expandName[i];
                        }
                    } else if (t == QLatin1String("sendhex")) {
                        s.ctrlFlagB = c.text().toInt() != 0;
                        qDebug() << "screenCtrlscreenCtrlSet";
                    } else if (t == QLatin1String("scctrldelay")) {
                        s.ctrlDelay = c.text().toInt();
                    }
                }
            }
            // Counts the section once, however many screenCtrlSelf blocks it holds.
            ++k;
        } else if (tag == QLatin1String("yzkshowhall")) {
            for (QDomElement c = top.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                const QString t = c.tagName();
                // Checked before the break below, so an unselected yzkshowhall still gives its
                // name, provided the name is its first child element.
                if (t == QLatin1String("name")) {
                    extras << c.text();
                    qDebug() << "yzkshowhall name:" << c.text();
                }
                if (k > wanted)
                    break;
                // Drops what the custom block put there when the index lies beyond it. This runs
                // for each child, so cmd has to come after the other children or its commands are
                // cleared again.
                s.openCmd.clear();
                s.closeCmd.clear();
                clearSpares(s, true);
                s.ctrlFlagA = true;
                if (t == QLatin1String("cmd")) {
                    for (QDomElement x = c.firstChildElement(); !x.isNull(); x = x.nextSiblingElement()) {
                        const QString xt = x.tagName();
                        if (xt == QLatin1String("opencmd")) {
                            s.openCmd << x.text();
                        } else if (xt == QLatin1String("closecmd")) {
                            s.closeCmd << x.text();
                        } else if (xt == QLatin1String("tohdml")) {
                            // Several tohdml elements add up to one command list for spare 0;
                            // todvi does the same for spare 1.
                            s.expandCmd[0] << x.text();
                            s.expandName[0] = toHtmlName();
                        } else if (xt == QLatin1String("todvi")) {
                            s.expandCmd[1] << x.text();
                            s.expandName[1] = toDviName();
                        }
                    }
                } else if (t == QLatin1String("sendhex")) {
                    s.ctrlFlagB = c.text().toInt() != 0;
                } else if (t == QLatin1String("scctrldelay")) {
                    s.ctrlDelay = c.text().toInt();
                }
            }
        }
    }
    return presets + customs + extras;
}

// Writes `info` and `name` into the custom block of the document in memory; saving is up to the
// caller. Only children already present in the block are updated, and a missing one is not
// created. Returns false, with the document unchanged, when there is no block.
bool storeCustom(QDomDocument &doc, const ScreenCtrlInfo &info, const QString &name)
{
    // Null elements carry through: without a ScreenCtrlDirect, item(0) is null, its children are
    // null too, and the check below catches it.
    const QDomElement direct = doc.elementsByTagName(QStringLiteral("ScreenCtrlDirect")).item(0).toElement();
    // The custom block follows wallID.
    QDomElement self = direct.firstChildElement().nextSiblingElement();
    if (self.isNull()) {
        qWarning().noquote() << LOG_WHERE(kWhere) << "no custom protocol block, nothing stored";
        return false;
    }
    qDebug() << "screenCtrlSelf:" << self.tagName();
    for (QDomElement c = self.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        qDebug() << "cddddInterval:" << info.ctrlDelay;
        const QString t = c.tagName();
        if (t == QLatin1String("screenCtrl")) {
            QDomElement on = c.firstChildElement();
            QDomElement off = on.nextSiblingElement();
            const struct
            {
                QDomElement e;
                const QStringList &cmds;
            } parts[] = {{on, info.openCmd}, {off, info.closeCmd}};
            // An absent open or close element is skipped, so its commands are not stored.
            for (const auto &p : parts) {
                if (p.e.isNull())
                    continue;
                qDebug() << "openChild:" << p.e.tagName() << p.cmds.size();
                for (QDomElement x = p.e.firstChildElement(QStringLiteral("cmd")); !x.isNull();) {
                    // The next element is fetched before the removal, because a removed node no
                    // longer has siblings to follow.
                    const QDomElement next = x.nextSiblingElement(QStringLiteral("cmd"));
                    qDebug() << "delete Note:" << x.text();
                    // The entries of `parts` are const and removeChild is not, hence the copy. It
                    // refers to the same node, so the document itself is changed.
                    QDomElement(p.e).removeChild(x);
                    x = next;
                }
                appendCmds(doc, p.e, p.cmds);
            }
        } else if (t == QLatin1String("expand")) {
            for (QDomElement x = c.firstChildElement(QStringLiteral("expandcmd")); !x.isNull();) {
                const QDomElement next = x.nextSiblingElement(QStringLiteral("expandcmd"));
                c.removeChild(x);
                x = next;
            }
            for (int i = 0; i < ScreenCtrlInfo::kExpand; ++i) {
                // The name decides whether a spare is stored: commands under an empty name are
                // left out. The index is written with each entry, so spares 0 and 2 keep their
                // places when 1 is empty.
                if (info.expandName[i].isEmpty())
                    continue;
                qDebug() << "expandname:" << info.expandName[i];
                QDomElement e = doc.createElement(QStringLiteral("expandcmd"));
                e.appendChild(textElement(doc, QStringLiteral("index"), QString::number(i)));
                e.appendChild(textElement(doc, QStringLiteral("name"), info.expandName[i]));
                appendCmds(doc, e, info.expandCmd[i]);
                c.appendChild(e);
            }
        } else if (t == QLatin1String("name")) {
            setText(c, name);
        } else if (t == QLatin1String("sendhex")) {
            setText(c, info.ctrlFlagB ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (t == QLatin1String("scctrldelay")) {
            setText(c, QString::number(info.ctrlDelay));
        }
    }
    return true;
}

// Runs apply on a scratch ScreenCtrlInfo only for the names it returns, so the program's settings
// are not touched. The list is empty when the file cannot be read.
QStringList names()
{
    QDomDocument doc;
    if (read(filePath(), doc, "ScreenCtrlFile::names") != ReadResult::Ok)
        return {};
    ScreenCtrlInfo scratch;
    return apply(doc.documentElement(), scratch);
}

// Ok means the file parsed as XML and its root is tagged "file"; the elements inside are not
// checked. NoFile stands for any failure to open. After Bad the caller should not use `doc`, which
// may hold the tree of a foreign file.
ReadResult read(const QString &path, QDomDocument &doc, const char *where)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << LOG_WHERE(where) << "open xml file Error:" << path;
        return ReadResult::NoFile;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, false, &message, &line, &column)) {
        qWarning().noquote() << LOG_WHERE(where)
                             << QStringLiteral("Error: Parse error at line %1, column %2: %3")
                                    .arg(line).arg(column).arg(message);
        return ReadResult::Bad;
    }
    if (doc.documentElement().tagName() != QLatin1String("file")) {
        qWarning().noquote() << LOG_WHERE(where) << "Error: Not a school file";
        return ReadResult::Bad;
    }
    return ReadResult::Ok;
}

// Saves through QSaveFile, so the previous file stays in place until commit succeeds; a failure on
// the way returns false and leaves it as it was.
bool write(const QString &path, const QDomDocument &doc, const char *where)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << LOG_WHERE(where) << "write xml file Error:" << path;
        return false;
    }
    // Owner-only, as every state file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("utf-8"));
    // EncodingFromDocument follows the encoding named in the document's XML declaration over the
    // codec set above; defaultDocument declares utf-8.
    doc.save(out, 4, QDomNode::EncodingFromDocument);
    // The stream buffers its text, which has to reach the file before commit puts that file in
    // place.
    out.flush();
    if (!file.commit()) {
        qWarning().noquote() << LOG_WHERE(where) << "write xml file Error:" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace ScreenCtrlFile

// ---- The Globals operations ----

ScreenCtrlFile::CreateResult Globals::createScreenCtrlInfoFile()
{
    using namespace ScreenCtrlFile;
    const char *where = "Globals::createScreenCtrlInfoFile";
    const QString path = filePath();
    qDebug().noquote() << LOG_WHERE(where) << path;
    CreateResult result;
    QDomDocument existing;
    switch (read(path, existing, where)) {
    case ReadResult::Ok:
        result.state = CreateResult::Existed;
        return result;
    case ReadResult::Bad: {
        // Kept beside itself before the default takes its place.
        QString kept = path + QStringLiteral(".damaged");
        // The first damaged file gets the plain ".damaged" name. Later ones get a time stamp down
        // to milliseconds, so an earlier kept file is not replaced.
        if (QFile::exists(kept))
            kept += QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
        // Without a kept copy the function stops here, since writing the defaults would destroy
        // the only one.
        if (!QFile::rename(path, kept)) {
            qWarning().noquote() << LOG_WHERE(where) << "cannot keep the unreadable file as" << kept
                                 << "; it stays in place";
            return result;
        }
        SafeFile::ownerOnly(kept, where);
        qWarning().noquote() << LOG_WHERE(where) << "unreadable file kept as" << kept;
        result.keptPath = kept;
        break;
    }
    case ReadResult::NoFile:
        break;
    }
    // If this fails after a bad file was moved aside, keptPath still tells the caller where that
    // file went, and nothing stands at `path`.
    if (!write(path, defaultDocument(), where))
        return result;
    result.state = result.keptPath.isEmpty() ? CreateResult::Written : CreateResult::Replaced;
    return result;
}

bool Globals::loadScreenCtrlInfoFile()
{
    // The device may report its control settings at any rate: the file is parsed again only
    // when it changed on disk since the last good read.
    struct Stamp
    {
        // A default Stamp, with an empty path and size -1, stands for "nothing cached" and cannot
        // equal the stamp of an existing file.
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp &o) const
        {
            return path == o.path && size == o.size && modified == o.modified;
        }
    };
    static Stamp lastStamp;
    static QDomDocument lastDoc;
    const QString path = ScreenCtrlFile::filePath();
    const QFileInfo info(path);
    Stamp stamp;
    // Taken before the file is read. If the file changes in between, the stored stamp is the older
    // one, and the next call parses again.
    if (info.exists())
        stamp = Stamp{path, info.size(), info.lastModified()};
    QDomDocument doc;
    // The exists check is needed: a missing file leaves `stamp` at its default, which equals a
    // reset lastStamp and would pass off the empty cached document as a good read.
    if (info.exists() && stamp == lastStamp) {
        doc = lastDoc;
    } else {
        if (ScreenCtrlFile::read(path, doc, "Globals::loadScreenCtrlInfoFile") != ScreenCtrlFile::ReadResult::Ok) {
            // Forgets the cached document, so the next call reads the disk again even if a file
            // with the former size and time is back.
            lastStamp = Stamp();
            lastDoc = QDomDocument();
            return false;
        }
        lastStamp = stamp;
        // Both variables share one tree. The parse below only reads it; code that changes a
        // document should work on its own read, as updateScreenCtrlInfoFile does, or the cache
        // would differ from the disk.
        lastDoc = doc;
    }
    qCDebug(lcModel) << "firElement ";
    // Also run on a cached document, because the result depends on the current protocolIndex as
    // well as on the file.
    parseScreenCtrlInfo(doc.documentElement());
    return true;
}

// Starts from the stored settings because apply needs their protocolIndex and leaves values the
// file does not give. The filled copy is then stored, and read back only for the log line.
void Globals::parseScreenCtrlInfo(const QDomElement &root)
{
    ScreenCtrlInfo s = getScreenCtrlInfo(0);
    protocolNameList = ScreenCtrlFile::apply(root, s);
    setScreenCtrlInfo(s, 0);
    const ScreenCtrlInfo back = getScreenCtrlInfo(0);
    qCDebug(lcModel) << "readxml..." << back.protocolIndex << back.ctrlFlagA << back.ctrlFlagB << back.ctrlDelay
             << back.openCmd << back.closeCmd;
}

// Reads the file afresh, so the new custom block is laid over what is on disk now. It changes only
// the file: the settings in memory follow at the next loadScreenCtrlInfoFile, which sees a new
// size or time.
bool Globals::updateScreenCtrlInfoFile(const ScreenCtrlInfo &info, const QString &name)
{
    QDomDocument doc;
    if (ScreenCtrlFile::read(ScreenCtrlFile::filePath(), doc, "Globals::updateScreenCtrlInfoFile")
        != ScreenCtrlFile::ReadResult::Ok)
        return false;
    return writeCustomProtocol(doc, info, name);
}

// `doc` is passed by value but shares its tree with the caller's document, which therefore carries
// the change even when the write fails.
bool Globals::writeCustomProtocol(QDomDocument doc, const ScreenCtrlInfo &info, const QString &name)
{
    // The document is changed first and written whole: a failure leaves the old file.
    if (!ScreenCtrlFile::storeCustom(doc, info, name))
        return false;
    return ScreenCtrlFile::write(ScreenCtrlFile::filePath(), doc, "Globals::writeCustomProtocol");
}
