#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class clsAdminResCardSource;

// The row with which the data center shows and changes the workstation's current group: a caption,
// the offered groups, and a Properties button for the group's settings. Everything it shows lives
// in the workstation's card-source list.
class wAdminResCardSourceCombo : public QWidget
{
    Q_OBJECT
public:
    explicit wAdminResCardSourceCombo(QWidget* parent = nullptr);

    bool initializeControl();
    int getNumberOfSources() const;
    int getSelectedID() const;
    std::shared_ptr<clsAdminResCardSource> getSelectedCardSource() const;
    bool selectCardSource(const QString& name);
    bool isCardSourceSetupOffered() const;
    void refreshUI();
    void showSetupButton(bool show);
    QComboBox* comboBox() const { return cboCardSource; }

signals:
    void eveCardSourceSelected();
    void eveListChanged();

private slots:
    void cboCardSource_Click(int index);
    void cmdCardSourceSetup_Click();

private:
    void fillCardSourceBox();
    void showCardSourceName(const QString& name);
    void arrangeControls();

    clsEventQueue m_busy;
    bool m_showSetupButton = true;
    QLabel* lblCaption = nullptr;
    QComboBox* cboCardSource = nullptr;
    QPushButton* cmdCardSourceSetup = nullptr;
};
