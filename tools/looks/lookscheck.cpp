/*
 * Measures a shown widget tree against the text it has to display and collects each mismatch as
 * one line of text. audit() builds an Auditor whose run() walks the visible children recursively;
 * visit() checks the place of each widget, then the text checks for its kind, and every result
 * goes through fail(). The checks rebuild the style options a widget paints with, ask the style
 * for the text rectangle and compare that with font metrics, so findings depend on the style, font
 * and size in force at the call. readCatalogue() builds the table in which the language check
 * looks texts up.
 */
#include "tools/looks/lookscheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>

#include <functional>

namespace LooksCheck {

namespace {

// Protected members reached through pointers to members of the public class.
struct SpinAccess : QSpinBox
{
    using QSpinBox::textFromValue;
};
struct DoubleSpinAccess : QDoubleSpinBox
{
    using QDoubleSpinBox::textFromValue;
};

// A pixel of rounding is not a cut.
constexpr int kSlack = 1;

// Turns button or tab text into what the user sees. The double ampersand is parked as character 1
// while the single ones are removed: "Cut && &Paste" becomes "Cut & Paste". Without the parking
// step, real ampersands would vanish with the mnemonic marks.
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// Only text that looks like HTML goes through a document, so "<b>Wall</b>" is measured as "Wall";
// everything else comes back unchanged, line breaks included.
QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// Keeps a quoted text on one line of a finding: line breaks and runs of spaces collapse to one
// space. 40 characters pass whole; 41 become 37 plus three dots, again 40.
QString shortText(const QString &text)
{
    QString t = text.simplified();
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

QString ownText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return plain(l->text());
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return withoutMnemonic(b->text());
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return withoutMnemonic(g->title());
    return QString();
}

// Builds a name a person can find. An object name ends the search, except Qt's internal "qt_"
// names; otherwise class and text are given and the parent is named in turn, up to the top widget.
// An unnamed label "Port" inside netBox reads: QLabel "Port" in netBox.
QString nameOf(const QWidget *w, const QWidget *top)
{
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    QString n = QLatin1String(w->metaObject()->className());
    const QString text = ownText(w);
    if (!text.isEmpty())
        n += QStringLiteral(" \"%1\"").arg(shortText(text));
    if (w != top && w->parentWidget())
        n += QStringLiteral(" in ") + nameOf(w->parentWidget(), top);
    return n;
}

// Widgets whose children are their own parts (the style lays them out).
bool keepsItsParts(const QWidget *w)
{
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QTabBar *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
           || qobject_cast<const QScrollBar *>(w);
}

// How many leading characters of `text` fit into `room` pixels.
int charactersShown(const QFontMetrics &fm, const QString &text, int room)
{
    // Shortens from the full length until the prefix fits. The prefix is measured as a whole
    // because kerning makes its width differ from a sum of characters. A zero or negative room
    // gives 0.
    int k = text.size();
    while (k > 0 && fm.horizontalAdvance(text.left(k)) > room)
        --k;
    return k;
}

// The room for text inside a line edit (also the one inside a spin box).
int lineEditRoom(const QLineEdit *le)
{
    QStyleOptionFrame panel;
    panel.initFrom(le);
    panel.rect = le->rect();
    // A frameless edit has no border to subtract, so its line width must be 0 or the room would
    // come out too small.
    panel.lineWidth = le->hasFrame() ? le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, le) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    const QRect r = le->style()->subElementRect(QStyle::SE_LineEditContents, &panel, le);
    const QMargins tm = le->textMargins();
    return r.width() - tm.left() - tm.right() - 4; // QLineEdit keeps 2 px on either side
}

// A mask's widest filling: digits as 8, letters as W.
QString maskFilled(const QString &mask)
{
    // "000.000;_" gives "888.888": the part after the semicolon only names the blank character. An
    // escaped character is taken literally, so "\A9" gives "A8", and marks for case and grouping
    // take no room.
    QString out;
    const QString m = mask.section(QLatin1Char(';'), 0, 0);
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (c == QLatin1Char('\\') && i + 1 < m.size()) {
            // Steps over the backslash and takes the next character, so that it is not read as a
            // mask code.
            out += m.at(++i);
        } else if (QStringLiteral("90Dd#Hhb B").contains(c) && c != QLatin1Char(' ')) {
            out += QLatin1Char('8');
        } else if (QStringLiteral("AaNnXx").contains(c)) {
            out += QLatin1Char('W');
        } else if (QStringLiteral("<>!{}[]").contains(c)) {
            continue;
        } else {
            // Separators, including a space, stand in the field as they are and count towards its
            // width.
            out += c;
        }
    }
    return out;
}

