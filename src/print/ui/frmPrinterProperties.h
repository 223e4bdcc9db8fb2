#pragma once

#include <QDialog>
#include <QMap>

class QComboBox;
class QFormLayout;
class clsPrinterSettings;

// The driver settings of one queue for this program's jobs: each option the queue offers, with
// "Printer Default" or one of its values. The result is the text the record keeps ("key=value"
// lines); the queue's own defaults are never changed.
class frmPrinterProperties : public QDialog
{
    Q_OBJECT
public:
    frmPrinterProperties(const QString& printerName, const QString& devMode, QWidget* parent = nullptr);

    // Shows the dialog on the record's printer and driver settings; on OK the record holds the
    // chosen settings and true comes back.
    static bool wpdShowPrinterPropertiesDialog(QWidget* parent, clsPrinterSettings& settings);

    // The settings as chosen: the offered options set here, then the other lines as they were.
    QString getDevmode() const;
    // The list of an option, none when the queue does not offer it.
    QComboBox* optionList(const QString& key) const { return m_lists.value(key); }

private:
    QMap<QString, QComboBox*> m_lists;
    QStringList m_otherLines;
};
