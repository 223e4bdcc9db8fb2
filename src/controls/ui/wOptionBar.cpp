/*
 * Lays out a row of clickable labels, one for each option, and keeps one option selected. Setting
 * the list rebuilds the labels and selects option 1; choosing another option moves the bold font
 * and lays the row out again. A click raises propertyChanged and then eveOptionSelected, while
 * setSelectedOption called from code raises only the first.
 */
#include "controls/ui/wOptionBar.h"

#include "base/clsPropertyBag.h"
#include "controls/ui/wHyperLabel.h"

namespace {
constexpr int kGap = 16; // pixels: 240 twips
const QString kOptionList = QStringLiteral("OptionList");
const QString kSelectedOption = QStringLiteral("SelectedOption");
}

wOptionBar::wOptionBar(QWidget* parent)
    : QWidget(parent)
    , m_template(new wHyperLabel(this))
{
    m_template->setObjectName(QStringLiteral("wHyperLabel_0"));
    // Never shown; it supplies the bar's height, even when there are no options.
    m_template->hide();
    layOut();
}

QString wOptionBar::OptionList() const { return clsPropertyBag::joinList(m_options); }

void wOptionBar::setOptionList(const QString& list)
{
    m_options = clsPropertyBag::splitText(list);
    loadOptionLabels();
    emit propertyChanged(kOptionList);
}

void wOptionBar::setSelectedOption(qint32 option)
{
    selectOption(option);
    emit propertyChanged(kSelectedOption);
}

// The pointer is valid until the next setOptionList, which deletes the labels.
wHyperLabel* wOptionBar::optionLabel(int option) const
{
    return option >= 1 && option <= m_labels.size() ? m_labels.at(option - 1) : nullptr;
}

void wOptionBar::loadOptionLabels()
{
    m_selected = 1;
    qDeleteAll(m_labels);
    m_labels.clear();
    for (int i = 1; i <= m_options.size(); ++i) {
        auto* label = new wHyperLabel(this);
        label->setObjectName(QStringLiteral("wHyperLabel_%1").arg(i));
        label->setWkvText(m_options.at(i - 1));
        label->setWkvFontBold(i == 1);
        label->setVisible(true);
        connect(label, &wHyperLabel::Clicked, this, [this, i] {
            if (i == m_selected)
                return;
            // The selection is updated first, so a handler of eveOptionSelected already reads the
            // new value from SelectedOption.
            setSelectedOption(i);
            emit eveOptionSelected(i);
        });
        m_labels.append(label);
    }
    layOut();
}

void wOptionBar::selectOption(qint32 option)
{
    if (option > m_options.size() || option < 1 || option == m_selected)
        return;
    m_selected = option;
    for (int i = 1; i <= m_labels.size(); ++i)
        m_labels.at(i - 1)->setWkvFontBold(i == option);
    // A label's width may change with its weight, so the positions are worked out again.
    layOut();
}

void wOptionBar::layOut()
{
    // setFixedSize can lead to resizeEvent, which calls this method again; the flag stops that
    // recursion.
    if (m_layingOut)
        return;
    m_layingOut = true;
    int left = 0;
    for (wHyperLabel* label : m_labels) {
        label->move(left, 0);
        // The gap also follows the last label: widths 40 and 60 give positions 0 and 56 and a bar
        // 132 wide.
        left += label->width() + kGap;
    }
    setFixedSize(left, m_template->height());
    m_layingOut = false;
}

void wOptionBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void wOptionBar::readProperties(const clsPropertyBag& bag)
{
    // The list must come first, because loading it resets the selection to 1 and the stored option
    // is checked against its size.
    setOptionList(bag.readProperty(kOptionList, QString()).toString());
    setSelectedOption(bag.readProperty(kSelectedOption, 1).toInt());
}

void wOptionBar::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(kOptionList, OptionList(), QString());
    bag.writeProperty(kSelectedOption, m_selected, 1);
}