class Auditor
{
public:
    Auditor(QWidget *top, const Context &c)
        : top(top)
        , c(c)
    {
    }

    // The top widget gets only this size check, as visit() leaves it out of the per-widget ones.
    // The limit is the full screen geometry, including any strip a task bar occupies.
    QStringList run()
    {
        if (QScreen *screen = top->screen()) {
            const QRect avail = screen->geometry();
            if (top->width() > avail.width() || top->height() > avail.height())
                fail(top, QStringLiteral("is %1 x %2, larger than the screen").arg(top->width()).arg(top->height()));
        }
        visit(top, false);
        return findings;
    }

private:
    // Equal lines are kept once, so a text that repeats in many cells of one table gives a single
    // language finding. The order of findings is the order of the walk.
    void fail(const QWidget *w, const QString &what)
    {
        const QString line = QStringLiteral("%1 / %2 / %3 / %4").arg(c.dialog, c.language, nameOf(w, top), what);
        if (!findings.contains(line))
            findings << line;
    }

    // In English any Chinese character is a finding. In the other languages a text is a finding
    // when it equals a catalogue source that has a different translation; a text the catalogue
    // does not know passes, and so does everything when no catalogue is set.
    void language(const QWidget *w, const QString &raw)
    {
        const QString text = withoutMnemonic(raw).trimmed();
        if (text.isEmpty() || c.properNames.contains(text))
            return;
        if (c.english) {
            if (hasChinese(text))
                fail(w, QStringLiteral("Chinese text \"%1\" in English").arg(shortText(text)));
        } else if (c.catalogue && c.catalogue->contains(text)) {
            fail(w, QStringLiteral("untranslated \"%1\" (catalogue: \"%2\")")
                        .arg(shortText(text), shortText(c.catalogue->value(text))));
        }
    }

