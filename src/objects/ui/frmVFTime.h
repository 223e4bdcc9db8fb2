#pragma once

#include "objects/ui/frmVFDate.h"

class clsVFTime;

// Edits one time field: now or now moved by seconds, minutes or hours, one of four standard
// formats or a character template.
class wVFTime : public wVFMomentEditor
{
    Q_OBJECT
public:
    explicit wVFTime(QWidget* parent = nullptr);
    ~wVFTime() override;

    // Copies the field in and shows it; nothing for none.
    void setVFTime(const clsVFTime* field);
    // The control's own field with the controls written into it.
    clsVFTime* getVFTime();

protected:
    Settings getSettings() const override;
    void setSettings(const Settings& settings) override;
    QString generate(const QDateTime& moment) const override;
    QDateTime now() const override;

private:
    std::unique_ptr<clsVFTime> m_field;
};

// The "Time Field" dialog.
class frmVFTime : public frmVFMomentDialog
{
    Q_OBJECT
public:
    explicit frmVFTime(QWidget* parent = nullptr);
    void initializeVFTime(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor);

    wVFTime* wVFTime1 = nullptr;

protected:
    void loadField(const infVariableField* field) override;
    const infVariableField* fetchField() override;
};
