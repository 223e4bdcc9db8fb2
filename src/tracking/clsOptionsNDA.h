#pragma once

#include "base/infPersistentObject.h"

#include <QString>

#include <memory>

class clsCompositeField;

// The settings of one agreement step: whether it shows, its title and instructions, the agreement
// text with its "<<Field>>" merge codes, and whether the signed agreement is saved (under a path
// formula) and printed. A card source keeps one for registration, check-in and check-out.
class clsOptionsNDA : public infPersistentObject
{
public:
    clsOptionsNDA();
    ~clsOptionsNDA() override;
    clsOptionsNDA(const clsOptionsNDA& other);
    clsOptionsNDA& operator=(const clsOptionsNDA& other);

    // Handed none, returns every field to its default.
    void assignObject(const clsOptionsNDA* other);
    bool assignObject(const infPersistentObject& other) override;
    // An empty text changes nothing; a missing key resets its field to the default.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("NDAOptions"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsNDA"); }

    void setShowNDA(bool on) { m_showNDA = on; }
    bool getShowNDA() const { return m_showNDA; }
    void setTitle(const QString& text) { m_title = text; }
    QString getTitle() const { return m_title; }
    void setDescription(const QString& text) { m_description = text; }
    QString getDescription() const { return m_description; }
    // Copies the text in (none: the owned text is emptied).
    void setNDAText(const clsCompositeField* text);
    // The owned text: changing it changes these options.
    clsCompositeField* getNDAText() const { return m_text.get(); }
    void setSaveToFile(bool on) { m_saveToFile = on; }
    bool getSaveToFile() const { return m_saveToFile; }
    void setFilePathFormula(const QString& text) { m_filePathFormula = text; }
    QString getFilePathFormula() const { return m_filePathFormula; }
    void setAutomaticallyPrint(bool on) { m_automaticallyPrint = on; }
    bool getAutomaticallyPrint() const { return m_automaticallyPrint; }
    void setShowPrintButton(bool on) { m_showPrintButton = on; }
    bool getShowPrintButton() const { return m_showPrintButton; }

    static QString defaultTitle();
    static QString defaultDescription();

private:
    bool m_showNDA = false;
    QString m_title;
    QString m_description;
    std::unique_ptr<clsCompositeField> m_text;
    bool m_saveToFile = false;
    QString m_filePathFormula;
    bool m_automaticallyPrint = false;
    bool m_showPrintButton = true;
};