    // Checks a widget before its children, an order checkPlace() relies on. inScroll stays true
    // for everything below the content of a scroll area.
    void visit(QWidget *w, bool inScroll)
    {
        if (w != top)
            checkWidget(w, inScroll);
        if (keepsItsParts(w)) {
            // Cells and headers are not ordinary child widgets to descend into, so they are read
            // through the view's model here.
            if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
                checkHeaders(view);
                checkCells(view);
            }
            // The viewport and scroll bars are passed over and the walk resumes at the content
            // widget, which may rightly be larger than the viewport.
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                if (area->widget() && area->widget()->isVisible())
                    visit(area->widget(), true);
            }
            return;
        }
        const QList<QWidget *> children = shownChildren(w);
        checkOverlaps(children);
        for (QWidget *child : children)
            visit(child, inScroll);
    }

    // Child windows are left out because their geometry is in screen coordinates, not the
    // parent's. Hidden children are left out too, so the pages behind the current tab are not seen
    // in this pass.
    QList<QWidget *> shownChildren(const QWidget *w) const
    {
        QList<QWidget *> out;
        for (QObject *o : w->children()) {
            auto *child = qobject_cast<QWidget *>(o);
            if (!child || child->isWindow() || !child->isVisible() || child->size().isEmpty())
                continue;
            out << child;
        }
        return out;
    }

    // The pair matches in either order, but "*" counts only as its second name: ("banner", "*")
    // lets the widget named banner overlap any sibling.
    bool stacked(const QWidget *a, const QWidget *b) const
    {
        for (const auto &pair : c.stacks) {
            if ((pair.first == a->objectName() && (pair.second == b->objectName() || pair.second == QLatin1String("*")))
                || (pair.first == b->objectName() && (pair.second == a->objectName() || pair.second == QLatin1String("*"))))
                return true;
        }
        return false;
    }

    // Compares each pair of siblings once and reports it on the later one. Neighbours that merely
    // touch do not count: x 0 to 99 and x 100 to 199 intersect in nothing, while a second widget
    // starting at 98 overlaps by 2 px.
    void checkOverlaps(const QList<QWidget *> &siblings)
    {
        for (int i = 0; i < siblings.size(); ++i) {
            for (int j = i + 1; j < siblings.size(); ++j) {
                const QRect both = siblings.at(i)->geometry().intersected(siblings.at(j)->geometry());
                if (both.isEmpty() || stacked(siblings.at(i), siblings.at(j)))
                    continue;
                fail(siblings.at(j), QStringLiteral("overlaps %1 by %2 x %3 px")
                                         .arg(nameOf(siblings.at(i), top)).arg(both.width()).arg(both.height()));
            }
        }
    }

    void checkPlace(QWidget *w, bool inScroll)
    {
        QWidget *parent = w->parentWidget();
        // The content of a scroll area is a child of the viewport, so the area itself is two
        // levels up. Such a widget is exempt from the parent check, since being larger than the
        // viewport is what scrolling is for.
        auto *area = qobject_cast<QScrollArea *>(parent ? parent->parentWidget() : nullptr);
        const bool scrolled = area && area->widget() == w;
        if (!scrolled && !parent->rect().contains(w->geometry())) {
            // Remembered so that widgets further down are not reported again for the same
            // displacement.
            outside.insert(w);
            fail(w, QStringLiteral("lies outside its parent %1 (%2,%3 %4 x %5 in %6 x %7)")
                        .arg(nameOf(parent, top))
                        .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                        .arg(parent->width()).arg(parent->height()));
            return;
        }
        // Where scrolled content lies relative to the dialog depends on the scroll position and
        // says nothing about the layout.
        if (inScroll)
            return;
        // One misplaced panel gives one finding, not another for each widget on it.
        for (QWidget *a = parent; a && a != top; a = a->parentWidget()) {
            if (outside.contains(a))
                return;
        }
        const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
        if (!top->rect().contains(inTop)) {
            outside.insert(w);
            fail(w, QStringLiteral("lies outside the dialog (%1,%2 %3 x %4 in %5 x %6)")
                        .arg(inTop.x()).arg(inTop.y()).arg(inTop.width()).arg(inTop.height())
                        .arg(top->width()).arg(top->height()));
        }
    }

    // The first matching type decides the text check; a widget of no listed type is checked for
    // its place only.
    void checkWidget(QWidget *w, bool inScroll)
    {
        checkPlace(w, inScroll);
        if (auto *l = qobject_cast<QLabel *>(w))
            checkLabel(l);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            checkButton(b);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            checkGroup(g);
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            checkSpin(s);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            checkLineEdit(e);
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            checkCombo(cb);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            checkTabs(t);
    }

    void checkLabel(QLabel *l)
    {
        const QString text = plain(l->text());
        if (text.trimmed().isEmpty() || l->pixmap() || l->movie())
            return;
        // The language is checked before the early returns below, so a label with a tooltip is
        // still held to its translation.
        language(l, text);
        if (!l->toolTip().isEmpty())
            return; // elides on purpose and says so
        if (l->wordWrap()) {
            // The height the text takes when wrapped at the present width. Needing 33 px in 32
            // passes through kSlack; needing 34 is reported.
            const int need = l->heightForWidth(l->width());
            if (need > l->height() + kSlack)
                fail(l, QStringLiteral("wrapped text \"%1\" needs %2 px high, has %3").arg(shortText(text)).arg(need).arg(l->height()));
            return;
        }
        // Both hints come from the label's content, not from the size the layout gave it, which is
        // what makes them usable as the need.
        const QSize need(l->minimumSizeHint().width(), l->sizeHint().height());
        if (need.width() > l->width() + kSlack) {
            const int room = l->contentsRect().width() - 2 * l->margin();
            fail(l, QStringLiteral("text \"%1\" needs %2 px, has %3 (shows %4 of %5 characters)")
                        .arg(shortText(text)).arg(need.width()).arg(l->width())
                        .arg(charactersShown(l->fontMetrics(), text, room)).arg(text.size()));
        } else {
            // Lines cut at the top or bottom: the ink of the text does not fit the label.
            const int lines = text.count(QLatin1Char('\n')) + 1;
            // One line is judged by the ink of its glyphs, not by the line height: with 12 px of
            // ink in a 20 px line, a label 13 px high still shows everything. Several lines need
            // the full height from the hint.
            const QFontMetrics fm = l->fontMetrics();
            const int ink = lines == 1 ? fm.tightBoundingRect(text).height() : need.height() - 2 * l->margin();
            if (ink > l->contentsRect().height() + kSlack)
                fail(l, QStringLiteral("text \"%1\" needs %2 px high, has %3").arg(shortText(text)).arg(ink).arg(l->contentsRect().height()));
        }
    }

    void checkButton(QAbstractButton *b)
    {
        const QString text = withoutMnemonic(b->text());
        if (text.trimmed().isEmpty())
            return;
        language(b, text);
        // A tooltip that differs from the raw text is taken as giving the full wording, so the fit
        // is not checked. One that merely repeats the text does not excuse a cut.
        if (!b->toolTip().isEmpty() && b->toolTip() != b->text())
            return;
        // The option is filled by hand because the buttons' own initStyleOption() is protected.
        // Features such as a menu or default mark matter, as a style may reserve room for them.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QRect room;
        if (auto *p = qobject_cast<QPushButton *>(b)) {
            opt.features = QStyleOptionButton::None;
            if (p->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            if (p->menu())
                opt.features |= QStyleOptionButton::HasMenu;
            if (p->autoDefault())
                opt.features |= QStyleOptionButton::AutoDefaultButton;
            if (p->isDefault())
                opt.features |= QStyleOptionButton::DefaultButton;
            // The style's own size for the text leaves it a pixel of the padding on either side.
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).adjusted(-1, 0, 1, 0);
        } else if (qobject_cast<QCheckBox *>(b)) {
            room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        } else if (qobject_cast<QRadioButton *>(b)) {
            room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        } else if (auto *t = qobject_cast<QToolButton *>(b)) {
            // No text is drawn in this mode, so nothing can be cut.
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            room = b->rect().adjusted(2, 0, -2, 0);
        } else {
            // For other button classes the room for text is not known; only their language has
            // been checked.
            return;
        }
        const QFontMetrics fm = b->fontMetrics();
        // With this flag the ampersand marking the shortcut adds no width, and a text of several
        // lines is measured by its widest one.
        int need = fm.size(Qt::TextShowMnemonic, b->text()).width();
        if (!opt.icon.isNull() && !qobject_cast<QToolButton *>(b))
            need += opt.iconSize.width() + 4;
        if (need > room.width() + kSlack) {
            // Takes off what is needed besides the text. With a 16 px icon and its 4 px gap, a
            // need of 96 in a room of 80 leaves 60 px for characters.
            const int textRoom = room.width() - (need - fm.horizontalAdvance(text));
            fail(b, QStringLiteral("text \"%1\" needs %2 px, has %3 (shows %4 of %5 characters)")
                        .arg(shortText(text)).arg(need).arg(room.width())
                        .arg(charactersShown(fm, text, textRoom)).arg(text.size()));
        } else if (fm.height() > room.height() + 4 * kSlack) {
            // The height gets 4 px of slack, because a font's full height includes space that many
            // texts leave blank: a 20 px font passes in 16 px and fails in 15.
            fail(b, QStringLiteral("text \"%1\" needs %2 px high, has %3").arg(shortText(text)).arg(fm.height()).arg(room.height()));
        }
    }

    void checkGroup(QGroupBox *g)
    {
        const QString title = withoutMnemonic(g->title());
        if (title.trimmed().isEmpty())
            return;
        language(g, title);
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = Qt::Alignment(g->alignment());
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        // The style places the title; for a checkable box the indicator's rectangle is joined to
        // it, so the edge tests below cover both.
        QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (g->isCheckable())
            r |= g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g);
        const int need = g->fontMetrics().horizontalAdvance(title);
        // The title fails if it starts left of the box, ends beyond it or is wider than its
        // rectangle. right() is the last pixel inside, so in a box 200 px wide 199 is flush, 200
        // passes as slack and 201 fails.
        if (r.left() < 0 || r.right() > g->width() - 1 + kSlack || need > r.width() + kSlack)
            fail(g, QStringLiteral("title \"%1\" needs %2 px, has %3").arg(shortText(title)).arg(need).arg(qMin(r.width(), g->width())));
    }

    // Headers are read here because visit() stops at the view. Sections scrolled out of sight are
    // checked too, unlike cells.
    void checkHeaders(QAbstractItemView *view)
    {
        QList<QHeaderView *> headers;
        if (auto *t = qobject_cast<QTableView *>(view))
            headers << t->horizontalHeader() << t->verticalHeader();
        else if (auto *t = qobject_cast<QTreeView *>(view))
            headers << t->header();
        for (QHeaderView *h : headers) {
            if (!h || !h->isVisible() || !h->model())
                continue;
            const Qt::Orientation o = h->orientation();
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
                    continue;
                const QString text = h->model()->headerData(i, o, Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                language(h, text);
                // A vertical header's section size is its height, so the width comes from the
                // header itself.
                const int has = o == Qt::Horizontal ? h->sectionSize(i) : h->width();
                // The label's room inside the section as the style draws it.
                QStyleOptionHeader opt;
                opt.initFrom(h);
                opt.rect = o == Qt::Horizontal ? QRect(0, 0, has, h->height()) : QRect(0, 0, has, h->sectionSize(i));
                opt.section = i;
                opt.text = text;
                opt.orientation = o;
                opt.icon = qvariant_cast<QIcon>(h->model()->headerData(i, o, Qt::DecorationRole));
                const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
                const QFontMetrics fm = h->fontMetrics();
                int room = label.width();
                // The icon and, on the sorted column, the arrow share the section with the text.
                if (!opt.icon.isNull())
                    room -= h->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, h) + 4;
                if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
                    room -= h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
                const int textWidth = fm.horizontalAdvance(text);
                if (textWidth > room + kSlack) {
                    // The need is given for the whole section, the size one would set: a 70 px
                    // text with 52 px of room in a 60 px section needs 70 + 60 - 52 = 78.
                    fail(h, QStringLiteral("section %1 \"%2\" needs %3 px, has %4 (shows %5 of %6 characters)")
                                .arg(i).arg(shortText(text)).arg(textWidth + has - room).arg(has)
                                .arg(charactersShown(fm, text, room)).arg(text.size()));
                }
            }
        }
    }

    // The cells of the rows on show (a table of 144 rows is read as far as it is seen).
    void checkCells(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        // A header is itself an item view, and checkHeaders() deals with it.
        if (!model || qobject_cast<QHeaderView *>(view))
            return;
        const QFontMetrics fm(view->font());
        // Item delegates keep the focus margin plus one pixel on either side of the text; a metric
        // of 2 gives 2 * (2 + 1) = 6.
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const QRect shown = view->viewport()->rect();
        QSet<int> reported; // one finding per column
        // Held in a std::function so that it can call itself for the branches of a tree. The
        // column counter c inside hides the member c, the context.
        std::function<void(const QModelIndex &)> rows = [&](const QModelIndex &parent) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex i = model->index(r, c, parent);
                    const QRect rect = view->visualRect(i);
                    // Cells outside the viewport have no bearing on what is seen, and a cell with
                    // its own widget shows that instead of the model's text.
                    if (rect.isEmpty() || !shown.intersects(rect) || view->indexWidget(i))
                        continue;
                    const QString text = i.data(Qt::DisplayRole).toString();
                    if (text.isEmpty())
                        continue;
                    language(view, text);
                    int need = fm.horizontalAdvance(text) + margin;
                    // 20 px is an allowance for an icon when the view sets no icon size, and
                    // likewise for a check box below.
                    if (!i.data(Qt::DecorationRole).isNull())
                        need += view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
                    if (i.data(Qt::CheckStateRole).isValid())
                        need += 20;
                    // Only the width finding is limited to one per column, across all tree levels;
                    // the language of every shown cell has been checked above.
                    if (need > rect.width() + kSlack && !reported.contains(c)) {
                        reported.insert(c);
                        fail(view, QStringLiteral("cell (%1,%2) \"%3\" needs %4 px, has %5")
                                       .arg(r).arg(c).arg(shortText(text)).arg(need).arg(rect.width()));
                    }
                }
                // Child rows hang on column 0, and collapsed branches are not on show.
                if (auto *tree = qobject_cast<QTreeView *>(view)) {
                    const QModelIndex i = model->index(r, 0, parent);
                    if (tree->isExpanded(i))
                        rows(i);
                }
            }
        };
        rows(QModelIndex());
    }

    // Measures the widest of the values against the line edit le but reports on w, which for a
    // spin box is the outer widget. An empty list, or one of empty texts, gives no finding.
    void widest(QWidget *w, const QLineEdit *le, const QStringList &values)
    {
        QString wide;
        const QFontMetrics fm = le->fontMetrics();
        for (const QString &v : values) {
            if (fm.horizontalAdvance(v) > fm.horizontalAdvance(wide))
                wide = v;
        }
        if (wide.isEmpty())
            return;
        const int room = lineEditRoom(le) + kSlack;
        const int shown = charactersShown(fm, wide, room);
        if (shown < wide.size())
            fail(w, QStringLiteral("shows %1 of %2 characters of \"%3\" (needs %4 px, has %5)")
                        .arg(shown).arg(wide.size()).arg(wide).arg(fm.horizontalAdvance(wide)).arg(room));
    }

    void checkSpin(QAbstractSpinBox *s)
    {
        const QLineEdit *le = s->findChild<QLineEdit *>();
        if (!le)
            return;
        QStringList values;
        if (auto *sb = qobject_cast<QSpinBox *>(s)) {
            // The pointer is named through SpinAccess but has the type of a QSpinBox member, so it
            // applies to any spin box. The call is still virtual and uses a subclass's own
            // formatting.
            auto text = &SpinAccess::textFromValue;
            // Both ends are tried, since the minimum can be the longer text: a range of -1000 to
            // 10 is widest at its minimum.
            values << sb->prefix() + (sb->*text)(sb->minimum()) + sb->suffix()
                   << sb->prefix() + (sb->*text)(sb->maximum()) + sb->suffix();
        } else if (auto *db = qobject_cast<QDoubleSpinBox *>(s)) {
            auto text = &DoubleSpinAccess::textFromValue;
            values << db->prefix() + (db->*text)(db->minimum()) + db->suffix()
                   << db->prefix() + (db->*text)(db->maximum()) + db->suffix();
        } else {
            // Other spin boxes, such as date edits, have no common way to format their limits, so
            // only the current text is measured.
            values << s->text();
        }
        if (!s->specialValueText().isEmpty()) {
            values << s->specialValueText();
            language(s, s->specialValueText());
        }
        widest(s, le, values);
    }

    // The values are the widest input the field accepts: the filled mask or, without one, the
    // limits of an integer validator, so 0 to 65535 must show "65535". With neither, an editable
    // field gets no width check.
    void checkLineEdit(QLineEdit *e)
    {
        if (!e->placeholderText().isEmpty())
            language(e, e->placeholderText());
        QStringList values;
        if (!e->inputMask().isEmpty())
            values << maskFilled(e->inputMask());
        else if (auto *v = qobject_cast<const QIntValidator *>(e->validator()))
            values << QString::number(v->bottom()) << QString::number(v->top());
        // Text the operator cannot edit has to be readable as it stands.
        if (e->isReadOnly() && !e->text().isEmpty())
            values << e->text();
        widest(e, e, values);
    }

    // Every item is checked for language, but only the current one for width, as that is what the
    // closed box shows. An editable box is not measured.
    void checkCombo(QComboBox *cb)
    {
        for (int i = 0; i < cb->count(); ++i)
            language(cb, cb->itemText(i));
        const QString text = cb->currentText();
        if (text.isEmpty() || cb->isEditable())
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(cb);
        opt.editable = false;
        opt.frame = cb->hasFrame();
        opt.currentText = text;
        opt.currentIcon = cb->itemIcon(cb->currentIndex());
        opt.iconSize = cb->iconSize();
        opt.subControls = QStyle::SC_All;
        // The edit field leaves out the arrow and frame, so it is the room the text really has.
        const QRect field = cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
        const QFontMetrics fm = cb->fontMetrics();
        int need = fm.horizontalAdvance(text);
        if (!opt.currentIcon.isNull())
            need += opt.iconSize.width() + 4;
        if (need > field.width() + kSlack)
            fail(cb, QStringLiteral("item \"%1\" needs %2 px, has %3 (shows %4 of %5 characters)")
                         .arg(shortText(text)).arg(need).arg(field.width())
                         .arg(charactersShown(fm, text, field.width() - (need - fm.horizontalAdvance(text))))
                         .arg(text.size()));
    }

    void checkTabs(QTabBar *t)
    {
        const QFontMetrics fm = t->fontMetrics();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QString text = withoutMnemonic(t->tabText(i));
            language(t, text);
            // Two pixels are kept free on either side of a tab and no slack is added: in an 80 px
            // tab 76 px pass and 77 are reported.
            const int need = fm.horizontalAdvance(text) + (t->tabIcon(i).isNull() ? 0 : t->iconSize().width() + 4);
            if (need > t->tabRect(i).width() - 4)
                fail(t, QStringLiteral("tab %1 \"%2\" needs %3 px, has %4").arg(i).arg(shortText(text)).arg(need).arg(t->tabRect(i).width() - 4));
        }
    }

    QWidget *top;
    // A reference, so the context must outlive the Auditor; audit() uses the Auditor within one
    // expression.
    const Context &c;
    QStringList findings;
    // Filled by checkPlace(), parents before children, and read there to silence descendants.
    QSet<const QWidget *> outside;
};

} // namespace

