/*
 * Holds the scene list in memory and writes the whole list to its file after each rename, deletion
 * or insertion. A load sets the damaged flag, and while it is set saves and insertions are
 * refused, so a file that could not be read keeps its content. Pictures are separate files that
 * scenes refer to by name; they are written before the scene that names them is stored and removed
 * only after the list without it is saved.
 */
#include "matrix/externscenestore.h"

#include "model/backupfile.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/scenepictures.h"
#include "model/streamutil.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>
#include <QtDebug>

ExternSceneStore::ExternSceneStore(const QString &file, int afterSplice)
    : file(file), afterSplice(afterSplice)
{
}

QString ExternSceneStore::filePath() const
{
    return ProgramRoot::filePath(file);
}

bool ExternSceneStore::loadModeFile()
{
    // The scenes are read into a temporary list, so a failed read leaves `modes` as it was.
    QList<ExternModeInfo> tmp;
    const auto result = SafeFile::readStream(
        filePath(),
        [&tmp](QDataStream &in) {
            // The stream version must stay equal to the one saveModeFile sets, or the two sides
            // may disagree on the encoding.
            in.setVersion(QDataStream::Qt_5_2);
            StreamUtil::readList(in, tmp);
        },
        "ExternSceneStore::loadModeFile", QStringLiteral("Cannot open file for reading: "));
    damaged = result == SafeFile::ReadResult::Bad;
    if (result != SafeFile::ReadResult::Ok)
        return false;
    for (ExternModeInfo &m : tmp) {
        // The path is brought to its program folder form before the check, which therefore judges
        // the form that is kept. A refused path costs the scene its picture, not its place in the
        // list.
        m.picPath = ScenePictures::inProgramFolder(m.picPath);
        if (!BackupFile::isPicturePathAllowed(m.picPath)) {
            qWarning() << LOG_WHERE("ExternSceneStore::loadModeFile") << "picture outside the snapshot folder dropped";
            m.picPath.clear();
        }
    }
    modes = tmp;
    return true;
}

bool ExternSceneStore::saveModeFile() const
{
    const QString path = filePath();
    if (damaged) {
        qWarning().noquote() << LOG_WHERE("ExternSceneStore::saveModeFile") << "the scene file could not be read; it is kept"
                             << "and not written over:" << path;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QList<ExternModeInfo> list = modes;
    return SafeFile::writeStream(
        path,
        [&list](QDataStream &out) {
            out.setVersion(QDataStream::Qt_5_2);
            StreamUtil::writeList(out, list);
        },
        "ExternSceneStore::saveModeFile", QStringLiteral("Cannot open file for writing: "));
}

ExternModeInfo ExternSceneStore::getModeList(int index) const
{
    if (index < 0 || index >= modes.size()) {
        qWarning() << LOG_WHERE("ExternSceneStore::getModeList") << "no scene" << index;
        return ExternModeInfo();
    }
    return modes.at(index);
}

bool ExternSceneStore::hasModeNumber(int number) const
{
    for (const ExternModeInfo &m : modes)
        if (m.number == number)
            return true;
    return false;
}

// Returns the first free number from `start` on, and at least 1: with scenes 1, 2 and 4, a start
// of 0 gives 3.
int ExternSceneStore::findModeIndex(int start) const
{
    int number = qMax(start, 1);
    while (hasModeNumber(number))
        ++number;
    return number;
}

bool ExternSceneStore::setModelListName(int index, const QString &name)
{
    if (index < 0 || index >= modes.size()) {
        qWarning() << LOG_WHERE("ExternSceneStore::setModelListName") << "no scene" << index;
        return false;
    }
    modes[index].name = name;
    return saveModeFile();
}

// Removes the first scene with the number; an unknown number leaves the list alone but still
// writes the file. When the save fails, the picture stays, because the scene in the file may still
// name it.
bool ExternSceneStore::deleteMode(int number)
{
    QString picture;
    for (int i = 0; i < modes.size(); ++i) {
        if (modes.at(i).number == number) {
            picture = modes.takeAt(i).picPath;
            break;
        }
    }
    if (!saveModeFile())
        return false;
    // The scene takes its picture with it, unless another stored scene names the file.
    ScenePictures::removeUnnamed({picture}, "ExternSceneStore::deleteMode");
    return true;
}

QString ExternSceneStore::getModelPreview(int number)
{
    // Reading the file again replaces the list in memory, so changes not yet saved are lost when
    // the read succeeds.
    loadModeFile();
    if (modes.isEmpty())
        return QString();
    for (const ExternModeInfo &m : modes)
        if (m.number == number)
            return m.picPath.isEmpty() ? QLatin1String("") : ProgramRoot::filePath(m.picPath.mid(m.picPath.startsWith('/') ? 1 : 0));
    return QLatin1String("");
}

QString ExternSceneStore::savePicture(int number, QWidget *page) const
{
    // The splice walls own "0_N" up to their count less one; the count the processor reported
    // last places this page's record after them.
    const QString name = ScenePictures::nameFor({file, 0, number}, Globals::spliceNumber + afterSplice);
    const QString path = ProgramRoot::filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QPixmap picture = page ? page->grab() : QPixmap();
    if (!picture.isNull() && SafeFile::writePng(path, picture.toImage(), "ExternSceneStore::savePicture"))
        return name;
    qWarning() << LOG_WHERE("ExternSceneStore::savePicture") << "picture not saved:" << path;
    return QString();
}

bool ExternSceneStore::insertMode(int position, int number, const QString &name, const QList<ExternInfo> &outputs,
                                  QWidget *page)
{
    // A damaged file is kept as it is: no scene joins a list that cannot be stored.
    if (damaged) {
        qWarning().noquote() << LOG_WHERE("ExternSceneStore::insertMode") << "scene" << number
                             << "not saved: the scene file could not be read:" << filePath();
        return false;
    }
    ExternModeInfo mode;
    mode.number = number;
    mode.name = name;
    mode.outputs = outputs;
    // A failed picture leaves the path empty and the scene is stored all the same. The number is
    // not checked for duplicates; findModeIndex supplies a free one.
    mode.picPath = savePicture(number, page);
    // The position is clamped: in a list of 3, -1 inserts at the front and 99 at the end.
    modes.insert(qBound(0, position, modes.size()), mode);
    return saveModeFile();
}

bool ExternSceneStore::addMode(int number, const QString &name, const QList<ExternInfo> &outputs, QWidget *page)
{
    return insertMode(modes.size(), number, name, outputs, page);
}
