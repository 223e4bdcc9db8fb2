// Form localisation: turns a window built in code into the chosen language in place.
//
// Qt counterparts of the design kinds: labels, push/tool buttons and group boxes keep their
// caption and tool tip; check boxes and radio buttons follow the check-box rule ("NR" widens
// them to the translated caption); line edits their text; combo boxes and list widgets the
// list rule; tab widgets and tab bars their tab texts; menus, menu bars and tool bars their
// actions; tree and table widgets their column headers. Spin boxes, text edits, sliders,
// item views and calendars get the tool tip only; scroll and progress bars and frame lines
// nothing. Any other widget is a container or a composite control: the walk goes on into its
// child widgets, whose own tags then rule. Fonts take the language's face; Qt has no font
// character set, so that step has no counterpart. A window's help context ID is kept in its
// dynamic property "HelpContextID".
#include "text/modL10.h"
#include "text/ui/modL10Form.h"

#include "base/modApp.h"
#include "platform/EditionFeatures.h"
#include "platform/Localiser.h"
#include "util/ui/modBoxFiller.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace modL10 {
namespace {

QString tr(const QString& text)
{
    return text.isEmpty() ? text : translate(text);
}

void translateToolTip(QWidget* w)
{
    if (!w->toolTip().isEmpty())
        w->setToolTip(tr(w->toolTip()));
}

void applyFontAndDirection(QWidget* w, const Localiser& localiser, bool direction)
{
    const QString family = localiser.getFontName();
    if (!family.isEmpty()) {
        QFont font = w->font();
        font.setFamily(family);
        w->setFont(font);
    }
    if (direction)
        w->setLayoutDirection(localiser.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

// An action shared by a menu and a tool bar, or a menu reached both from its menu bar and as a
// child widget, is translated once: it remembers the text it was given.
bool alreadyTranslated(const QAction* action)
{
    const QVariant done = action->property("L10Text");
    return done.isValid() && done.toString() == action->text();
}

void translateAction(QAction* action, bool withTip)
{
    if (action->isSeparator() || alreadyTranslated(action))
        return;
    const bool ownTip = withTip && action->toolTip() != action->text() && !action->toolTip().isEmpty();
    action->setText(tr(action->text()));
    if (ownTip)
        action->setToolTip(tr(action->toolTip()));
    action->setProperty("L10Text", action->text());
}

void translateActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        translateAction(action, false);
        if (QMenu* menu = action->menu())
            translateActions(menu->actions());
    }
}

void translateActionsWithTips(const QList<QAction*>& actions)
{
    for (QAction* action : actions)
        translateAction(action, true);
}

// Select the item equal to text ignoring case; otherwise put the text into an editable box.
void setComboText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable() && box->currentText().compare(text, Qt::CaseInsensitive) != 0)
        box->setEditText(text);
}

void checkBoxRule(QAbstractButton* button)
{
    if (isDoNotTranslate(button))
        return;
    const QString caption = tr(button->text());
    translateToolTip(button);
    button->setText(caption);
    if (button->property("tag").toString() != QLatin1String("NR"))
        return;
    // Caption width plus 315 twips for the box and its gap.
    const int gap = qRound(315.0 * button->logicalDpiX() / 1440.0);
    button->setMinimumWidth(QFontMetrics(button->font()).horizontalAdvance(caption) + gap);
}

void listRule(QWidget* control)
{
    if (isDoNotTranslate(control))
        return;
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        const QString current = tr(box->currentText());
        const QSignalBlocker block(box);
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, tr(box->itemText(i)));
        setComboText(box, current);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(tr(list->item(i)->text()));
    }
    translateToolTip(control);
}

void headerRule(QWidget* control)
{
    if (isDoNotTranslate(control))
        return;
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        if (QTreeWidgetItem* header = tree->headerItem())
            for (int c = 0; c < header->columnCount(); ++c)
                header->setText(c, tr(header->text(c)));
    } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
                item->setText(tr(item->text()));
    }
    translateToolTip(control);
}