// Tests UTF-16 units against the ideograph blocks of the basic plane. Chinese punctuation alone
// does not count, nor do the rarer ideographs stored as surrogate pairs.
bool hasChinese(const QString &text)
{
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if ((u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff))
            return true;
    }
    return false;
}

// Merges all contexts of the file into one table, so a source translated differently in two
// contexts keeps the later one. A file that cannot be opened gives an empty table, with which no
// text is reported as untranslated.
Catalogue readCatalogue(const QString &tsFile)
{
    Catalogue out;
    QSet<QString> kept; // sources some context leaves as they are
    QFile f(tsFile);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Stored without mnemonic marks, so that "&Open" in the file is found when a widget
            // shows "Open". The source is held until its translation element follows.
            source = withoutMnemonic(xml.readElementText()).trimmed();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = withoutMnemonic(xml.readElementText()).trimmed();
            // Entries the program no longer uses must not make a text count as translatable.
            if (source.isEmpty() || type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            if (translation.isEmpty() || translation == source)
                kept.insert(source);
            else
                out.insert(source, translation);
        }
    }
    // Done after the loop because contexts come in any order. If one context translates "OK" and
    // another keeps it, a shown "OK" may be right, so it must not be a finding.
    for (const QString &s : kept)
        out.remove(s);
    return out;
}

// A new Auditor for each call, so neither findings nor misplaced widgets carry over from an
// earlier page.
QStringList audit(QWidget *top, const Context &context)
{
    return Auditor(top, context).run();
}

} // namespace LooksCheck
