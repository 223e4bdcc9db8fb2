#pragma once

#include "data/format/clsOptionsImagePath.h"
#include "platform/recordset/clsEventQueue.h"

#include <QTextEdit>
#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsDocument;

// The formula box: plain text only; tags are selected and deleted whole.
class clsFormulaEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit clsFormulaEdit(QWidget* parent = nullptr);
    // Widens the selection over any tag that encloses its start or its end.
    void selectTagsAroundSelection();
    // What a paste of this data does.
    void pasteData(const QMimeData* source) { insertFromMimeData(source); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

public:
    clsEventQueue m_eventQueue;
};

// An image path formula (literal text, folders and "<<column>>" tags) with, outside lookup mode,
// the file type and the JPEG compression to save images with.
class wImagePath : public QWidget
{
    Q_OBJECT
public:
    explicit wImagePath(QWidget* parent = nullptr);

    bool enabled() const { return isEnabled(); }
    void setEnabledState(bool enable);
    void initializeControl(bool lookupMode, bool showDataSourceLink, std::shared_ptr<clsDocument> document,
                           const clsOptionsImagePath* options);
    void initializeControlForLookup(bool showDataSourceLink, std::shared_ptr<clsDocument> document,
                                    const QString& formula);
    // The formula exactly as typed.
    QString getImagePath() const;
    std::shared_ptr<clsOptionsImagePath> getImagePathOptions() const;
    QList<QWidget*> getControls() const;

    QGroupBox* fraImagePath = nullptr;
    clsFormulaEdit* rtbImagePath = nullptr;
    QPushButton* cmdInsertDatabaseField = nullptr;
    QPushButton* cmdInsertFolderPath = nullptr;
    QLabel* lblFileType = nullptr;
    QComboBox* cboFileType = nullptr;
    QGroupBox* fraJpegCompression = nullptr;
    QComboBox* cboCompressionMethod = nullptr;

signals:
    void eveDataSourceChanged();
    void propertyChanged(const QString& name);

public slots:
    void cmdInsertDatabaseField_Click();
    void cmdInsertFolderPath_Click();

private:
    void loadOptions(const clsOptionsImagePath* options);
    void layOut();
    void insertAtSelection(const QString& text);

    bool m_lookupMode = false;
    bool m_showDataSourceLink = false;
    std::shared_ptr<clsDocument> m_document;
};
