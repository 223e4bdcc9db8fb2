#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class clsPropertyBag;
class wHyperLabel;

// A short list of options side by side as links, the selected one in bold. Options are numbered
// from 1 and given as one list text; eveOptionSelected tells the host which option the user picked.
class wOptionBar : public QWidget
{
    Q_OBJECT

public:
    explicit wOptionBar(QWidget* parent = nullptr);

    QString OptionList() const;
    void setOptionList(const QString& list);
    qint32 SelectedOption() const { return m_selected; }
    void setSelectedOption(qint32 option);
    // The link of option i (from 1); none.
    wHyperLabel* optionLabel(int option) const;
    int optionCount() const { return int(m_options.size()); }

    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void eveOptionSelected(qint32 option);
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadOptionLabels();
    void selectOption(qint32 option);
    void layOut();

    wHyperLabel* m_template;
    QStringList m_options;
    QList<wHyperLabel*> m_labels;
    qint32 m_selected = 0;
    bool m_layingOut = false;
};
