#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class clsWDOColumnAttributesList;
class clsWDORecordset;

// "History": the event-log rows of one record of a cardholder group, newest first, read-only,
// to save or print, headed with the event log's captions. The user's column widths are kept by
// column name in the user's preferences.
class frmHistory : public QDialog
{
    Q_OBJECT
public:
    explicit frmHistory(QWidget* parent = nullptr);
    ~frmHistory() override;

    void InitializeDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType);

    QTableWidget* grid() const { return wrsLogs; }
    bool hasRows() const;
    QString messageText() const;
    // Save without the file dialog; false when nothing was written.
    bool saveTo(const QString& path);

public slots:
    void cmdSave_Click();
    void cmdPrint_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showRows(bool rows);
    void fillGrid();
    void storeColumnWidths();

    int m_locationId = -1;
    int m_cardSourceId = -1;
    bool m_widthsStored = false;
    std::shared_ptr<clsWDORecordset> m_rows;
    std::shared_ptr<clsWDOColumnAttributesList> m_columns;
    // The query's column names, which the user's stored widths are keyed by.
    QStringList m_columnNames;

    QTableWidget* wrsLogs = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
};
