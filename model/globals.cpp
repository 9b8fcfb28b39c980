/*
 * Gives the shared store its storage and start values, and holds its plain accessors. The record
 * lists start empty and are filled elsewhere. Only the network card goes through a mutex, in both
 * its getter and its setter; the other accessors touch their member directly.
 */
#include "model/globals.h"

#include <QMutex>

// The count starts at 4 while workinfo starts empty, so until the walls are built or loaded, an
// index below spliceNumber can still lie outside the list.
int Globals::spliceNumber = 4;
int Globals::languageIndex = 0;
bool Globals::LChanged = false;
int Globals::logoType = 0;
bool Globals::velThroughFog = true;
bool Globals::isScreenMark = false;
bool Globals::isPreview = true;
bool Globals::bPreview = false;
int Globals::PreviewBoardNum = 1;
int Globals::screenCtrl = 0;
bool Globals::appCtrlType = true;
bool Globals::mulitMachineSplice = false;
bool Globals::isCBDShareInCh = false;
bool Globals::isSwitchEffect = false;
int Globals::cbdSource = 0;
bool Globals::appFullFunction = false;
bool Globals::isInputInfoType = true;
int Globals::inputChannelCount = 8;
int Globals::returnBoardCount = 0;
QSet<quint64> Globals::returnedBoards;
bool Globals::hasCBDWindow = false;

QString Globals::appTitle;
QString Globals::appVersionTitle;
QStringList Globals::protocolNameList;

QString Globals::netCard;
QString Globals::NICNameStr;
bool Globals::isIPBox = false;
bool Globals::isPreviewBox = false;
int Globals::totalInputChannels = 0;
int Globals::totalOutputChannels = 0;
const float Globals::workAreaRatio = 0.75f;

int currSWallIndex = 0;
int userIndex = 1;

// The leading :: is needed: inside a member's initializer the bare name finds the member first,
// and the reference would be bound to itself. Bound this way, a write through either name is seen
// through the other.
int &Globals::currSWallIndex = ::currSWallIndex;
int &Globals::userIndex = ::userIndex;

QList<WallInfo> Globals::workinfo;
QList<WallInputInfo> Globals::wallInputList;
QSet<int> Globals::readWalls;
quint64 Globals::wallListBuilds = 0;
QList<ExternInfo> Globals::monitorList;
QList<PanelInfo> Globals::pixelList;
QList<ExternInfo> Globals::matrixOutputList;
QList<InputInfo> Globals::matrixInputList;
QList<BoardInfo> Globals::outputBoardInfoList;
QList<Permission> Globals::userList;
Permission Globals::currentUser;
QList<PrevEchoInfo> Globals::prevEchoList;
QList<StreamDecInfo> Globals::streamDecList;
QList<BackboardInfo> Globals::backboardList;
int Globals::streamDecWall = 0;

namespace {
// The link thread reads the network card while it makes its socket.
QMutex &netCardMutex()
{
    // Being local to the function, the mutex is constructed at the first call, and the language
    // makes that construction safe when two threads arrive together.
    static QMutex m;
    return m;
}
} // namespace

QString Globals::getNetCard()
{
    QMutexLocker lock(&netCardMutex());
    // The returned copy is made before the locker releases the mutex, so a concurrent setNetCard()
    // cannot change the string halfway through the copy.
    return netCard;
}

void Globals::setNetCard(const QString &address)
{
    QMutexLocker lock(&netCardMutex());
    netCard = address;
}

QString Globals::getNICNameStr() { return NICNameStr; }
void Globals::setNICNameStr(const QString &name) { NICNameStr = name; }
bool Globals::getIPBox() { return isIPBox; }
void Globals::setIPBox(bool on) { isIPBox = on; }
bool Globals::getPreviewBox() { return isPreviewBox; }
void Globals::setPreviewBox(bool on) { isPreviewBox = on; }
int Globals::getTotalInputChannels() { return totalInputChannels; }
void Globals::setTotalInputChannels(int n) { totalInputChannels = n; }
int Globals::getTotalOutputChannels() { return totalOutputChannels; }
void Globals::setTotalOutputChannels(int n) { totalOutputChannels = n; }
float Globals::getWorkAreaRatio() { return workAreaRatio; }
