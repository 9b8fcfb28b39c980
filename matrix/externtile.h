#pragma once

#include "model/inputinfo.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class QTimer;

// What the matrix output tile and the monitor tile share: they take "Input/channel" drags,
// open their menu on a right click or after a press held still for a second, and fit their
// two labels' fonts to their size.
class ExternTile : public QWidget
{
    Q_OBJECT
public:
    // False, once the operator was told, while the chosen link is down (LinkReach): the caller
    // leaves the tile as it was. Demo and centralised control keep the tile's local effect.
    static bool processorReachable(const char *where);
    // `outputMargin`: what the output name leaves free of the tile's width (see fitLabels).
    explicit ExternTile(int outputMargin, QWidget *parent = nullptr);

    const ExternInfo &record() const { return info; }
    QString outputName() const;
    QString inputName() const;
    QTimer *holdTimer() const { return hold; }
    // The press-and-hold delay; tests shorten it.
    int holdMs = 1000;

    // The tile's menu by board class, null when the class has none. The caller owns it.
    virtual QMenu *makeMenu() = 0;

    // The largest point size from 20 down to 7 at which the label's text is narrower than
    // `width` and its line lower than `height`; 6 when none fits.
    static void fitFont(QLabel *label, int width, int height);
    // Fits the name labels of a tile of this size: the input name takes the room the output
    // name's line leaves.
    static void fitLabels(QLabel *output, int outputMargin, QLabel *input, QSize tile);

    // Places the tile in its cell and fits its labels to it.
    void place(QRect cell);

    // Resolution entries "1920x1080" .. "1920x1200" (object names "Resolution_0" ..).
    static const QStringList &resolutionNames();

public slots:
    // The press-and-hold menu.
    void showRightMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // The "_"-separated fields of an "Input/channel" drop; empty for any other drop.
    static QStringList dropFields(const class QDropEvent *event);
    // A menu with "ModifyName" and, when asked, the source and resolution submenus with the
    // current entries checked; their actions call the given slots of this tile.
    QMenu *baseMenu(bool source, bool resolution, const char *sourceSlot, const char *resolutionSlot);
    // The resolution index of the sender's object name "Resolution_<n>", -1 when none.
    int senderResolution() const;
    // The source code of the sender's action, -1 when none.
    int senderSource() const;

    // The two name labels of the derived tile's form.
    void setLabels(QLabel *output, QLabel *input);
    // Takes the record and shows its name and `inputName` on the labels.
    void showRecord(const ExternInfo &record, const QString &inputName);
    // Fits the labels to the tile's present size.
    void refitLabels();
    void setOutputText(const QString &name);
    // Asks for a new output name; on OK shows it, keeps it in the record and writes the record
    // back. False when the operator cancelled.
    bool rename();
    // Stores the record in its list.
    virtual void writeBack() = 0;
    ExternInfo info;

private:
    void runMenu(const char *where);

    const int nameMargin;
    QTimer *hold = nullptr;
    QLabel *outputLabel = nullptr;
    QLabel *inputLabel = nullptr;
};
