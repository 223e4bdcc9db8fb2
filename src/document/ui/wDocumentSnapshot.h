#pragma once

#include "platform/Picture.h"

#include <QWidget>

class QLabel;
class clsDocument;

// Shows a document's snapshot fitted into the control, keeping its proportions: the card-source
// editor, the card-source list and the welcome dialog show designs with it.
class wDocumentSnapshot : public QWidget
{
    Q_OBJECT
public:
    explicit wDocumentSnapshot(QWidget* parent = nullptr);

    // The snapshot the document's header holds now (none without a document).
    void setSnapshotFromDocument(const clsDocument* document);
    // The snapshot in a document file's header.
    void setSnapshotFromFile(const QString& path);
    void clearSnapshot();
    PicturePtr getSnapshot() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshSnapshot();

    QLabel* imgPreview = nullptr;
    PicturePtr m_picture;
};