QList<QWidget*> childControls(QWidget* parent)
{
    return parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Applies the rule of one control's kind; true when the walk also goes into its children.
void localizeControl(QWidget* w, const Localiser& localiser)
{
    applyFontAndDirection(w, localiser, !qobject_cast<QComboBox*>(w));
    const bool dnt = isDoNotTranslate(w);

    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        checkBoxRule(check);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        checkBoxRule(radio);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!dnt) {
            button->setText(tr(button->text()));
            translateToolTip(button);
        }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!dnt) {
            label->setText(tr(label->text()));
            translateToolTip(label);
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (!dnt) {
            group->setTitle(tr(group->title()));
            translateToolTip(group);
        }
        localizeControls(childControls(group));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (!dnt) {
            edit->setText(tr(edit->text()));
            translateToolTip(edit);
        }
    } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)) {
        listRule(w);
    } else if (qobject_cast<QTreeWidget*>(w) || qobject_cast<QTableWidget*>(w)) {
        headerRule(w);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        if (!dnt) {
            for (int i = 0; i < tabs->count(); ++i)
                tabs->setTabText(i, tr(tabs->tabText(i)));
            translateToolTip(tabs);
        }
        for (int i = 0; i < tabs->count(); ++i)
            localizeControls({tabs->widget(i)});
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        if (!dnt) {
            for (int i = 0; i < bar->count(); ++i) {
                bar->setTabText(i, tr(bar->tabText(i)));
                bar->setTabToolTip(i, tr(bar->tabToolTip(i)));
            }
            translateToolTip(bar);
        }
    } else if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) {
        if (!dnt)
            translateActions(w->actions());
    } else if (auto* toolBar = qobject_cast<QToolBar*>(w)) {
        if (!dnt) {
            translateActionsWithTips(toolBar->actions());
            translateToolTip(toolBar);
        }
    } else if (qobject_cast<QScrollBar*>(w) || qobject_cast<QProgressBar*>(w)) {
        // nothing more
    } else if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w)
               || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QCalendarWidget*>(w)
               || (qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QScrollArea*>(w))) {
        if (!dnt)
            translateToolTip(w);
    } else if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
        if (scroll->widget())
            localizeControls({scroll->widget()});
        if (!dnt)
            translateToolTip(w);
    } else {
        localizeCompositeControl(w);
    }
}

const Localiser* activeLocaliser()
{
    Localiser* localiser = getLocalizer();
    return localiser && localiser->isTranslationActive() ? localiser : nullptr;
}

struct WaitCursor {
    bool shown = false;
    WaitCursor()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            shown = true;
        }
    }
    ~WaitCursor()
    {
        if (shown)
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

bool isDoNotTranslate(const QWidget* control)
{
    if (!control)
        return false;
    const QVariant tag = control->property("tag");
    return tag.isValid() && tag.toString() == QLatin1String("DNT");
}

void localizeControls(const QList<QWidget*>& controls)
{
    const Localiser* localiser = activeLocaliser();
    if (!localiser)
        return;
    for (QWidget* w : controls) {
        if (w)
            localizeControl(w, *localiser);
    }
}

void localizeCompositeControl(QWidget* control)
{
    Localiser* localiser = getLocalizer();
    if (!control || !localiser)
        return;
    applyFontAndDirection(control, *localiser, true);
    localizeControls(childControls(control));
    if (!isDoNotTranslate(control))
        translateToolTip(control);
}

void localizeForm(QWidget* window)
{
    if (!window)
        return;
    WaitCursor wait;
    auto features = modApp::getEditionFeatures();
    if (!features || features->getProductCode() != 19)
        window->setProperty("HelpContextID", modMiscUtilities::getHelpContextIDForForm(window));
    Localiser* localiser = getLocalizer();
    if (!localiser)
        return;
    // Combo boxes keep the reading order they were built with.
    for (QComboBox* box : window->findChildren<QComboBox*>())
        box->setLayoutDirection(box->layoutDirection());
    applyFontAndDirection(window, *localiser, true);
    if (!localiser->isTranslationActive())
        return;
    window->setWindowTitle(tr(window->windowTitle()));
    localizeControls(childControls(window));
}

void fillBoxWithLanguages(QWidget* box) { modBoxFiller::fillBox(box, getLanguageEntries()); }

} // namespace modL10
