#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class YZKPrevEchoItem;
}

// One cell of a board's mosaic in the preview board dialog: shows an input's name and takes a
// "Prev/Echo" drop ("<name>_<input>").
class YZKPrevEchoItem : public QWidget
{
    Q_OBJECT

public:
    explicit YZKPrevEchoItem(QWidget *parent = nullptr);
    ~YZKPrevEchoItem() override;

    void setName(const QString &name);
    QString name() const { return text; }
    void setChannel(int channel) { input = channel; }
    int channel() const { return input; }

    // What a drop of this text does: name and input number from the text.
    void takeDropText(const QString &text);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Ui::YZKPrevEchoItem *ui;
    int input = 0;
    QString text;
};
